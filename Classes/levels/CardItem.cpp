/*
 * Builds a card from the picture for its number and parks it left of its slot, so that
 * moveToPosition() can later slide it in.
 */
#include "Classes/levels/CardItem.h"

#include "Classes/levels/Motions.h"

namespace nimbero {

Ref<CardItem> CardItem::layer(int number, int index, NumberColorEnum colour) {
    return initialised(std::make_shared<CardItem>(), number, index, colour);
}

bool CardItem::init(int number, int index, NumberColorEnum /*colour*/) {
    if (!initWithFile(picture(number))) return false;
    validNum = number;
    slotIndex = index;
    // The picture must be loaded first, as its height sets y. On a screen 960 wide the slots
    // centre at 160, 480 and 800.
    positionToMove = {(static_cast<float>(slotIndex) + 0.5f) * visibleSize().width / kSlots, height() / 2};
    setPosition({-positionToMove.x, positionToMove.y});
    return true;
}

void CardItem::moveToPosition(float duration) {
    run(slideIn(1.5f * duration, positionToMove));
}

}  // namespace nimbero
