#pragma once

#include <functional>

#include "engine/scene/Label.h"
#include "engine/ui/NineSlice.h"

namespace engine {

enum class ControlEvent { TouchUpInside, TouchUpOutside };

/// A button that stands on its own, anchored at its centre: a stretchable background and perhaps a title.
class ControlButton : public Node {
public:
    using Handler = std::function<void(ControlButton& sender, ControlEvent event)>;

    ControlButton();

    /// Also gives the button the normal background's size.
    void setBackgrounds(const Ref<NineSlice>& normal, const Ref<NineSlice>& highlighted);
    /// Also fits the button around the title.
    void setTitle(const Ref<Label>& title);
    void setPreferredSize(Size size);

    void setHandler(ControlEvent event, Handler handler);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    bool isPushed() const { return pushed_; }
    /// Ends the push and the highlight without reporting anything.
    void letGoOfTouches() override;

private:
    void setHighlighted(bool highlighted);

    Ref<NineSlice> normal_;
    Ref<NineSlice> highlighted_;
    Ref<Label> title_;
    std::array<Handler, 2> handlers_;
    bool enabled_ = true;
    bool pushed_ = false;
};

}  // namespace engine
