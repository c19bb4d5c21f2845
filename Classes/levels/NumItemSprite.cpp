/*
 * Makes a numeral that reports a tap, and holds its moves: the drop into its place, the whirl
 * away, and the flight to the centre that leads on to the next screen. Its tag is set to its
 * number, and NumsLayer compares that tag with the answer, so the tag must not be put to another
 * use. The target places have to be set before the moves that read them.
 */
#include "Classes/levels/NumItemSprite.h"

#include "Classes/frame/MusicPlistParser.h"
#include "Classes/frame/Screen.h"
#include "Classes/levels/MainScene.h"
#include "Classes/levels/Motions.h"
#include "Classes/levels/Stars.h"
#include "Classes/prizes/PrizeLayer.h"

namespace nimbero {
namespace {

constexpr int kShowZ = 1011;
constexpr float kShowScale = 2;
constexpr float kFlightSeconds = 0.7f;
constexpr float kShowSeconds = 1.2f;

}  // namespace

NumItemSprite::~NumItemSprite() {
    logInfo("~NumItemSprite()");
}

Ref<NumItemSprite> NumItemSprite::sprite(const std::string& name, int number, Node* target, Selector ended,
                                         int touchInt) {
    return initialised(std::make_shared<NumItemSprite>(), name, number, target, ended, touchInt);
}

Ref<NumItemSprite> NumItemSprite::spriteWithTexture(const std::string& name, int number, Node* target, Selector ended,
                                                    int touchInt) {
    auto numeral = std::make_shared<NumItemSprite>();
    // A numeral whose setup fails comes back as null, and NumsLayer::init() passes over it.
    return numeral->initWithTexture(name, number, target, ended, touchInt) ? numeral : nullptr;
}

bool NumItemSprite::init(const std::string& name, int number, Node* receiver, Selector ended, int integer) {
    if (!BaseTouchSprite::init(name, receiver, ended, integer)) return false;
    setTag(number);
    return true;
}

bool NumItemSprite::initWithTexture(const std::string& name, int number, Node* receiver, Selector ended, int integer) {
    if (!BaseTouchSprite::initWithTexture(name, receiver, ended, integer)) return false;
    setTag(number);
    return true;
}

void NumItemSprite::moveToPosition(float duration) {
    // Unlike dropIn(), this ends with the bounce and has no rest after it.
    run(moveTo(duration, positionToMove, Easing::bounceInOut()));
}

void NumItemSprite::removeInvalidNum() {
    spinAway(*this);
}

void NumItemSprite::showValidNum() {
    playEffect("rightAnswer");
    setTouchEnabled(false);
    setZ(kShowZ);
    // The three actions run together: flight and growth end at 0.7 s, and the numeral then stands
    // for 0.5 s until goNextLevel() is called at 1.2 s.
    run(moveTo(kFlightSeconds, centerPosition));
    run(scaleTo(kFlightSeconds, kShowScale));
    run(sequence(delay(kShowSeconds), call([this] { goNextLevel(); })));
}

void NumItemSprite::goNextLevel() {
    if (wonStars() == kStarsPerPrize - 1) {
        stored::wonStarsCount.store(0);
        // Returning here keeps a new turn from replacing the prize screen.
        return showScreen(PrizeLayer::PrizeCreator(1));
    }
    if (isPrizeDue()) stored::wonStarsCount.store(1);
    director().replaceScene(MainScene::scene());
}

void NumItemSprite::playMusic() {
    playEffect("numTaken");
}

}  // namespace nimbero
