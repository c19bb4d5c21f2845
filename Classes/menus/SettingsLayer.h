#pragma once

#include "Classes/frame/AdEnhancedScene.h"
#include "Classes/menus/CustomMessageBoxLayer.h"

namespace nimbero {

/// The settings screen: the garage, the sound and tilt switches, and four links behind the grown-up check.
class SettingsLayer : public AdEnhancedScene<ColorLayer>, public CheckOwner {
public:
    SettingsLayer();

    static Ref<SettingsLayer> getSLayer();

    bool init();
    void onEntered() override;
    void onExit() override;

    void settingsMenuCallBack(MenuItem& sender);
    void pauseOn() override { menu->pause(); }
    void pauseOff() override { menu->resume(); }
    void doAction(int senderId) override;
    void skipAction(int senderId) override;

private:
    /// `column` is in widths of the item from the middle of the screen.
    void addItem(const Ref<MenuItem>& item, int tag, float column, float y);
    void toggleSound();

    bool soundOn = true;
    bool tiltOn = true;
    Menu* menu = nullptr;
    CustomMessageBoxLayer* check = nullptr;
};

}  // namespace nimbero
