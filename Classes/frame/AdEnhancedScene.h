#pragma once

#include "Classes/frame/NativeInterface.h"
#include "Classes/frame/Prelude.h"

namespace nimbero {

/// A full screen that asks for the banner ad while it shows. `T` is `Layer` or `ColorLayer`.
template <class T>
class AdEnhancedScene : public T {
public:
    using T::T;

    ~AdEnhancedScene() override {
        if (bannerShown) logInfo("Ad cleanup not performed");
    }

    void onEntered() override {
        showAdverticement();
        T::onEntered();
    }

    void onExit() override {
        hideAdverticement();
        T::onExit();
    }

    void showAdverticement() {
        if (!NativeInterface::isNetworkAvailable() || bannerShown) return;
        logInfo("Ad Showed By AdEnhanced Scene");
        NativeInterface::ShowAdvertisement();
        bannerShown = true;
    }

    void hideAdverticement() {
        if (!bannerShown) return;
        logInfo("Ad Hidden By AdEnhanced Scene");
        NativeInterface::HideAdvertisement();
        bannerShown = false;
    }

private:
    bool bannerShown = false;
};

}  // namespace nimbero
