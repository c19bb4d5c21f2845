#pragma once

#include "Classes/levels/BalanceScene.h"

namespace nimbero {

/// A drop-down pause panel for level 3, with back, play and replay. The level looks for it under its `kPausePanelTag`.
class PauseMenuLayer : public Layer {
public:
    static constexpr float kSlideSeconds = 0.3f;
    /// The panel's picture, which slides.
    static constexpr int kPanelTag = 101;

    explicit PauseMenuLayer(BalanceScene& level) : level(level) {}

    static Ref<PauseMenuLayer> LayerCreator(BalanceScene& level);
    bool init();

    void showMenu();
    void hideMenu();
    void menuCloseCallback(MenuItem& sender);

private:
    BalanceScene& level;
    Sprite* panel = nullptr;
};

}  // namespace nimbero
