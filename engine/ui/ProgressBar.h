/*
 * Declares a sprite that draws only the share of its picture given by a percentage, cut along one
 * direction chosen for good at construction.
 */
#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace engine {

/// Shows a growing part of a picture file.
class ProgressBar : public Sprite {
public:
    enum class Fill { Rightward, Upward };

    ProgressBar(const std::string& picture, Fill fill) : fill_(fill) { initWithFile(picture); }

    float percent() const { return percent_; }
    void setPercent(float percent);

protected:
    void draw(DrawList& list, const Transform& toWorld, std::uint8_t opacity) const override;

private:
    Fill fill_;
    // Stays within 0 to 100, as setPercent clamps it.
    float percent_ = 0;
};

}  // namespace engine
