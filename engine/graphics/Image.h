#pragma once

#include <memory>
#include <span>

#include "engine/core/Color.h"

namespace engine {

/// Premultiplied pixels in main memory, top row first. Copies share them.
struct Image {
    int width = 0;
    int height = 0;
    std::shared_ptr<Color[]> data;
    bool opaque = false;

    static Image clear(int width, int height);

    std::span<Color> pixels() const { return {data.get(), static_cast<std::size_t>(width) * height}; }
    Color& at(int x, int y) const { return pixels()[static_cast<std::size_t>(y) * width + x]; }

    /// Halved as often as it takes for neither side to exceed `longestSide`.
    Image fitted(int longestSide) const;
};

}  // namespace engine
