/*
 * Builds level 2's numbers and gives them a longer rest after the drop, a shake and a way back to
 * the row. Both factories run the matching init(), which ends by storing tag and value through
 * DraggableNumber. returnHome() and wobble() work from the default position, so that has to be set
 * before either is called.
 */
#include "Classes/levels/DruggableNumItemSpriteWithCircule.h"

#include "Classes/levels/Motions.h"

namespace nimbero {
namespace {

using Number = DruggableNumItemSpriteWithCircule;

constexpr Vec2 kWobbleReach{5, 0};
constexpr float kWobbleSeconds = 0.1f;

}  // namespace

Number::~DruggableNumItemSpriteWithCircule() {
    logInfo("~DruggableNumItemSpriteWithCircule()");
}

Ref<Number> Number::sprite(const std::string& file, NumberColorEnum colour, int tag, Node* target, Selector began,
                           Selector ended, int touchInt, int numIndex) {
    return initialised(std::make_shared<Number>(), file, colour, tag, target, began, ended, touchInt, numIndex);
}

Ref<Number> Number::sprite(const std::string& file, NumberColorEnum colour, int tag, Node* target, Selector ended,
                           int touchInt, int numIndex) {
    return initialised(std::make_shared<Number>(), file, colour, tag, target, ended, touchInt, numIndex);
}

bool Number::init(const std::string& file, NumberColorEnum colour, int tag, Node* receiver, Selector began,
                  Selector ended, int integer, int number) {
    if (!initWithTexture(file, colour, receiver, began, ended, integer)) return false;
    setTagAndNumber(tag, number);
    return true;
}

bool Number::init(const std::string& file, NumberColorEnum colour, int tag, Node* receiver, Selector ended, int integer,
                  int number) {
    if (!BaseTouchSprite::init(file, colour, receiver, ended, integer)) return false;
    setTagAndNumber(tag, number);
    return true;
}

void Number::returnHome() {
    stopActions();
    setPosition(getDefaultPosition());
}

void Number::wobble() {
    // Both ends of the swing are worked out once, from position(), so the number must be home
    // first: from (300, 600) it swings between (295, 600) and (305, 600). A dragged number would
    // otherwise shake where the finger left it.
    returnHome();
    run(forever(sequence(moveTo(kWobbleSeconds, position() - kWobbleReach),
                         moveTo(kWobbleSeconds, position() + kWobbleReach))));
}

void Number::dropOnto(Vec2 place, float duration) {
    // This adds to the rest already in dropIn(): a drop of 1.1 s rests 1.35 s there and 0.25 s
    // more here, 2.7 s in all.
    run(sequence(dropIn(duration, place), delay(kRestAfterDropSeconds)));
}

}  // namespace nimbero
