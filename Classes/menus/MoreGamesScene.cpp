/*
 * Shows a row of three game tiles and puts the sum dialog between a tap and the store page. A
 * tile's number travels as the sender id: `goToGame` freezes the menu and asks, and the dialog
 * later calls `doAction` or `skipAction` with the same number. Both outcomes free the menu and
 * hide the dialog.
 */
#include "Classes/menus/MoreGamesScene.h"

#include "Classes/frame/Screen.h"
#include "Classes/menus/OtherGames.h"
#include "Classes/menus/StartScene.h"

namespace nimbero {
namespace {

constexpr int kMenuTag = 99;
constexpr int kBackgroundTag = 100;

}  // namespace

Ref<MoreGamesScene> MoreGamesScene::moreGamesSceneLayer() {
    return initialised(std::make_shared<MoreGamesScene>());
}

bool MoreGamesScene::init() {
    addChild(centredPicture("hd/brand/BG.jpg"), 1, kBackgroundTag);
    const auto back = inTopRightCorner(sheetButton("Left", std::bind_front(&MoreGamesScene::backMenuClick, this)));
    menu = &addChild(Menu::create({back}), 2, kMenuTag);

    const std::array tiles{fileButton("hd/moreGames/game1", std::bind_front(&MoreGamesScene::goToGame1, this)),
                           fileButton("hd/moreGames/game2", std::bind_front(&MoreGamesScene::goToGame2, this)),
                           fileButton("hd/moreGames/game3", std::bind_front(&MoreGamesScene::goToGame3, this))};
    const float tileWidth = tiles.front()->width();
    // Equal gaps go before, between and after the tiles. A width of 1000 with tiles 200 wide
    // leaves 400 for four gaps of 100, so the centres are at 200, 500 and 800. The first tile's
    // width stands for all three.
    const float gap = (width() - kOtherGameCount * tileWidth) / (kOtherGameCount + 1);
    float x = gap + tileWidth / 2;
    for (const Ref<SpriteMenuItem>& tile : tiles) {
        menu->addChild(placed(atContentScale(tile), {x, height() / 2}));
        x += gap + tileWidth;
    }

    check = &CustomMessageBoxLayer::addTo(*this, OwnerKind::MoreGames);
    return true;
}

void MoreGamesScene::backMenuClick(MenuItem& /*sender*/) {
    director().replaceScene(StartScene::scene());
}

void MoreGamesScene::goToGame(int game) {
    // The guarded kind of check does not pause its owner, so this has to happen here.
    pauseOn();
    check->ask(game);
}

void MoreGamesScene::doAction(int senderId) {
    // The menu is freed and the check hidden before the store page is requested.
    skipAction(senderId);
    openStorePageOfGame(senderId);
}

void MoreGamesScene::skipAction(int /*senderId*/) {
    pauseOff();
    check->setVisible(false);
}

}  // namespace nimbero
