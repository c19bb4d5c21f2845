/*
 * Slides a panel with three buttons in and out over level 3 and turns each tap into a call on the
 * level. The panel starts above the screen; showMenu() and hideMenu() move it by its own height
 * and tell the level whether it is shown. The level is held by reference, so it has to outlive
 * this layer.
 */
#include "Classes/levels/PauseMenuLayer.h"

#include "Classes/frame/MusicPlistParser.h"
#include "Classes/frame/Screen.h"

namespace nimbero {
namespace {

constexpr int kBackTag = 0;
constexpr int kPlayTag = 1;
constexpr int kReplayTag = 2;
constexpr int kPanelZ = 1011;
constexpr int kMenuZ = 1010;

}  // namespace

Ref<PauseMenuLayer> PauseMenuLayer::LayerCreator(BalanceScene& level) {
    return initialised(std::make_shared<PauseMenuLayer>(level));
}

bool PauseMenuLayer::init() {
    panel = &addChild(atContentScale(Sprite::fromFile("000.png")), kPanelZ, kPanelTag);
    // With a screen 768 high and a panel of 200, the panel waits at 968 and showMenu() brings it
    // to 768.
    panel->setPosition({width() / 2, height() + panel->height()});
    panel->setOpacity(200);

    const auto button = [this](const char* picture, int tag, float column) {
        const auto item = fileButton(picture, std::bind_front(&PauseMenuLayer::menuCloseCallback, this));
        // Columns count in button widths from the panel's middle: with a panel of 600 and buttons
        // of 80, the columns -2, 0 and 2 stand at 140, 300 and 460.
        item->setPosition({panel->width() / 2 + column * item->width(), item->height()});
        return tagged(atContentScale(item), tag);
    };
    panel->addChild(
        Menu::create({button("Left", kBackTag, -2), button("Play", kPlayTag, 0), button("Replay", kReplayTag, 2)}),
        kMenuZ);
    return true;
}

void PauseMenuLayer::showMenu() {
    // The move is relative, so showing and hiding must take turns: a second showing in a row would
    // push the panel one height too low.
    panel->run(moveBy(kSlideSeconds, {0, -panel->height()}));
    level.setPanelShown(true);
}

void PauseMenuLayer::hideMenu() {
    panel->run(moveBy(kSlideSeconds, {0, panel->height()}));
    level.setPanelShown(false);
}

void PauseMenuLayer::menuCloseCallback(MenuItem& sender) {
    playEffect("menuBtn");
    switch (sender.tag()) {
        case kBackTag: level.leaveForMenu(); break;
        case kPlayTag:
            // Once the turn is over there is nothing to resume, so Play deals a new one.
            if (level.isTurnOver()) {
                level.leaveForNewTurn();
            } else {
                hideMenu();
                level.resumeAllActions();
            }
            break;
        case kReplayTag: level.replayTurn(); break;
        default: break;
    }
}

}  // namespace nimbero
