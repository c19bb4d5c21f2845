/*
 * Sets the game up at launch and follows it into the background and back. install hands the engine
 * a new object; onLaunch then prepares the view and the file lookup, resets the stored counters
 * and makes the boot screen the running scene. The view and lookup come first because the boot
 * screen is built on them.
 */
#include "Classes/frame/NimberoApp.h"

#include "Classes/frame/LogoLoadScreen.h"
#include "Classes/frame/NativeInterface.h"
#include "Classes/frame/Stored.h"

namespace nimbero {
namespace {

constexpr Size kDefaultFrameSize{800, 450};
constexpr Size kDesignSize{852, 640};
constexpr float kAssetHeight = 640;
constexpr float kLaunchMusicVolume = 0.1f;

}  // namespace

void NimberoApp::install() {
    Application* application = new NimberoApp;
    Engine::current().setApplication(std::unique_ptr<Application>(application));
}

NimberoApp::NimberoApp() {
    logInfo("test");
}

NimberoApp::~NimberoApp() {
    logInfo("~NimberoApp()");
}

bool NimberoApp::onLaunch() {
    const std::optional<View>& view = director().view();
    director().setView({"Nimbero", view ? view->frameSize : kDefaultFrameSize, kDesignSize});
    // 640 / 640 gives a scale of 1; a new design height would rescale what goes through
    // atContentScale.
    director().setContentScale(kAssetHeight / kDesignSize.height);
    files().setLookupOrder({"Sounds/Android", "Sounds/IOS", "Sounds", "hd", "hd/buttons", "Cards"});

    stored::wonStarsCount.set(0);
    stored::receivedPrizeCount.store(0);
    // 0 stands for no recorded start, so later launches keep the first value.
    if (stored::firstStartMinute.get() == 0) stored::firstStartMinute.store(secondsSince1970() / 60);

    const Ref<Scene> boot = Scene::holding(LogoLoadScreen::create(LogoLoadScreen::Update::Check, firstHandOver));
    audio().setMusicVolume(kLaunchMusicVolume);
    director().replaceScene(boot);
    NativeInterface::sendAnalytics("Nimbero Start App");
    return true;
}

void NimberoApp::onBackground() {
    director().stopAnimation();
    if (audio().isMusicPlaying()) audio().pauseMusic();
}

void NimberoApp::onForeground() {
    director().startAnimation();
    if (stored::musicOn.get()) audio().resumeMusic();
}

}  // namespace nimbero
