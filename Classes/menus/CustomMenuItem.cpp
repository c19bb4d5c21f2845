/*
 * Holds a card's pictures, callback, order number and wrap limits for the carousel, which moves
 * the card and asks it whether it has to wrap.
 */
#include "Classes/menus/CustomMenuItem.h"

namespace nimbero {

CustomMenuItem::~CustomMenuItem() {
    logInfo("~CustomMenuItem()");
}

Ref<CustomMenuItem> CustomMenuItem::getNewItem(Ref<Node> normal, Ref<Node> selected, Callback callback, float width) {
    return initialised(std::make_shared<CustomMenuItem>(), std::move(normal), std::move(selected), std::move(callback),
                       width);
}

bool CustomMenuItem::init(Ref<Node> normal, Ref<Node> selected, Callback callback, float width) {
    setPictures(std::move(normal), std::move(selected));
    setCallback(std::move(callback));
    itemWidth = width;
    return true;
}

void CustomMenuItem::setCustomOrder(int order) {
    customOrder = order;
    setTag(order);
}

// Only the x of each point counts in the dead zone tests.
void CustomMenuItem::setDeadZones(Vec2 left, Vec2 right) {
    leftDeadZone = left;
    rightDeadZone = right;
}

// Skipping the refresh while the card is selected leaves the picture shown before the press in
// place.
void CustomMenuItem::showState() {
    if (!isSelected()) SpriteMenuItem::showState();
}

}  // namespace nimbero
