/*
 * Keeps a button's enabled and selected flags and calls showState after each change, so that
 * subclasses can turn the flags into something visible. One subclass shows one of its child
 * pictures; the other holds two whole items and swaps them. A menu drives the flags through
 * selected and unselected, and calls activate on release.
 */
#include "engine/ui/MenuItem.h"

namespace engine {

MenuItem::MenuItem(Callback callback) : callback_(std::move(callback)) {
    setAnchor(kCentreAnchor);
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    showState();
}

void MenuItem::selected() {
    selected_ = true;
    showState();
}

void MenuItem::unselected() {
    selected_ = false;
    showState();
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // This local lasts until the callback has returned; the callback may well take the item out of
    // its menu.
    const Lineage alive = lineage();
    callback_(*this);
}

Ref<SpriteMenuItem> SpriteMenuItem::create(Ref<Node> normal, Ref<Node> selected, Callback callback) {
    auto item = std::make_shared<SpriteMenuItem>(std::move(callback));
    item->setPictures(std::move(normal), std::move(selected));
    return item;
}

Ref<SpriteMenuItem> SpriteMenuItem::fromFiles(const std::string& normal, const std::string& selected,
                                              Callback callback) {
    return create(Sprite::fromFile(normal), Sprite::fromFile(selected), std::move(callback));
}

Ref<SpriteMenuItem> SpriteMenuItem::fromFrames(const std::string& normal, const std::string& selected,
                                               Callback callback) {
    return create(Sprite::fromFrame(normal), Sprite::fromFrame(selected), std::move(callback));
}

void SpriteMenuItem::setPictures(Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled) {
    for (const Ref<Node>& old : pictures_) {
        if (old) old->removeFromParent();
    }
    pictures_ = {std::move(normal), std::move(selected), std::move(disabled)};
    for (const Ref<Node>& picture : pictures_) {
        // A node that fills several slots is added for the first of them and skipped for the rest.
        if (!picture || picture->parent() == this) continue;
        picture->setAnchor({});
        addChild(picture);
    }
    setSize(pictures_[Normal] ? pictures_[Normal]->size() : Size());
    showState();
}

void SpriteMenuItem::showState() {
    // Being disabled outranks being selected.
    const State pressed = isSelected() ? Selected : Normal;
    const Ref<Node>& own = pictures_[isEnabled() ? pressed : Disabled];
    for (const Ref<Node>& picture : pictures_) {
        // Compares nodes, not slots: a node shared by two states would otherwise be shown for one
        // slot and hidden again for the next.
        if (picture) picture->setVisible(picture == (own ? own : pictures_[Normal]));
    }
}

// The two pointers own nothing and rely on the child list, so both items must remain children for
// as long as this one lives.
ToggleMenuItem::ToggleMenuItem(const Ref<MenuItem>& first, const Ref<MenuItem>& second, Callback callback)
    : MenuItem(std::move(callback)), shown_(&addChild(first)), hidden_(&addChild(second)) {
    setSize(first->size());
    first->setPosition(size().centre());
    second->setPosition(size().centre());
    second->setVisible(false);
}

void ToggleMenuItem::activate() {
    // The base class checks this too, but only after the swap, and a disabled item must not flip.
    if (!isEnabled()) return;
    std::swap(shown_, hidden_);
    showState();
    MenuItem::activate();
}

void ToggleMenuItem::showState() {
    shown_->setVisible(true);
    hidden_->setVisible(false);
    // Passes the press on to the item now in view, which may have been hidden when the press began
    // or ended.
    isSelected() ? shown_->selected() : shown_->unselected();
}

}  // namespace engine
