#pragma once

#include "Classes/menus/CustomMessageBoxLayer.h"

namespace nimbero {

/// The more-games strip, which slides in at the gift screen's right edge with one store link behind the grown-up check.
class Banner : public Layer, public CheckOwner {
public:
    static Ref<Banner> BannerCreator();
    /// Reseeds `rand()` from the clock's microseconds, for the whole game, before it draws.
    static int getIntRandom(int lo, int hi);

    bool init();
    void menuCallback(MenuItem& sender);
    void swipeLeft();
    void swipeWright() {}

    // These also freeze and free the host screen and all of its children.
    void pauseOn() override;
    void pauseOff() override;
    void doAction(int senderId) override;
    void skipAction(int senderId) override;

private:
    void forHostAndItsChildren(void (Node::*change)());

    Sprite* strip = nullptr;
    Menu* menu = nullptr;
    CustomMessageBoxLayer* check = nullptr;
};

}  // namespace nimbero
