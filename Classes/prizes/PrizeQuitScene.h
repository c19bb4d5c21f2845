#pragma once

#include "Classes/frame/AdEnhancedScene.h"

namespace nimbero {

/// The way out of the garage: it loads the menus' and levels' pictures afresh behind the title picture.
class PrizeQuitScene : public AdEnhancedScene<Layer> {
public:
    // The garage's two ways out.
    static constexpr int kPlayTag = 4;
    static constexpr int kExitTag = 6;
    /// While the count of received prizes reads this, Play moves on to the next level.
    static constexpr int kPrizesBeforeNextLevel = 3;

    PrizeQuitScene(int level, int buttonTag) : level(level), buttonTag(buttonTag) {}

    static Ref<Scene> getScene(int level, int buttonTag);
    bool init();
    void onEntered() override;

    void loadingCallBack(const Ref<Texture>& texture);

private:
    Ref<Scene> destination() const;

    int loadedCount = 0;
    int requestedCount = 0;
    int level;
    int buttonTag;
};

}  // namespace nimbero
