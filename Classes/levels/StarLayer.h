#pragma once

#include "Classes/frame/Prelude.h"

namespace nimbero {

/// Which point of the strip lies on the given place.
enum class StarPositionEnum { TopCentre, BottomCentre, LeftMiddle, RightMiddle, Centre };
enum class StarAligmentEmun { Row, Column };

/// The five prize boxes as one picture, coloured as far as stars have been won.
class StarLayer : public ColorLayer {
public:
    StarLayer(float x, float y, StarPositionEnum position, StarAligmentEmun alignment);
    ~StarLayer() override;

    static Ref<StarLayer> LayerCreator(float x, float y, StarPositionEnum position, StarAligmentEmun alignment);
    bool init();

private:
    Vec2 centreOf(Size strip) const;

    float placeX;
    float placeY;
    StarPositionEnum placement;
    StarAligmentEmun alignment;
};

}  // namespace nimbero
