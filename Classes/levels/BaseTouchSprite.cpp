/*
 * A sprite that can be grabbed with the first finger and reports to a receiver when it is taken
 * and let go. The init variants lead to setUp, which stores the receiver and its methods.
 * onTouchBegan moves the state from Idle to Grabbed and lifts the sprite; onTouchEnded puts it
 * back before it reports, and derived classes add their part through the hooks called on the way.
 */
#include "Classes/levels/BaseTouchSprite.h"

namespace nimbero {
namespace {

constexpr int kFirstFinger = 0;
constexpr float kGrabGrowth = 0.1f;
constexpr int kGrabLift = 1010;
/// A picture of exactly this width gets a longer reach to its right.
constexpr float kSlimPictureWidth = 42;

}  // namespace

BaseTouchSprite::~BaseTouchSprite() {
    logInfo("~BaseTouchSprite()");
}

Ref<BaseTouchSprite> BaseTouchSprite::sprite(const std::string& file, Node* target, Selector ended, int touchInt) {
    return initialised(std::make_shared<BaseTouchSprite>(), file, target, ended, touchInt);
}

bool BaseTouchSprite::init(const std::string& file, Node* receiver, Selector ended, int integer) {
    return setUp(textures().load(file), receiver, nullptr, ended, integer);
}

bool BaseTouchSprite::init(const std::string& file, NumberColorEnum /*colour*/, Node* receiver, Selector ended,
                           int integer) {
    return init(file, receiver, ended, integer);
}

bool BaseTouchSprite::init(const std::string& file, NumberColorEnum /*colour*/, Node* receiver, Selector began,
                           Selector ended, int integer) {
    return setUp(textures().load(file), receiver, began, ended, integer);
}

bool BaseTouchSprite::initWithTexture(const std::string& file, Node* receiver, Selector ended, int integer) {
    return setUp(textures().load(file), receiver, nullptr, ended, integer);
}

bool BaseTouchSprite::initWithTexture(const std::string& file, NumberColorEnum /*colour*/, Node* receiver,
                                      Selector began, Selector ended, int integer) {
    return setUp(textures().load(file), receiver, began, ended, integer);
}

bool BaseTouchSprite::setUp(const Ref<Texture>& picture, Node* receiver, Selector began, Selector ended, int integer) {
    // Without a picture nothing is changed and init fails.
    if (!picture) return false;
    initWithFrame(SpriteFrame::whole(picture));
    target = receiver;
    beganSelector = began;
    endedSelector = ended;
    touchInt = integer;
    state = State::Idle;
    return true;
}

Rect BaseTouchSprite::rect() const {
    const Size scaled = textureSize() * scale();
    const float widths = textureSize().width == kSlimPictureWidth ? 2.5f : 2;
    // The area reaches one scaled width to each side of the origin, twice the picture's width. For
    // the slim picture at scale 1 it runs from -42 to 63.
    return {{-scaled.width, -scaled.height / 2}, {widths * scaled.width, scaled.height}};
}

bool BaseTouchSprite::containsTouchLocation(const Touch& touch) const {
    // rect() is measured from the anchor, so the anchor's offset is taken off the local point
    // first.
    const Vec2 anchorInPoints{anchor().x * width(), anchor().y * height()};
    return rect().contains(fromWorld(touch.location) - anchorInPoints) || covers(touch.location);
}

void BaseTouchSprite::onEnter() {
    setTouchEnabled(true);
    Sprite::onEnter();
}

void BaseTouchSprite::onExit() {
    setTouchEnabled(false);
    Sprite::onExit();
}

bool BaseTouchSprite::onTouchBegan(const Touch& touch) {
    if (!enabled || touch.id != kFirstFinger || state != State::Idle || !containsTouchLocation(touch)) return false;

    grabTouch = touch;
    grabEvent = touch.event;
    state = State::Grabbed;
    // Remembered at the first grab only, before the growth is added, so that repeated grabs do not
    // make the sprite larger. A sprite at 0.5 is held at 0.6 and goes back to 0.5.
    if (baseScale == 0) baseScale = scale();
    setScale(scale() + kGrabGrowth);
    tell(beganSelector);
    setZ(z() + kGrabLift);
    playAnimation();
    playMusic();
    return true;
}

void BaseTouchSprite::onTouchMoved(const Touch& touch) {
    ENGINE_ASSERT(state == State::Grabbed, "Paddle - Unexpected state!");
    grabTouch = touch;
    doMoveOnTouch(touch);
}

void BaseTouchSprite::onTouchEnded(const Touch& touch) {
    ENGINE_ASSERT(state == State::Grabbed, "Paddle - Unexpected state!");
    grabTouch = touch;
    state = State::Idle;
    // Order and scale are restored before the receiver is told. A new z order set by the receiver
    // would otherwise be lowered by the lift afterwards.
    setZ(z() - kGrabLift);
    setScale(baseScale);
    doActionOnTouch(touch);
    tell(endedSelector);
}

void BaseTouchSprite::tell(Selector member) {
    // A missing receiver or method is allowed; the variants without a began method pass null for
    // it.
    if (target && member) (target->*member)(*this);
}

void BaseTouchSprite::touchDelegateRelease() {
    if (heldByDelegates.empty()) return;
    // The reference is moved out and dropped only when the method returns. Should it be the last
    // one to this sprite, the list has already been shortened and no member is used after that.
    const Ref<Node> last = std::move(heldByDelegates.back());
    heldByDelegates.pop_back();
}

}  // namespace nimbero
