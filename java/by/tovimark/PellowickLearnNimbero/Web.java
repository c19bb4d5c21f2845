package by.tovimark.PellowickLearnNimbero;

import java.io.File;
import java.io.IOException;
import java.net.NetworkInterface;
import java.net.SocketException;
import java.net.URI;
import java.net.URISyntaxException;
import java.util.Collections;
import java.util.Enumeration;
import java.util.Locale;

/** The desktop's browser and network. */
final class Web {
    private Web() {}

    /** Opens an http or https address; a bare host name counts as https. Anything else is refused. */
    static void open(String address) {
        String page = webAddress(address.trim());
        if (page == null) {
            Engine.log(true, "Not a web address: ".concat(address));
            return;
        }
        try {
            new ProcessBuilder("xdg-open", page)
                    .redirectInput(new File("/dev/null"))
                    .redirectOutput(ProcessBuilder.Redirect.DISCARD)
                    .redirectError(ProcessBuilder.Redirect.DISCARD)
                    .start();
        } catch (IOException e) {
            Engine.log(true, "Cannot open the browser: ".concat(String.valueOf(e.getMessage())));
        }
    }

    private static String webAddress(String address) {
        // A colon before a figure starts a port, as in "example.org:8080"; any other ends a scheme.
        boolean hasScheme = address.matches("(?s)[A-Za-z][A-Za-z0-9+.-]*:(?![0-9]+(/|$)).*");
        try {
            URI uri = new URI((hasScheme ? address : "https://".concat(address)).replace(" ", "%20"));
            boolean web = "http".equalsIgnoreCase(uri.getScheme()) || "https".equalsIgnoreCase(uri.getScheme());
            return web && uri.getRawAuthority() != null ? uri.toASCIIString() : null;
        } catch (URISyntaxException e) {
            return null;
        }
    }

    static boolean isOnThisMachine(String address) {
        try {
            String host = String.valueOf(new URI(address).getHost()).toLowerCase(Locale.ROOT);
            return host.equals("localhost") || host.equals("[::1]") || host.matches("127(\\.[0-9]+){3}");
        } catch (URISyntaxException e) {
            return false;
        }
    }

    static boolean anyInterfaceIsUp() {
        try {
            Enumeration<NetworkInterface> interfaces = NetworkInterface.getNetworkInterfaces();
            for (NetworkInterface candidate : Collections.list(interfaces)) {
                if (candidate.isUp() && !candidate.isLoopback()) {
                    return true;
                }
            }
            return false;
        } catch (SocketException e) {
            return false;
        }
    }
}
