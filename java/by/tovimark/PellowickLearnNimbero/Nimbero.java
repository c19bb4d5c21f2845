package by.tovimark.PellowickLearnNimbero;

import java.util.TimeZone;
import java.util.UUID;

/**
 * The activity that hosts the game on the desktop. The game library calls its static methods over JNI.
 *
 * <p>The desktop has no ad network and no +1 button, so nothing of the kind is shown, and analytics go no further than
 * the log.
 */
public final class Nimbero {
    private static final String DEVICE_ID_KEY = "device_imei";

    private static volatile String deviceId;

    private Nimbero() {}

    private native void nativeAppInit();

    /** For an ad network to call, on any thread, when a full-screen ad has closed. */
    native void nativeOnAdClosed();

    /** For an ad network to call, on any thread, when the banner's close button is tapped. */
    native void nativeCloseAdButtonClick();

    /** The launcher's first call. */
    public static void loadGame(String library) {
        System.load(library);
    }

    /** Called once the engine stands, before the game is launched. */
    public static void onCreate() {
        Engine.storeSetting("app_version", BuildSettings.VERSION);
        deviceId = Engine.setting(DEVICE_ID_KEY);
        if (deviceId.isEmpty()) {
            deviceId = UUID.randomUUID().toString();
            Engine.storeSetting(DEVICE_ID_KEY, deviceId);
        }
        new Nimbero().nativeAppInit();
    }

    public static boolean showFullScreenAd(int[] typeAndLocation) {
        return false;
    }

    public static boolean isFullScreenAdAvaliable(int[] typeAndLocation) {
        return false;
    }

    public static void showAdMob() {}

    public static void hideAdMob() {}

    public static void showPlusOne() {}

    public static void hidePlusOne() {}

    public static void sendTracker(String text) {
        Engine.log(false, "Analytics: ".concat(text));
    }

    public static void openUrl(String address) {
        Web.open(address);
    }

    public static void openMoreGameInMarket(int index) {
        Web.open(BuildSettings.STORE_PAGES.concat(Integer.toString(index)));
    }

    /** A random identifier, made at the first start; nothing of it comes from the hardware. */
    public static String getImei() {
        return deviceId;
    }

    public static boolean isNetworkAvailable() {
        String chosen = System.getenv("NIMBERO_CONTENT_SERVER");
        String server = chosen == null || chosen.isEmpty() ? BuildSettings.CONTENT_SERVER : chosen;
        return Web.isOnThisMachine(server) || Web.anyInterfaceIsUp();
    }

    /** This machine's lead over universal time, in seconds. */
    public static int getDifferenceBetweenTimeZones() {
        return TimeZone.getDefault().getOffset(System.currentTimeMillis()) / 1000;
    }

    /** The Java part has no texts of its own; the game's are in its language files. */
    public static String getStringResource(int id) {
        return "";
    }
}
