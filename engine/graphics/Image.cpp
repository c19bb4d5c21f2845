/*
 * Makes blank images and shrinks large ones by repeated halving. Each pass averages blocks of two
 * by two pixels into a new image, so the source's shared pixels stay untouched.
 */
#include "engine/graphics/Image.h"

#include <algorithm>

namespace engine {
namespace {

Image halved(const Image& source) {
    Image half = Image::clear((source.width + 1) / 2, (source.height + 1) / 2);
    half.opaque = source.opaque;
    for (int y = 0; y < half.height; ++y) {
        // An odd side rounds up and its last pixel counts twice: 5 rows become 3, the last made
        // from row 4 alone.
        const int below = std::min(2 * y + 1, source.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, source.width - 1);
            const auto mean = [&](std::uint8_t Color::*channel) {
                // Adding 2 rounds to nearest: a sum of 6 gives 2, not 1.
                return static_cast<std::uint8_t>((source.at(2 * x, 2 * y).*channel + source.at(right, 2 * y).*channel +
                                                  source.at(2 * x, below).*channel + source.at(right, below).*channel +
                                                  2) /
                                                 4);
            };
            half.at(x, y) = {mean(&Color::r), mean(&Color::g), mean(&Color::b), mean(&Color::a)};
        }
    }
    return half;
}

}  // namespace

Image Image::clear(int width, int height) {
    return {width, height, std::make_shared<Color[]>(static_cast<std::size_t>(width) * height, Color{0, 0, 0, 0})};
}

// An image that already fits is returned sharing its pixels. The limit must be at least 1, because
// a single pixel halves to itself.
Image Image::fitted(int longestSide) const {
    return std::max(width, height) <= longestSide ? *this : halved(*this).fitted(longestSide);
}

}  // namespace engine
