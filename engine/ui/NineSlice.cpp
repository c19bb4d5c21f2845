/*
 * Draws a picture as a grid of three by three, so that stretching the node leaves its corners at
 * their own size. The same helper cuts the picture into thirds and the node at the picture's
 * corner widths, and each source cell is then drawn into its target cell.
 */
#include "engine/ui/NineSlice.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"

namespace engine {
namespace {

std::array<float, 4> cuts(float length, float corner) {
    // A length of 100 with corners of 24 is cut at 0, 24, 76 and 100. One of 30 is cut at 0, 15,
    // 15 and 30: the corners shrink and the middle is empty.
    corner = std::min(corner, length / 2);
    return {0, corner, length - corner, length};
}

}  // namespace

Ref<NineSlice> NineSlice::fromFile(const std::string& name) {
    return std::make_shared<NineSlice>(textures().load(name));
}

void NineSlice::draw(DrawList& list, const Transform& toWorld, std::uint8_t opacity) const {
    if (!frame()) return;
    const Size picture = textureSize();
    const auto u = cuts(picture.width, picture.width / 3);
    const auto v = cuts(picture.height, picture.height / 3);
    const auto x = cuts(width(), u[1]);
    const auto y = cuts(height(), v[1]);

    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // Rows count from the top but the node's y runs upwards: at height 100 with corners of
            // 24, row 0 starts at y = 76.
            const Rect target{{x[column], height() - y[row + 1]}, {x[column + 1] - x[column], y[row + 1] - y[row]}};
            const Rect source{{u[column], v[row]}, {u[column + 1] - u[column], v[row + 1] - v[row]}};
            list.add(toWorld, target, *frame()->texture, source, color().faded(opacity));
        }
    }
}

}  // namespace engine
