#pragma once

#include "Classes/frame/Prelude.h"

namespace nimbero {

class NetConnector;

/// The boot screen. It preloads the pictures and updates stored brand content behind the title picture, and hands
/// over to the main menu when that is done and its own time is up.
class LogoLoadScreen : public ColorLayer {
public:
    /// The boot that follows a restore must not run into the same failing update again.
    enum class Update { Check, Skip };
    /// The brand-key screen is only ever asked for by the launcher.
    enum class HandOver { ToMainMenu, ToBrandKeyScreen };

    LogoLoadScreen(Update update, HandOver handOver) : ColorLayer(kBlack), update(update), handOver(handOver) {}

    static Ref<LogoLoadScreen> create(Update update = Update::Check, HandOver handOver = HandOver::ToMainMenu);

    bool init();
    void onEntered() override;
    void onExit() override;

    void loadStartScene();
    void loadTexturesOnLogo();
    void logoCallBack(const Ref<Texture>& texture);
    void logoTimer(float seconds);
    void checkIfCustomAdLoaded(float seconds);
    void checkUpdate(float seconds);
    void waitForDownload(float seconds);
    void createBackUp();
    void deleteBackUp();
    void changeScene();

private:
    void addMainPicture();
    void addFooterLabel(const std::string& words, float x);
    void startUpdate();
    void endFailedUpdate();
    void finish(bool& step);

    Update update;
    HandOver handOver;
    int loadedCount = 0;
    int requestedCount = 0;
    bool texturesDone = false;
    bool timerDone = false;
    Ref<NetConnector> contentClient;
    bool updateDone = false;
    bool customAdDone = false;
};

}  // namespace nimbero
