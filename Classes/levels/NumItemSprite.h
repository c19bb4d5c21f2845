/*
 * Declares the numeral that a child taps in level 1; its owner first gives it its places and then
 * asks for each move.
 */
#pragma once

#include "Classes/levels/BaseTouchSprite.h"

namespace nimbero {

/// One of level 1's answers. The number that it shows is its tag.
class NumItemSprite : public BaseTouchSprite {
public:
    ~NumItemSprite() override;

    static Ref<NumItemSprite> sprite(const std::string& name, int number, Node* target, Selector ended, int touchInt);
    static Ref<NumItemSprite> spriteWithTexture(const std::string& name, int number, Node* target, Selector ended,
                                                int touchInt);
    bool init(const std::string& name, int number, Node* receiver, Selector ended, int integer);
    bool initWithTexture(const std::string& name, int number, Node* receiver, Selector ended, int integer);

    void setPositionToMove(Vec2 point) { positionToMove = point; }
    void setCenterPosition(Vec2 point) { centerPosition = point; }
    void moveToPosition(float duration);
    void removeInvalidNum();
    void showValidNum();
    void goNextLevel();

    void playMusic() override;

private:
    // Where moveToPosition() lands; NumsLayer sets it a little below its top edge.
    Vec2 positionToMove;
    // Where showValidNum() flies to; NumsLayer gives the centre of its own area.
    Vec2 centerPosition;
};

}  // namespace nimbero
