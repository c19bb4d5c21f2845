/*
 * Passes each touch both to the button and to the scroll view around it, and decides at the end
 * whether it was a press. A vertical step that is long enough sets `touchMoved`, and
 * onTouchEnded() then lets go of the button instead of pressing it.
 */
#include "Classes/menus/CustomControlButton.h"

namespace nimbero {
namespace {

constexpr float kLongestStepOfATap = 5;

}  // namespace

Ref<CustomControlButton> CustomControlButton::create() {
    return std::make_shared<CustomControlButton>();
}

Ref<CustomControlButton> CustomControlButton::create(const Ref<NineSlice>& background) {
    Ref<CustomControlButton> button = create();
    button->setBackgrounds(background, background);
    return button;
}

// The view is the grandparent, as the button sits directly in the view's content. Anywhere else
// this is null and the button works on its own.
ScrollView* CustomControlButton::scrollView() const {
    return parent() ? dynamic_cast<ScrollView*>(parent()->parent()) : nullptr;
}

bool CustomControlButton::onTouchBegan(const Touch& touch) {
    // A further finger on a button already held down must not wipe out a drag.
    if (!isPushed()) touchMoved = false;
    if (ScrollView* view = scrollView()) view->onTouchBegan(touch);
    return ControlButton::onTouchBegan(touch);
}

void CustomControlButton::onTouchMoved(const Touch& touch) {
    // Each step is judged by itself, not the whole way: 5.9 points are cut to 5 and still count as
    // a tap, 6 do not.
    if (std::abs(std::trunc(touch.delta().y)) > kLongestStepOfATap) touchMoved = true;
    ControlButton::onTouchMoved(touch);
    if (ScrollView* view = scrollView()) view->onTouchMoved(touch);
}

void CustomControlButton::onTouchEnded(const Touch& touch) {
    ScrollView* view = scrollView();
    if (view && touchMoved) {
        letGoOfTouches();
    } else {
        ControlButton::onTouchEnded(touch);
    }
    // The view gets the end of the touch in either case, as it also got the beginning.
    if (view) view->onTouchEnded(touch);
    touchMoved = false;
}

void CustomControlButton::onTouchCancelled(const Touch& touch) {
    ControlButton::onTouchCancelled(touch);
    if (ScrollView* view = scrollView()) view->onTouchCancelled(touch);
    touchMoved = false;
}

}  // namespace nimbero
