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

    explicit LogoLoadScreen(Update update) : ColorLayer(kBlack), update(update) {}

    static Ref<LogoLoadScreen> create(Update update = Update::Check);
    /// Makes the next hand-over, and only that one, open the brand-key screen in place of the main menu.
    static void leadToBrandKeyScreenOnce();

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
    void finish(bool& step);

    Update update;
    int loadedCount = 0;
    int requestedCount = 0;
    bool texturesDone = false;
    bool timerDone = false;
    Ref<NetConnector> contentClient;
    bool updateDone = false;
    bool customAdDone = false;
};

}  // namespace nimbero
