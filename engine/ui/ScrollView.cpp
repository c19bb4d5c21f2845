/*
 * Moves one content node up and down behind a clip rectangle. A touch sets the offset directly
 * while update samples its speed once a frame; after the finger lifts, update spends that speed as
 * a glide. Each move goes through setOffset, which keeps the content in range. Ending a touch
 * keeps the speed, while cancelling drops it.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <numeric>

#include "engine/graphics/DrawList.h"

namespace engine {
namespace {

constexpr float kGlideDecayPerSecond = 3.5f;
constexpr float kSlowestGlide = 10;

}  // namespace

ScrollView::ScrollView(Size viewSize) : content_(addChild(std::make_shared<Node>())) {
    setSize(viewSize);
    setTouchEnabled(true);
    schedule(&ScrollView::update);
}

void ScrollView::setContentHeight(float height) {
    content_.setSize({width(), height});
}

void ScrollView::setOffset(float offset) {
    const float showingTop = height() - content_.height();
    // A view 400 high over content of 1000 allows -600 (top showing) to 0. Content of 100 gives
    // 300 for both bounds, which pins it to the top.
    content_.setPosition({0, std::clamp(offset, showingTop, std::max(showingTop, 0.0f))});
}

void ScrollView::render(DrawList& list, const Transform& parentToWorld, std::uint8_t parentOpacity) const {
    list.setClip(Rect{toWorld({}), size() * scale()});
    Node::render(list, parentToWorld, parentOpacity);
    list.setClip(std::nullopt);
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!isTouchEnabled() || !isShown() || !covers(touch.location)) return false;
    finger_ = touch.id;
    fingerY_ = touch.location.y;
    offsetLastFrame_ = offset();
    speed_ = 0;
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (touch.id != finger_) return;
    setOffset(offset() + touch.location.y - fingerY_);
    fingerY_ = touch.location.y;
}

void ScrollView::onTouchEnded(const Touch& touch) {
    if (touch.id == finger_) finger_.reset();
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    if (touch.id == finger_) letGoOfTouches();
}

void ScrollView::letGoOfTouches() {
    Node::letGoOfTouches();
    finger_.reset();
    speed_ = 0;
}

void ScrollView::update(float seconds) {
    if (finger_) {
        // Averaging with the last value smooths jitter, and a finger that rests halves the speed
        // each frame, so a late release hardly glides.
        speed_ = std::midpoint(speed_, (offset() - offsetLastFrame_) / seconds);
        offsetLastFrame_ = offset();
    } else if (std::abs(speed_) > kSlowestGlide) {
        setOffset(offset() + speed_ * seconds);
        // Exponential decay makes the glide independent of the frame rate; about 3 percent of the
        // speed is left after a second.
        speed_ *= std::exp(-kGlideDecayPerSecond * seconds);
    }
}

}  // namespace engine
