#pragma once

#include "Classes/levels/NumberColor.h"

namespace nimbero {

/// A picture that the first finger can grab. While it is held it is a little larger and lies in front.
class BaseTouchSprite : public Sprite {
public:
    /// A member of the target that hears of a grab; null for none.
    using Selector = void (Node::*)(BaseTouchSprite& sender);

    template <class Target>
    static Selector selector(void (Target::*member)(BaseTouchSprite&)) {
        return static_cast<Selector>(member);
    }

    /// The integer that the levels give to every touch sprite.
    static constexpr int kTouchInt = 47;

    ~BaseTouchSprite() override;

    static Ref<BaseTouchSprite> sprite(const std::string& file, Node* target, Selector ended, int touchInt);

    // `init` loads the picture; `initWithTexture` takes it from the texture cache, where the boot screen has put it,
    // and loads it only when it is not there. False, with the path and the reason logged, when there is no picture;
    // then nothing is set.
    bool init(const std::string& file, Node* receiver, Selector ended, int integer);
    bool init(const std::string& file, NumberColorEnum colour, Node* receiver, Selector ended, int integer);
    bool init(const std::string& file, NumberColorEnum colour, Node* receiver, Selector began, Selector ended,
              int integer);
    bool initWithTexture(const std::string& file, Node* receiver, Selector ended, int integer);
    bool initWithTexture(const std::string& file, NumberColorEnum colour, Node* receiver, Selector began,
                         Selector ended, int integer);

    /// The hit rectangle about the anchor, in the sprite's own coordinates. It is wider than the picture.
    virtual Rect rect() const;
    /// Within `rect()`, or on the picture itself.
    virtual bool containsTouchLocation(const Touch& touch) const;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

    /// The touch of the current or the last grab, as it was last seen, and the event that began the grab.
    std::pair<Touch, TouchEvent> getTouchInfo() const { return {grabTouch, grabEvent}; }

    void touchDelegateRetain() { heldByDelegates.push_back(shared_from_this()); }
    void touchDelegateRelease();

    virtual void doActionOnTouch(const Touch& /*touch*/) {}
    virtual void doMoveOnTouch(const Touch& /*touch*/) {}
    virtual void playMusic() {}
    virtual void playAnimation() {}

    /// False takes the sprite out of play: it is never grabbed.
    bool enabled = true;

private:
    enum class State { Grabbed, Idle };

    bool setUp(const Ref<Texture>& picture, Node* receiver, Selector began, Selector ended, int integer);
    void tell(Selector member);

    State state = State::Grabbed;
    Node* target = nullptr;
    Selector endedSelector = nullptr;
    Selector beganSelector = nullptr;
    int touchInt = 0;
    float baseScale = 0;
    Touch grabTouch;
    TouchEvent grabEvent = TouchEvent::Began;
    std::vector<Ref<Node>> heldByDelegates;
};

}  // namespace nimbero
