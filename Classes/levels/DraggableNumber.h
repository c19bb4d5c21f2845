#pragma once

#include "Classes/levels/BaseTouchSprite.h"

namespace nimbero {

/// What the numbers of levels 2 and 3 share: a value, a place to drop to, and following the finger.
class DraggableNumber : public BaseTouchSprite {
public:
    int getNumIndex() const { return numIndex; }

    Vec2 getPositionToMove() const { return positionToMove; }
    void setPositionToMove(Vec2 point) { positionToMove = point; }
    Vec2 getDefaultPosition() const { return defaultPosition; }
    void setDefaultPosition(Vec2 point) { defaultPosition = point; }
    /// Where the finger last dragged it; the origin until the first drag.
    Vec2 getLastTouchPoint() const { return lastTouchPoint; }
    void setLastTouchPoint(Vec2 point) { lastTouchPoint = point; }

    /// Makes `place` the number's home, and hangs it a screen's height above, ready to drop.
    void hangAbove(Vec2 place);
    void moveToPosition(float duration) { dropOnto(positionToMove, duration); }
    void moveToDefaultPosition(float duration) { dropOnto(defaultPosition, duration); }

    void doMoveOnTouch(const Touch& touch) override;
    void playMusic() override;

protected:
    void setTagAndNumber(int tag, int number);
    virtual void dropOnto(Vec2 place, float duration);

private:
    Vec2 positionToMove;
    int numIndex = 0;
    Vec2 defaultPosition;
    Vec2 lastTouchPoint;
};

}  // namespace nimbero
