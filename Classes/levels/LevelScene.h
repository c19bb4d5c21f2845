#pragma once

#include "Classes/frame/AdEnhancedScene.h"
#include "Classes/levels/HelpingHand.h"
#include "Classes/levels/StarRain.h"

namespace nimbero {

inline constexpr int kLevelCount = 3;

/// A new turn of level 1, 2 or 3; null for any other number.
Ref<Scene> sceneOfLevel(int level);

/// One of the two sets of car and numeral pictures, 1 or 2.
int drawPictureVariant();

/// Loads the picture if need be. One that cannot be shown is logged with its path and the reason.
bool canShow(const std::string& picture);

/// What the three levels share: the back button, the helping hand, the star rain and the ways out.
/// Every turn is a screen of its own.
class LevelScene : public AdEnhancedScene<Layer> {
public:
    static constexpr int kBackMenuTag = 1001;

    static bool containsIntArg(int value, const std::vector<int>& values);

    void setMenuEnabled();
    void drawHelpingHads();
    virtual void hideHelp(int tag);

    void drawStars() { starRain.dropStar(); }
    /// Bursts a star under the touch, if stars are falling.
    void blustStar(const Touch& touch);

    /// On to the gift box.
    void quit();
    /// On to the next turn.
    void restart();

    virtual void menuCloseCallback(MenuItem& sender) = 0;

    void onTouchMoved(const Touch& touch) override { blustStar(touch); }

protected:
    LevelScene(int level, int starZ) : level(level), starRain(*this, starZ) {}

    /// The button sleeps at first, so that the tap which opened the level does not close it again.
    MenuItem& addBackButton(int tag, int z);
    /// To the main menu; but a prize that has been earned is never left behind.
    void goBack(bool withAd);

    /// Rains stars and then goes on to the gift box or the next turn, as the stars stand now.
    void rainStars();
    void rainStars(std::function<void()> end);
    void clearStars();

    HelpingHand* hand = nullptr;
    bool helpAllowed = false;
    int idleTicks = 0;
    bool starsFalling = false;

private:
    int level;
    StarRain starRain;
};

}  // namespace nimbero
