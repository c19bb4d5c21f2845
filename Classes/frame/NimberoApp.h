#pragma once

#include "Classes/frame/LogoLoadScreen.h"
#include "Classes/frame/Prelude.h"

namespace nimbero {

/// The application object: launch, background and foreground.
class NimberoApp final : public Application {
public:
    /// Makes the application and hands it to the engine.
    static void install();

    ~NimberoApp() override;

    /// For the boot screen of the launch.
    void setFirstHandOver(LogoLoadScreen::HandOver handOver) { firstHandOver = handOver; }

private:
    NimberoApp();

    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;

    LogoLoadScreen::HandOver firstHandOver = LogoLoadScreen::HandOver::ToMainMenu;
};

}  // namespace nimbero
