#pragma once

#include "Classes/frame/AdEnhancedScene.h"
#include "Classes/menus/CustomMessageBoxLayer.h"

namespace nimbero {

/// Three tiles of the maker's other games, each a store link behind the grown-up check.
class MoreGamesScene : public AdEnhancedScene<Layer>, public CheckOwner {
public:
    static Ref<MoreGamesScene> moreGamesSceneLayer();
    bool init();

    void backMenuClick(MenuItem& sender);
    void goToGame1(MenuItem& /*sender*/) { goToGame(1); }
    void goToGame2(MenuItem& /*sender*/) { goToGame(2); }
    void goToGame3(MenuItem& /*sender*/) { goToGame(3); }

    void pauseOn() override { menu->setEnabled(false); }
    void pauseOff() override { menu->setEnabled(true); }
    void doAction(int senderId) override;
    void skipAction(int senderId) override;

private:
    void goToGame(int game);

    Menu* menu = nullptr;
    CustomMessageBoxLayer* check = nullptr;
};

}  // namespace nimbero
