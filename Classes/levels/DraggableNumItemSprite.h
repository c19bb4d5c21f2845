/*
 * Leaves the value, the places to drop to and the following of the finger to DraggableNumber, and
 * declares how a card is built with a selector for the end of a touch only.
 */
#pragma once

#include "Classes/levels/DraggableNumber.h"

namespace nimbero {

/// One of level 3's three number cards.
class DraggableNumItemSprite : public DraggableNumber {
public:
    ~DraggableNumItemSprite() override;

    static Ref<DraggableNumItemSprite> sprite(const std::string& file, int tag, Node* target, Selector ended,
                                              int touchInt, int number);
    bool init(const std::string& file, int tag, Node* receiver, Selector ended, int integer, int number);

    void removeInvalidNum();
};

}  // namespace nimbero
