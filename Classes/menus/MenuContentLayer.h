#pragma once

#include "Classes/menus/CustomMenu.h"

namespace nimbero {

/// The faintly tinted layer that holds the carousel.
class MenuContentLayer : public ColorLayer {
public:
    MenuContentLayer();
    ~MenuContentLayer() override;

    static Ref<MenuContentLayer> layer(CustomMenu::Items items);
    bool initWithItems(CustomMenu::Items items);
    void onExit() override;

    CustomMenu& carousel() const { return *menu; }
    void pauseOn() { menu->setActive(false); }
    void pauseOff() { menu->setActive(true); }

    void moveLeftByArrow();
    void moveRightByArrow();
    /// For `CMenuButton`s: their tag 2 glides left, 4 glides right and 6 ends the app.
    void menuArrowCallBack(MenuItem& sender);

private:
    Ref<CustomMenu> menu;
    float visibleWidth = 0;
    float visibleHeight = 0;
};

}  // namespace nimbero
