#pragma once

#include <initializer_list>

#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

namespace engine {

/// A layer of buttons. It follows one touch that begins on an item, and activates that item when the touch ends on it.
/// Disabling, hiding or pausing it in mid-press lets go of the touch.
class Menu : public Layer {
public:
    Menu() { setTouchEnabled(true); }

    /// Null items are left out.
    static Ref<Menu> create(std::initializer_list<Ref<MenuItem>> items);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void setVisible(bool visible) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void letGoOfTouches() override;

private:
    static bool takesTouchAt(const MenuItem& item, Vec2 location);
    Ref<MenuItem> itemAt(Vec2 location) const;
    void press(Ref<MenuItem> item);

    bool enabled_ = true;
    bool following_ = false;
    /// The item that the followed touch began on.
    Ref<MenuItem> touched_;
    /// The same item while the finger is on it.
    Ref<MenuItem> pressed_;
};

}  // namespace engine
