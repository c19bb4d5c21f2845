#pragma once

#include <string>

namespace nimbero {

/// One operation for each static method of the Java activity, with a fallback for when the call cannot be made.
/// Only `NativeInterface` uses it.
class JniAdHelper {
public:
    static constexpr const char* kActivityClass = "by/tovimark/PellowickLearnNimbero/Nimbero";

    JniAdHelper() = delete;

    static bool showFullScreenAd(int type, int location);
    static bool isFullScreenAdAvaliable(int type, int location);
    static void showAdMob();
    static void hideAdMob();
    static void JniCallBrowser(const std::string& address);
    static std::string getImei();
    static bool isNetworkAvailable();
    static void openMoreGameInMarket(int index);
    static int getDifferenceBetweenTimeZones();
    static void showPlusOne();
    static void hidePlusOne();
    static std::string getStringResource(int id);
    static void sendAnalytics(const std::string& text);
};

}  // namespace nimbero
