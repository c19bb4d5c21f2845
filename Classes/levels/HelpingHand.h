#pragma once

#include "Classes/frame/Prelude.h"

namespace nimbero {

/// The hand that shows a hesitating child where to touch. Its position is that of its fingertip.
class HelpingHand : public Sprite {
public:
    static constexpr int kTag = 200;
    static constexpr float kTickSeconds = 0.5f;
    /// How a hand that points at a number of levels 1 and 2 swings: down and to the right.
    static constexpr Vec2 kSwing{20, -20};

    /// Adds a hidden hand to a screen.
    static HelpingHand& addTo(Node& screen);

    void showAt(Vec2 point, int z);
    /// Shows the hand, swinging between `point` and `swing` away from it until it is hidden.
    void bobAt(Vec2 point, Vec2 swing, int z);
    void hide();
};

}  // namespace nimbero
