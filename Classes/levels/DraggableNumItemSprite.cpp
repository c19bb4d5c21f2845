/*
 * Sets up a number sprite in two stages, first the picture with its release callback and then the
 * tag and number, and sends a rejected number spinning away.
 */
#include "Classes/levels/DraggableNumItemSprite.h"

#include "Classes/levels/Motions.h"

namespace nimbero {

DraggableNumItemSprite::~DraggableNumItemSprite() {
    logInfo("~DraggableNumItemSprite()");
}

Ref<DraggableNumItemSprite> DraggableNumItemSprite::sprite(const std::string& file, int tag, Node* target,
                                                           Selector ended, int touchInt, int number) {
    return initialised(std::make_shared<DraggableNumItemSprite>(), file, tag, target, ended, touchInt, number);
}

bool DraggableNumItemSprite::init(const std::string& file, int tag, Node* receiver, Selector ended, int integer,
                                  int number) {
    // This overload takes no selector for the grab. On failure the tag and number stay unset.
    if (!initWithTexture(file, receiver, ended, integer)) return false;
    setTagAndNumber(tag, number);
    return true;
}

void DraggableNumItemSprite::removeInvalidNum() {
    spinAway(*this);
}

}  // namespace nimbero
