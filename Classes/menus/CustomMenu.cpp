/*
 * Lays cards out side by side and scrolls them by finger, by glide or by tilt. All of these end in
 * setPositionForMenuItems(), which moves every card and wraps those that reach a dead zone. One
 * finger at a time is followed: the touch methods decide between tap and drag, and a drag leaves
 * its last step behind as flingSpeed. update() spends that speed frame by frame and turns to tilt
 * only when no glide is left.
 */
#include "Classes/menus/CustomMenu.h"

#include "Classes/frame/Stored.h"

namespace nimbero {
namespace {

constexpr int kFewestInRing = 4;
// Three cards are laid out as a row yet still wrap; one or two just move.
constexpr int kFewestThatWrap = 3;
constexpr float kRingGap = 70;
constexpr float kRowGap = 100;
constexpr float kSettlingNudge = 50;
/// A finger may stray by this share of a card's width and still tap it.
constexpr float kTapLeeway = 0.25f;
constexpr float kTiltIntervalSeconds = 0.1f;
constexpr float kPointsPerSecondPerG = 960;

}  // namespace

Ref<CustomMenu> CustomMenu::createMenuWithItems(Items items) {
    auto menu = std::make_shared<CustomMenu>();
    return menu->initMenuWithItems(std::move(items)) ? menu : nullptr;
}

bool CustomMenu::initMenuWithItems(Items cards) {
    items = std::move(cards);
    itemCount = static_cast<int>(items.size());
    visibleWidth = width();
    visibleHeight = height();
    rowY = visibleHeight / 2;
    tiltOn = stored::accelerometerOn.get();
    schedule(&CustomMenu::update);
    // An empty menu is valid, but the layouts below read the first card.
    if (items.empty()) return true;

    itemCount >= kFewestInRing ? layOutRing() : layOutRow();
    for (int index = 0; index < itemCount; ++index) {
        // The zones must be set before the first scroll, which tests the cards against them. The
        // index also serves as z order.
        addChild(items[index], index).setDeadZones({leftZoneX, rowY}, {rightZoneX, rowY});
    }

    // A stored focus of 0 means that no card is asked for.
    if (const std::int64_t focus = stored::focusItemIndex.get(); focus != 0) moveAllItemsToPosition(focus);
    // There and back again, so that whatever lies in a dead zone wraps.
    setPositionForMenuItems(kSettlingNudge);
    setPositionForMenuItems(-kSettlingNudge);
    return true;
}

// The first card stands in the middle and the last one to its left; the others follow to the right.
void CustomMenu::layOutRing() {
    leftZoneX = -visibleWidth / 2;
    rightZoneX = visibleWidth;

    const float firstX = (visibleWidth - items.front()->scaledWidth()) / 2;
    for (const Ref<CustomMenuItem>& item : items) {
        item->setAnchor({0, 0.5f});
        item->setPosition({firstX + totalWidth, rowY});
        item->SetLeftLast(item->getCustomOrder() == 1);
        item->SetRightLast(item->getCustomOrder() == itemCount);
        totalWidth += item->scaledWidth() + kRingGap;
    }
    items.back()->setCustomPositionX(firstX - kRingGap - items.back()->scaledWidth());
}

// Three cards of 200 on a screen of 1000 start at 500, 800 and 1100, with totalWidth 900 and zones
// at 75 and 450. Cards wrap from 650 upwards, so the settling nudges bring the second to -100 and
// the third to 200, evenly spaced with the first.
void CustomMenu::layOutRow() {
    const auto count = static_cast<float>(itemCount);
    totalWidth = count * (items.front()->width() + kRowGap);
    leftZoneX = totalWidth / (4 * count);
    rightZoneX = totalWidth / 2;

    for (int index = 0; index < itemCount; ++index) {
        CustomMenuItem& item = *items[index];
        item.setPosition({visibleWidth / 2 + (item.width() + kRowGap) * static_cast<float>(index), rowY});
        item.SetLeftLast(index == 0);
        item.SetRightLast(index == itemCount - 1);
    }
}

void CustomMenu::setPositionForMenuItems(float dx) {
    for (const Ref<CustomMenuItem>& item : items) {
        const float x = item->position().x + dx;
        item->setCustomPositionX(x);
        if (itemCount < kFewestThatWrap) continue;
        if (item->isInRigthDeadZone()) item->setCustomPositionX(x - totalWidth);
        if (item->isInLeftDeadZone()) item->setCustomPositionX(x + totalWidth);
    }
}

void CustomMenu::moveAllItemsToPosition(std::int64_t order) {
    const auto named = std::ranges::find_if(items, [&](const auto& item) { return item->getCustomOrder() == order; });
    if (named == items.end()) return;

    // The position is taken as the card's left edge, as the ring's anchor has it.
    const float offset = (visibleWidth - (*named)->scaledWidth()) / 2 - (*named)->position().x;
    for (const Ref<CustomMenuItem>& item : items) item->setCustomPositionX(item->position().x + offset);
    // The shift itself does not wrap; this one-point scroll runs the wrap test on every card.
    setPositionForMenuItems(1);
}

CustomMenuItem* CustomMenu::getItemWithinTouch(const Touch& touch) const {
    const auto hit = std::ranges::find_if(items, [&](const auto& item) { return item->covers(touch.location); });
    return active && hit != items.end() ? hit->get() : nullptr;
}

void CustomMenu::setActive(bool on) {
    active = on;
    if (!active) tiltSpeed = 0;
    // Must follow the change of `active`, from which stopFollowing() works out whether tilt counts
    // again.
    stopFollowing();
}

void CustomMenu::onEnter() {
    Menu::onEnter();
    if (!stored::accelerometerOn.get()) return;
    input().setTiltInterval(kTiltIntervalSeconds);
    input().setTiltSensorOn(true);
    setTiltEnabled(true);
}

void CustomMenu::onExit() {
    input().setTiltSensorOn(false);
    Menu::onExit();
}

bool CustomMenu::onTouchBegan(const Touch& touch) {
    if (!active) return false;
    // A second finger is claimed but has no effect, since follows() compares the touch id.
    if (trackingState == Tracking::Following) return true;

    trackingState = Tracking::Following;
    finger = touch.id;
    // Touching stops a running glide and shuts out tilt until stopFollowing() allows it again.
    dragged = tiltOn = false;
    flingSpeed = tiltSpeed = dragTotal = 0;
    lastTouch = touch.location;
    selectedItem = getItemWithinTouch(touch);
    if (selectedItem && selectedItem->isEnabled()) selectedItem->selected();
    return true;
}

void CustomMenu::onTouchMoved(const Touch& touch) {
    if (!follows(touch)) return;
    currentTouch = touch.location;
    lastDx = currentTouch.x - lastTouch.x;
    lastTouch.x = currentTouch.x;
    dragTotal += lastDx;

    if (selectedItem) {
        // For a card 300 wide the leeway is 75 points. Below that nothing scrolls, and those steps
        // are not made up later, because only the latest step is passed on.
        const float leeway = kTapLeeway * selectedItem->width();
        const bool beyondTap = std::abs(std::trunc(dragTotal)) >= leeway;
        // The move that carries a drag past a tap scrolls, also where one long step of it ends off the cards.
        const bool leavesTap = beyondTap && std::abs(std::trunc(dragTotal - lastDx)) < leeway;
        // A finger that slips off the cards before it has become a drag loses its card, so lifting
        // it activates nothing; further moves then scroll at once.
        if (!getItemWithinTouch(touch) && !leavesTap) return std::exchange(selectedItem, nullptr)->unselected();
        if (!beyondTap) return;
        selectedItem->unselected();
    }
    setPositionForMenuItems(lastDx);
    dragged = true;
}

void CustomMenu::onTouchEnded(const Touch& touch) {
    if (!follows(touch)) return;
    // Kept aside because stopFollowing() clears selectedItem. The card is activated last, when the
    // menu has finished with the touch and the callback may change it.
    CustomMenuItem* tapped = dragged ? nullptr : selectedItem;
    if (dragged) flingSpeed = lastDx;
    stopFollowing();
    if (tapped) tapped->activate();
}

void CustomMenu::onTouchCancelled(const Touch& touch) {
    if (follows(touch)) stopFollowing();
}

void CustomMenu::letGoOfTouches() {
    Menu::letGoOfTouches();
    stopFollowing();
}

void CustomMenu::stopFollowing() {
    if (selectedItem) std::exchange(selectedItem, nullptr)->unselected();
    trackingState = Tracking::Waiting;
    tiltOn = active && stored::accelerometerOn.get();
}

void CustomMenu::onTilt(float lean) {
    // A lean of 0.1 gives 96 points per second.
    if (tiltOn) tiltSpeed = lean * kPointsPerSecondPerG;
}

void CustomMenu::update(float seconds) {
    if (flingSpeed != 0) {
        // The glide speed is in points per frame and so is not multiplied by the time, unlike the
        // tilt speed below.
        setPositionForMenuItems(flingSpeed);
        // Dropping the fraction does most of the braking: about one point in every frame.
        const float slower = std::abs(std::trunc(flingSpeed)) - deceleration * seconds * seconds;
        // At 60 frames per second a speed of 20 becomes 20 - 480 / 3600, about 19.87, and then
        // 18.87. The bound at zero keeps braking from reversing the glide, and copysign keeps its
        // direction.
        flingSpeed = std::copysign(std::max(slower, 0.0f), flingSpeed);
    } else if (tiltSpeed != 0) {
        setPositionForMenuItems(tiltSpeed * seconds);
    }
}

}  // namespace nimbero
