#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

/// A ball dropped from 0 onto 1: the fall, then three hops, each half as long as the one before.
float bounceOut(float t) {
    const float time = t * 2.75f;
    const auto hop = [time](float peak, float halfLength) {
        return 1 - halfLength * halfLength + (time - peak) * (time - peak);
    };
    if (time < 1) return hop(0, 1);
    if (time < 2) return hop(1.5f, 0.5f);
    if (time < 2.5f) return hop(2.25f, 0.25f);
    return hop(2.625f, 0.125f);
}

/// A spring let go at 0 that settles on 1.
float elasticOut(float t, float period) {
    return 1 - std::exp2(-10 * t) * std::cos(t * 2 * std::numbers::pi_v<float> / period);
}

}  // namespace

float Easing::operator()(float progress) const {
    if (curve_ == Curve::Linear || progress <= 0 || progress >= 1) return progress;

    // The first half is the second one turned about the middle.
    const float fromMiddle = 2 * progress - 1;
    const float t = std::abs(fromMiddle);
    const float out = curve_ == Curve::Bounce ? bounceOut(t) : elasticOut(t, period_);
    return 0.5f + (fromMiddle < 0 ? -out : out) / 2;
}

}  // namespace engine
