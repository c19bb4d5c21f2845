#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/scene/Sprite.h"

namespace engine {

/// A button in a `Menu`, anchored at its centre.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem& sender)>;

    explicit MenuItem(Callback callback = nullptr);

    void setCallback(Callback callback) { callback_ = std::move(callback); }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }

    virtual void selected();
    virtual void unselected();
    /// Runs the callback of an enabled item.
    virtual void activate();

protected:
    virtual void showState() {}

private:
    Callback callback_;
    std::string name_;
    bool enabled_ = true;
    bool selected_ = false;
};

/// An item that shows one picture for each state, and is as large as its normal one. One node may serve for
/// several states, and the normal picture stands in for a missing one.
class SpriteMenuItem : public MenuItem {
public:
    using MenuItem::MenuItem;

    static Ref<SpriteMenuItem> create(Ref<Node> normal, Ref<Node> selected, Callback callback);
    static Ref<SpriteMenuItem> fromFiles(const std::string& normal, const std::string& selected, Callback callback);
    static Ref<SpriteMenuItem> fromFrames(const std::string& normal, const std::string& selected, Callback callback);

    void setPictures(Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled = nullptr);

protected:
    void showState() override;

private:
    enum State { Normal, Selected, Disabled, StateCount };

    std::array<Ref<Node>, StateCount> pictures_;
};

/// An item that shows two others in turn. It flips before its callback runs.
class ToggleMenuItem : public MenuItem {
public:
    ToggleMenuItem(const Ref<MenuItem>& first, const Ref<MenuItem>& second, Callback callback);

    void activate() override;

protected:
    void showState() override;

private:
    MenuItem* shown_;
    MenuItem* hidden_;
};

}  // namespace engine
