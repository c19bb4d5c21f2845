/*
 * Takes a number through its journey: hung above its place, dropped onto it, then carried by the
 * finger, with each dragged position recorded.
 */
#include "Classes/levels/DraggableNumber.h"

#include "Classes/frame/MusicPlistParser.h"
#include "Classes/levels/Motions.h"

namespace nimbero {

void DraggableNumber::setTagAndNumber(int tag, int number) {
    setTag(tag);
    numIndex = number;
}

void DraggableNumber::hangAbove(Vec2 place) {
    positionToMove = defaultPosition = place;
    setPosition(place + Vec2{0, visibleSize().height});
}

// Virtual, so that both moveTo calls in the header take on whatever rest a subclass adds.
void DraggableNumber::dropOnto(Vec2 place, float duration) {
    run(dropIn(duration, place));
}

void DraggableNumber::doMoveOnTouch(const Touch& touch) {
    lastTouchPoint = touch.location;
    setPosition(touch.location);
}

void DraggableNumber::playMusic() {
    playEffect("numTaken");
}

}  // namespace nimbero
