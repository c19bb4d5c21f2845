#pragma once

namespace engine {

/// Bends an action's progress. 0 stays 0 and 1 stays 1; in between it may overshoot.
class Easing {
public:
    constexpr Easing() = default;

    static constexpr Easing bounceInOut() { return {Curve::Bounce, 0}; }
    static constexpr Easing elasticInOut(float period) { return {Curve::Elastic, period}; }

    float operator()(float progress) const;

private:
    enum class Curve { Linear, Bounce, Elastic };

    constexpr Easing(Curve curve, float period) : curve_(curve), period_(period) {}

    Curve curve_ = Curve::Linear;
    float period_ = 0;
};

}  // namespace engine
