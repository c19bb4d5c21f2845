#pragma once

#include "Classes/frame/AdEnhancedScene.h"
#include "Classes/levels/HelpingHand.h"
#include "Classes/menus/Banner.h"
#include "Classes/prizes/CarModelClass.h"

namespace nimbero {

/// The gift box. Nine taps unwrap it and a new car comes out; the close button skips the show but not the prize.
class PrizeLayer : public AdEnhancedScene<Layer> {
public:
    explicit PrizeLayer(int level) : level(level) {}
    ~PrizeLayer() override;

    static Ref<PrizeLayer> PrizeCreator(int level);
    static int getIntRandom(int low, int high) { return randomInt(low, high); }

    bool init();
    void drawAllAnimation();
    void drawHelpingHads();
    void onEnter() override;
    void onEntered() override;
    bool onTouchBegan(const Touch& touch) override;

    void helpingHandTimer(float seconds);
    void showHelp();
    void hideHelp();

    /// Draws and stores this box's one prize, and builds its model.
    void generateRandomCar();
    void setPrizeCarName(std::string name) { prizeCarName = std::move(name); }

    void onCloseButtonCallBack(MenuItem& sender);
    void exitFunction();
    void menuCallback(MenuItem& sender);

private:
    static constexpr int kPaperPieces = 6;

    Sprite& addAnimated(const Frames& frames, int tag);
    void play(int tag, float seconds, const Frames& frames);
    bool takeTap();
    void update(float seconds);

    int level;
    int tapStage = 1;
    std::string prizeCarName;
    Sprite* appearanceSprite = nullptr;
    Sprite* jumpSprite = nullptr;
    bool boxOpened = false;
    Ref<CarModelClass> prizeCar;
    std::array<Frames, kPaperPieces> pieceAnimations;
    Frames jumpAnimation;
    Frames openAnimation;
    int idleTicks = 0;
    bool leaving = false;
    HelpingHand* hand = nullptr;
    Banner* strip = nullptr;
};

}  // namespace nimbero
