#pragma once

#include "Classes/frame/Prelude.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

namespace nimbero {

/// A button in a scroll view's content that shares its touches with the view: a drag scrolls, and only a tap presses.
class CustomControlButton : public ControlButton {
public:
    static Ref<CustomControlButton> create();
    static Ref<CustomControlButton> create(const Ref<NineSlice>& background);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    ScrollView* scrollView() const;

    bool touchMoved = false;
};

}  // namespace nimbero
