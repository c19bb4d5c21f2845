#pragma once

#include "engine/core/Geometry.h"

namespace engine {

enum class TouchEvent { Began, Moved, Ended, Cancelled };

/// One finger at one moment, in world coordinates.
struct Touch {
    static constexpr int kMostFingers = 10;

    int id = 0;  ///< The lowest that was free when the finger came down.
    TouchEvent event = TouchEvent::Began;
    Vec2 location;
    Vec2 previousLocation;

    Vec2 delta() const { return location - previousLocation; }
};

}  // namespace engine
