#pragma once

#include <memory>

#include "engine/core/Geometry.h"
#include "engine/platform/Window.h"

namespace engine {

/// A picture ready to draw. Its size is in points, however many pixels stand behind them.
struct Texture {
    Size size;
    std::unique_ptr<Surface> surface;
    /// Finer pixels for a picture that the game magnifies; most have none.
    std::unique_ptr<Surface> closeup = nullptr;

    /// The pixels to use when one of the picture's points covers `pixelsPerPoint` on the screen.
    const Surface* surfaceFor(float pixelsPerPoint) const {
        constexpr float kTolerableStretch = 1.3f;
        const bool stretched =
            surface && size.width * pixelsPerPoint > kTolerableStretch * static_cast<float>(surface->width());
        return (closeup && stretched ? closeup : surface).get();
    }
};

}  // namespace engine
