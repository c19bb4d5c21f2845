/*
 * Wraps a swipeable card menu in a tinted layer and turns arrow buttons into small flings of it.
 * `layer` builds the object and hands the cards to `initWithItems`, which creates the menu that
 * the other methods, including the pause calls, dereference.
 */
#include "Classes/menus/MenuContentLayer.h"

#include "Classes/frame/Screen.h"
#include "Classes/menus/CMenuButton.h"

namespace nimbero {
namespace {

constexpr int kMenuTag = 1001;
constexpr int kLeftArrowTag = 2;
constexpr int kRightArrowTag = 4;
constexpr int kExitTag = 6;
constexpr float kArrowFlingInScreens = 0.03f;

}  // namespace

MenuContentLayer::MenuContentLayer() : ColorLayer(kFaintTint) {}

MenuContentLayer::~MenuContentLayer() {
    logInfo("~MenuContentLayer()");
}

Ref<MenuContentLayer> MenuContentLayer::layer(CustomMenu::Items items) {
    auto layer = std::make_shared<MenuContentLayer>();
    return layer->initWithItems(std::move(items)) ? layer : nullptr;
}

bool MenuContentLayer::initWithItems(CustomMenu::Items items) {
    // Read once here; the arrow flings are later computed from this stored width.
    visibleWidth = width();
    visibleHeight = height();
    menu = CustomMenu::createMenuWithItems(std::move(items));
    addChild(menu, 2, kMenuTag);
    return true;
}

void MenuContentLayer::onExit() {
    ColorLayer::onExit();
    logInfo("MenuContentLayer onExit()");
}

void MenuContentLayer::moveLeftByArrow() {
    // The left arrow flings by a positive amount and the right one by the same amount negated: 30
    // and -30 on a screen 1000 wide.
    menu->fling(visibleWidth * kArrowFlingInScreens);
}

void MenuContentLayer::moveRightByArrow() {
    menu->fling(-visibleWidth * kArrowFlingInScreens);
}

void MenuContentLayer::menuArrowCallBack(MenuItem& sender) {
    const auto* button = dynamic_cast<CMenuButton*>(&sender);
    // A sender that is not a `CMenuButton` goes in as `kNoTag` instead of dereferencing a null
    // pointer.
    switch (button ? button->getMenuButtonTag() : kNoTag) {
        case kLeftArrowTag: return moveLeftByArrow();
        case kRightArrowTag: return moveRightByArrow();
        case kExitTag: return director().end();
        default: return;
    }
}

}  // namespace nimbero
