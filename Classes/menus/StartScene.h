#pragma once

#include "Classes/frame/AdEnhancedScene.h"
#include "Classes/menus/CustomMessageBoxLayer.h"
#include "Classes/menus/MenuContentLayer.h"

namespace nimbero {

/// The main menu: the carousel, the settings button and the row of prize boxes.
class StartScene : public AdEnhancedScene<Layer>, public CheckOwner {
public:
    static Ref<Scene> scene();
    static Ref<StartScene> create();

    bool init();
    void onEntered() override;

    void buildMenu();
    void drawBoxes();
    void menuCallback(MenuItem& item);
    void menuCloseCallback(MenuItem& sender);
    void boxCallback(MenuItem& sender);
    /// Opens the retry dialog when the last update of the brand's content has failed.
    void checkUpdate();

    // These freeze and free the settings button and the carousel; the prize boxes stay live.
    void pauseOn() override;
    void pauseOff() override;
    void doAction();
    void skipAction();

    void restartApp();
    void resetScene() const;
    void onEquationSolved();

    /// A card for the more-games slot that shows the downloaded advertisements in turn, if there are any.
    Ref<CustomMenuItem> getCustomAdMenuItem();
    static bool outOfDate(const Dictionary& entry);
    void changeAd(float seconds);

private:
    void doAction(int /*senderId*/) override { doAction(); }
    void skipAction(int /*senderId*/) override { skipAction(); }

    Ref<CustomMenuItem> makeCard(const Ref<Sprite>& picture);
    Ref<CustomMenuItem> makeBrandCard();
    Ref<CustomMenuItem> makeListedCard(const std::string& order, const std::string& picture);
    void leaveFor(const Ref<Scene>& next);
    void chooseAd(const Dictionary& entry);
    void scheduleAdChange();

    Menu* settingsMenu = nullptr;
    CustomMessageBoxLayer* check = nullptr;
    MenuContentLayer* carouselLayer = nullptr;
    std::string adPicturePath;
    std::string adAddress;
    std::vector<Dictionary> adList;
    int adIntervalMin = 1;
    int adIntervalSpread = 2;
};

}  // namespace nimbero
