#pragma once

#include "Classes/frame/Prelude.h"

namespace nimbero {

/// The application object: launch, background and foreground.
class NimberoApp final : private Application {
public:
    /// Makes the application and hands it to the engine.
    static void install();

    ~NimberoApp() override;

private:
    NimberoApp();

    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
};

}  // namespace nimbero
