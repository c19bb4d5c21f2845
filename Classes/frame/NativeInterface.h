#pragma once

#include <string>

namespace nimbero {

enum class AdType { BetweenScreens = 0, AtStart = 3 };
enum class AdLocation { Default = 0 };

/// The game's only way to the Java part, and its source of localized texts.
class NativeInterface {
public:
    /// The store page of this game, where it can be rated. Pages 1 to 3 are the maker's other games.
    static constexpr int kOwnStorePage = 4;

    NativeInterface() = delete;

    /// Passes at most one request in any 120 seconds, forced or not.
    static bool ShowFullScreenAd(AdType type, AdLocation location, bool force);
    static bool IsFullScreenAdAvaliable(AdType type, AdLocation location);
    static void ShowAdvertisement();
    static void HideAdvertisement();
    static void ShowAllert() {}

    static std::string getImei();
    static bool isNetworkAvailable();
    static int getDifferenceBetweenTimeZones();

    static void callBrowser(const std::string& address);
    static void openMoreGameInMarket(int index);
    static void showPlusOne();
    static void hidePlusOne();
    static void sendAnalytics(const std::string& text);

    /// The text in the device's language, or an empty one.
    static std::string getStringResource(int id);
};

inline std::string localized(int id) {
    return NativeInterface::getStringResource(id);
}

inline void requestFullScreenAd(AdType type = AdType::BetweenScreens) {
    NativeInterface::ShowFullScreenAd(type, AdLocation::Default, false);
}

}  // namespace nimbero
