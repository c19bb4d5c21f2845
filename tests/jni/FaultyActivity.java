/** An activity whose methods throw, answer null or are missing. */
public final class FaultyActivity {
    private static String lastText = null;

    public static boolean isNetworkAvailable() {
        throw new IllegalStateException();
    }

    public static int getDifferenceBetweenTimeZones() {
        throw new IllegalStateException();
    }

    public static void sendTracker(String text) {
        lastText = text;
    }

    public static String getImei() {
        return lastText;
    }

    public static boolean isFullScreenAdAvaliable(int[] request) {
        return request.length == 2 && request[0] == 3 && request[1] == 0;
    }
}
