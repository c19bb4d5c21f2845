/*
 * Follows one touch from press to release and reports where it ended to the handler for that
 * event. While the touch lasts, sliding off and back on only switches the highlight. Release,
 * cancelling and disabling share letGoOfTouches, so each leaves the button idle. Backgrounds and
 * title are children that setPreferredSize fits to the button, so the setter called last decides
 * the size.
 */
#include "engine/ui/ControlButton.h"

namespace engine {
namespace {

constexpr float kTitleMargin = 8;
constexpr float kHighlightedTitleScale = 1.05f;
constexpr int kBackgroundZ = -1;

}  // namespace

ControlButton::ControlButton() {
    setAnchor(kCentreAnchor);
    setTouchEnabled(true);
}

void ControlButton::setBackgrounds(const Ref<NineSlice>& normal, const Ref<NineSlice>& highlighted) {
    for (const Ref<NineSlice>& old : children<NineSlice>()) old->removeFromParent();
    normal_ = normal;
    highlighted_ = highlighted;
    addChild(normal, kBackgroundZ);
    addChild(highlighted, kBackgroundZ);
    // This has to follow the adding, since it resizes and centres only backgrounds that are
    // already children.
    setPreferredSize(normal->size());
    setHighlighted(false);
}

void ControlButton::setTitle(const Ref<Label>& title) {
    if (title_) title_->removeFromParent();
    title_ = title;
    addChild(title);
    // A title of 100 by 30 makes a button of 116 by 46.
    setPreferredSize({title->width() + 2 * kTitleMargin, title->height() + 2 * kTitleMargin});
}

void ControlButton::setPreferredSize(Size size) {
    setSize(size);
    for (const Ref<NineSlice>& background : children<NineSlice>()) {
        background->setSize(size);
        background->setPosition(size.centre());
    }
    if (title_) title_->setPosition(size.centre());
}

void ControlButton::setHandler(ControlEvent event, Handler handler) {
    handlers_[static_cast<std::size_t>(event)] = std::move(handler);
}

void ControlButton::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) letGoOfTouches();
}

bool ControlButton::onTouchBegan(const Touch& touch) {
    // A second finger is refused while the first is still followed.
    if (pushed_ || !enabled_ || !isShown() || !covers(touch.location)) return false;
    pushed_ = true;
    setHighlighted(true);
    return true;
}

void ControlButton::onTouchMoved(const Touch& touch) {
    setHighlighted(covers(touch.location));
}

void ControlButton::onTouchEnded(const Touch& touch) {
    // Let go before the handler runs, so that it finds the button idle and may disable it or
    // change its looks.
    letGoOfTouches();
    const ControlEvent event = covers(touch.location) ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside;
    if (const Handler& handler = handlers_[static_cast<std::size_t>(event)]) handler(*this, event);
}

void ControlButton::onTouchCancelled(const Touch& /*touch*/) {
    letGoOfTouches();
}

void ControlButton::letGoOfTouches() {
    Node::letGoOfTouches();
    pushed_ = false;
    setHighlighted(false);
}

void ControlButton::setHighlighted(bool highlighted) {
    if (title_) title_->setScale(highlighted ? kHighlightedTitleScale : 1);
    // When one node serves both states, the two calls below would undo each other and hide it at
    // rest.
    if (!normal_ || normal_ == highlighted_) return;
    normal_->setVisible(!highlighted);
    highlighted_->setVisible(highlighted);
}

}  // namespace engine
