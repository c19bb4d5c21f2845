#pragma once

#include "Classes/frame/Prelude.h"

namespace nimbero {

/// A layer around one counting vehicle, which can drive, spin its wheels and smoke. The wheels are the picture's
/// children; the smoke and a shadow, if the caller adds one, are the layer's.
class CarItemSprite : public Layer {
public:
    static Ref<CarItemSprite> getInstanse(const std::string& name, int tag, int value);
    bool init(const std::string& name, int tag, int value);
    void onExit() override;

    void setSprite(const Ref<Sprite>& picture);
    Sprite* getSprite() const;

    void setPositionToMove(Vec2 point) { positionToMove = point; }
    void moveToPosition(float time);
    void drawWheels();
    void playWheelAnimation();
    void playSmokeAnimation();
    void hideShadow();

private:
    Vec2 positionToMove;
    std::string carPictureName;
    int itemValue = 0;
};

}  // namespace nimbero
