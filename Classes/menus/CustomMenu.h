#pragma once

#include <optional>

#include "Classes/menus/CustomMenuItem.h"

namespace nimbero {

/// The carousel: a ring of cards that follows one finger, glides on after it, and scrolls when the device tilts.
class CustomMenu : public Menu {
public:
    using Items = std::vector<Ref<CustomMenuItem>>;

    static Ref<CustomMenu> createMenuWithItems(Items items);
    bool initMenuWithItems(Items cards);

    /// Scrolls every item by `dx`, with wrap-around.
    void setPositionForMenuItems(float dx);
    /// Centres the item with that order number, if there is one.
    void moveAllItemsToPosition(std::int64_t order);
    CustomMenuItem* getItemWithinTouch(const Touch& touch) const;

    /// A row that is not active takes no touch, activates nothing and ignores tilt; a glide runs out.
    void setActive(bool on);
    /// Starts a glide, in points per frame.
    void fling(float speed) { flingSpeed = speed; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onTilt(float lean) override;

protected:
    void letGoOfTouches() override;

private:
    enum class Tracking { Waiting, Following };

    void layOutRing();
    void layOutRow();
    void update(float seconds);
    bool follows(const Touch& touch) const { return trackingState == Tracking::Following && touch.id == finger; }
    void stopFollowing();

    Items items;
    Tracking trackingState = Tracking::Waiting;
    int finger = 0;
    CustomMenuItem* selectedItem = nullptr;
    Vec2 lastTouch;
    Vec2 currentTouch;
    bool dragged = false;
    bool active = true;
    float rowY = 0;
    float lastDx = 0;
    float dragTotal = 0;
    float rightZoneX = 0;
    float leftZoneX = 0;
    bool tiltOn = false;
    float flingSpeed = 0;
    float tiltSpeed = 0;
    float deceleration = 480;
    int itemCount = 0;
    float totalWidth = 0;
    float visibleWidth = 0;
    float visibleHeight = 0;
};

}  // namespace nimbero
