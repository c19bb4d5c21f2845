#pragma once

#include "Classes/frame/Prelude.h"

/// Every key of the key-value store, with its type and its default. The keys' spelling is part of the stored format.
namespace nimbero::stored {

template <class T, class Fallback = T>
struct Setting {
    const char* key;
    Fallback fallback;

    T get() const { return settings().get<T>(key, fallback); }
    /// For one of several writes that a single `store` then flushes together.
    void set(T value) const { settings().set(key, std::move(value)); }

    void store(T value) const {
        set(std::move(value));
        settings().flush();
    }
};

using Flag = Setting<bool>;
using Number = Setting<std::int64_t>;
using Words = Setting<std::string, const char*>;

inline constexpr Flag soundOn{"soundOn", true};
inline constexpr Flag musicOn{"musicOn", true};
inline constexpr Flag accelerometerOn{"accelerometerOn", true};
inline constexpr Number focusItemIndex{"focusItemIndex", 0};
inline constexpr Number wonStarsCount{"wonStarsCount", 0};
inline constexpr Number receivedPrizeCount{"ResivedPriseCount", 0};
inline constexpr Number firstStartMinute{"firstAppStrart", 0};
inline constexpr Number lastTimeAdShown{"lastTimeAdShown", 0};

// Written by the Java part.
inline constexpr Words appVersion{"app_version", ""};
inline constexpr Words deviceId{"device_imei", ""};

// The branded edition.
inline constexpr Words updateTime{"UpdateTime", ""};
inline constexpr Flag updateBrandContent{"UpdateBrandContent", false};
inline constexpr Flag updateFailed{"UpdateBrandContentFailed", false};
/// The time of the version whose failed update a parent has answered with Restore; it is not asked about again.
inline constexpr Words restoredUpdateTime{"RestoredUpdateTime", ""};
inline constexpr Flag keyEntered{"KeyEntered", false};
inline constexpr Flag personalBrandChosen{"PersonalBrandChosen", true};
inline constexpr Flag corporateBrandChosen{"CorporativeBrandChosen", false};
inline constexpr Words photoKey{"PhotoKey", ""};
inline constexpr Words photoExpiry{"ExpireDate", ""};
inline constexpr Flag showLoadedCustomAd{"ShowLoadedCustomAd", true};

}  // namespace nimbero::stored
