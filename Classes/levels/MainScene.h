#pragma once

#include "Classes/levels/LevelScene.h"
#include "Classes/levels/MathLayer.h"

namespace nimbero {

/// Level 1: count the cars and tap the numeral.
class MainScene : public LevelScene {
public:
    MainScene();

    static Ref<Scene> scene();
    static Ref<MainScene> create();

    bool init();
    /// Builds a turn, in place of the one that is there.
    void reload();
    void onEntered() override;
    bool onTouchBegan(const Touch& touch) override;
    void menuCloseCallback(MenuItem& sender) override;

    void helpingHandTimer(float seconds);
    void showHelp(const Node& numeral);
    /// For the rest of the turn.
    void hideHelp(int tag) override;

    void transformAnimation();
    /// Starts the star phase.
    void quitScene() { rainStars(); }

    /// The turn has been won, so leaving asks for a full-screen ad.
    bool adOnLeave = false;

private:
    int backgroundIndex = 0;
    MathLayer* question = nullptr;
};

}  // namespace nimbero
