/*
 * Tracks one touch with two pointers: touched_ stays on the item where it began, while pressed_ is
 * that item or null as the finger slides on and off. Changes to pressed_ go through press, which
 * unselects the old item before it selects the new one. Release, cancelling, disabling and hiding
 * all end in letGoOfTouches.
 */
#include "engine/ui/Menu.h"

namespace engine {

Ref<Menu> Menu::create(std::initializer_list<Ref<MenuItem>> items) {
    auto menu = std::make_shared<Menu>();
    for (const Ref<MenuItem>& item : items) {
        if (item) menu->addChild(item, item->z());
    }
    return menu;
}

void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) letGoOfTouches();
}

void Menu::setVisible(bool visible) {
    Layer::setVisible(visible);
    if (!visible) letGoOfTouches();
}

bool Menu::onTouchBegan(const Touch& touch) {
    if (following_ || !enabled_) return false;
    touched_ = itemAt(touch.location);
    press(touched_);
    following_ = touched_ != nullptr;
    return following_;
}

// Another item that the finger slides onto stays as it is: it was never touched.
void Menu::onTouchMoved(const Touch& touch) {
    press(touched_ && takesTouchAt(*touched_, touch.location) ? touched_ : nullptr);
}

void Menu::onTouchEnded(const Touch& /*touch*/) {
    // Copied first, because letting go clears pressed_. The menu is then already idle when the
    // callback runs.
    const Ref<MenuItem> item = pressed_;
    letGoOfTouches();
    // The item may have been removed or hidden since the finger last moved.
    if (item && item->parent() == this && item->isShown()) item->activate();
}

void Menu::onTouchCancelled(const Touch& /*touch*/) {
    letGoOfTouches();
}

void Menu::letGoOfTouches() {
    Layer::letGoOfTouches();
    following_ = false;
    touched_ = nullptr;
    press(nullptr);
}

bool Menu::takesTouchAt(const MenuItem& item, Vec2 location) {
    return item.isShown() && item.isEnabled() && item.covers(location);
}

Ref<MenuItem> Menu::itemAt(Vec2 location) const {
    // Where items overlap, the first in child order wins.
    for (const Ref<MenuItem>& item : children<MenuItem>()) {
        if (takesTouchAt(*item, location)) return item;
    }
    return nullptr;
}

void Menu::press(Ref<MenuItem> item) {
    // Moves within the same item stop here, so it is not selected again each time.
    if (item == pressed_) return;
    if (pressed_) pressed_->unselected();
    pressed_ = std::move(item);
    if (pressed_) pressed_->selected();
}

}  // namespace engine
