#include "Classes/levels/PauseMenuLayer.h"

#include "Classes/frame/MusicPlistParser.h"
#include "Classes/frame/Screen.h"
#include "Classes/menus/StartScene.h"

namespace nimbero {
namespace {

constexpr int kBackTag = 0;
constexpr int kPlayTag = 1;
constexpr int kReplayTag = 2;
constexpr int kPanelTag = 101;

}  // namespace

Ref<PauseMenuLayer> PauseMenuLayer::LayerCreator(BalanceScene& level) {
    return initialised(std::make_shared<PauseMenuLayer>(level));
}

bool PauseMenuLayer::init() {
    panel = &addChild(atContentScale(Sprite::fromFile("000.png")), 1011, kPanelTag);
    panel->setPosition({width() / 2, height() + panel->height()});
    panel->setOpacity(200);

    const auto button = [this](const char* picture, int tag, float column) {
        const auto item = fileButton(picture, std::bind_front(&PauseMenuLayer::menuCloseCallback, this));
        item->setPosition({panel->width() / 2 + column * item->width(), item->height()});
        return tagged(atContentScale(item), tag);
    };
    panel->addChild(
        Menu::create({button("Left", kBackTag, -2), button("Play", kPlayTag, 0), button("Replay", kReplayTag, 2)}),
        1010);
    return true;
}

void PauseMenuLayer::setDown(bool down) {
    panel->run(moveBy(kSlideSeconds, {0, down ? -panel->height() : panel->height()}));
    if (Node* backMenu = level.child(BalanceScene::kBackMenuTag)) backMenu->setVisible(!down);
    level.panelShown = down;
}

void PauseMenuLayer::showMenu() {
    setDown(true);
    level.disableTouches();
}

void PauseMenuLayer::hideMenu() {
    setDown(false);
    if (!level.answerGiven) level.enableTouches();
}

void PauseMenuLayer::menuCloseCallback(MenuItem& sender) {
    playEffect("menuBtn");
    switch (sender.tag()) {
        case kBackTag: return director().replaceScene(StartScene::scene());
        case kPlayTag:
            if (level.turnOver) return showScreen(BalanceScene::layer());
            hideMenu();
            return level.resumeAllActions();
        case kReplayTag:
            if (level.turnOver && level.carsLeft == 0) return showScreen(BalanceScene::layer());
            return showScreen(BalanceScene::layer(level.carsCount, level.turnNumbers));
        default: return;
    }
}

}  // namespace nimbero
