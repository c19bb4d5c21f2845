/*
 * Crops the picture and the area it covers by the same amount, so that the fill uncovers the
 * picture without stretching it.
 */
#include "engine/ui/ProgressBar.h"

#include <algorithm>

namespace engine {

void ProgressBar::setPercent(float percent) {
    percent_ = std::clamp(percent, 0.0f, 100.0f);
}

void ProgressBar::draw(DrawList& list, const Transform& toWorld, std::uint8_t opacity) const {
    if (!frame()) return;
    Size shown = size();
    (fill_ == Fill::Upward ? shown.height : shown.width) *= percent_ / 100;
    // Upward at 25 percent of a height of 200, the source starts 150 down and takes the lowest 50.
    list.add(toWorld, {{}, shown}, *frame()->texture, {{0, height() - shown.height}, shown}, color().faded(opacity));
}

}  // namespace engine
