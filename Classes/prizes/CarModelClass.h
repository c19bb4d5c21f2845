#pragma once

#include "Classes/levels/BaseTouchSprite.h"
#include "Classes/prizes/CarParts.h"

namespace nimbero {

/// A prize car. Its own picture is the body; wheels, door and hood are its children. It never claims a touch.
///
/// Name the car and its frames, load their sheets, and then draw it. A later draw changes the same children.
class CarModelClass : public BaseTouchSprite {
public:
    static constexpr int kFrontWheelTag = 1;
    static constexpr int kBackWheelTag = 2;
    static constexpr int kDoorTag = 6;
    static constexpr int kHoodTag = 7;

    /// A model whose own picture is a whole file; null when that does not load.
    static Ref<CarModelClass> spriteCreateWithFileName(const std::string& file, bool unused);

    /// Fills the name and both sets from a prize record.
    void setParts(const std::string& carKey, const Dictionary& record);

    /// The big set, with defaults in place of layout values that read 0.
    void drawCar();
    void drawBigCar();
    void drawSmallCar();
    /// A draw always shows the hood; this hides it again on the cars that show none.
    void hideUnshownHood();

    /// Each call adds to the wheels' speed.
    void rotateWheels();

    bool onTouchBegan(const Touch& /*touch*/) override { return false; }
    void onTouchEnded(const Touch& /*touch*/) override {}
    using BaseTouchSprite::doActionOnTouch;
    using BaseTouchSprite::playMusic;
    void doActionOnTouch() {}
    void playMusic(const std::string& /*key*/) {}

    std::string carName;
    std::string bodyFrameName;
    std::string backWheelFrameName;
    std::string frontWheelFrameName;
    std::string doorFrameName;
    std::string hoodFrameName;
    float frontWheelScale = 0;  ///< Like the other three scales, replaced by the layout's at every draw.
    float backWheelScale = 0;
    Vec2 hoodPoint;
    std::string smallBodyFrameName;
    std::string smallBackWheelFrameName;
    std::string smallFrontWheelFrameName;
    std::string smallDoorFrameName;
    std::string smallHoodFrameName;
    float smallFrontWheelScale = 0;
    float smallBackWheelScale = 0;
    bool wheelsTurning = false;

private:
    /// The gift screen's draw forgives a 0 in the layout, and first stacks the wheels and the door alike.
    enum class Manner { Gift, Garage };

    void assemble(PartSize size, Manner manner);
    Sprite& setPart(int tag, const std::string& frame, Vec2 position, int firstZ, std::optional<int> laterZ);
};

}  // namespace nimbero
