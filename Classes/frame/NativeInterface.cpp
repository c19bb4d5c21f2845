/*
 * Passes the game's requests on to JniAdHelper and adds two things of its own. Full-screen
 * advertisements are held back by the time of the last one, which is kept in
 * stored::lastTimeAdShown. Localized texts come from the property list for the device's language
 * and not from the Java side.
 */
#include "Classes/frame/NativeInterface.h"

#include "Classes/frame/JniAdHelper.h"
#include "Classes/frame/Stored.h"

namespace nimbero {
namespace {

constexpr int kSecondsBetweenAds = 120;

// Languages without a list of their own get the English one.
const char* languageFile() {
    switch (platform().language) {
        case Language::French: return "lang/lang_fr.plist";
        case Language::German: return "lang/lang_de.plist";
        case Language::Spanish: return "lang/lang_es.plist";
        case Language::Russian: return "lang/lang_ru.plist";
        default: return "lang/lang_en.plist";
    }
}

}  // namespace

bool NativeInterface::ShowFullScreenAd(AdType type, AdLocation location, bool /*force*/) {
    const std::int64_t now = secondsSince1970();
    // With the last request at 1000, one at 1120 is still refused and one at 1121 passes.
    if (saturatingAdd(stored::lastTimeAdShown.get(), kSecondsBetweenAds) >= now) return false;
    // Stored before the Java call and whatever its result, so a request that shows nothing also
    // starts the wait.
    stored::lastTimeAdShown.store(now);
    return JniAdHelper::showFullScreenAd(static_cast<int>(type), static_cast<int>(location));
}

bool NativeInterface::IsFullScreenAdAvaliable(AdType type, AdLocation location) {
    return JniAdHelper::isFullScreenAdAvaliable(static_cast<int>(type), static_cast<int>(location));
}

void NativeInterface::ShowAdvertisement() {
    JniAdHelper::showAdMob();
}

void NativeInterface::HideAdvertisement() {
    JniAdHelper::hideAdMob();
}

std::string NativeInterface::getImei() {
    return JniAdHelper::getImei();
}

bool NativeInterface::isNetworkAvailable() {
    return JniAdHelper::isNetworkAvailable();
}

int NativeInterface::getDifferenceBetweenTimeZones() {
    return JniAdHelper::getDifferenceBetweenTimeZones();
}

void NativeInterface::callBrowser(const std::string& address) {
    JniAdHelper::JniCallBrowser(address);
}

void NativeInterface::openMoreGameInMarket(int index) {
    JniAdHelper::openMoreGameInMarket(index);
}

void NativeInterface::showPlusOne() {
    JniAdHelper::showPlusOne();
}

void NativeInterface::hidePlusOne() {
    JniAdHelper::hidePlusOne();
}

void NativeInterface::sendAnalytics(const std::string& text) {
    JniAdHelper::sendAnalytics(text);
}

std::string NativeInterface::getStringResource(int id) {
    // The lists are keyed by the number as decimal text, so id 12 is looked up as "12".
    return files().readDictionary(languageFile()).text(std::to_string(id));
}

}  // namespace nimbero
