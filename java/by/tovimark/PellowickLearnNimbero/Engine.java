package by.tovimark.PellowickLearnNimbero;

/** What the Java part may ask of the engine. The settings belong to the engine's main thread. */
final class Engine {
    private Engine() {}

    static native void log(boolean isError, String line);

    /** Empty when nothing is stored. */
    static native String setting(String key);

    static native void storeSetting(String key, String value);
}
