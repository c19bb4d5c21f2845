/*
 * Builds the actions and particles that the levels use on their nodes. dropIn() and slideIn() only
 * return an action, which moves nothing until a node runs it, whereas spinAway() starts at once.
 */
#include "Classes/levels/Motions.h"

#include "Classes/frame/Screen.h"

namespace nimbero {
namespace {

constexpr float kSlidePeriod = 0.8f;
constexpr float kRestAfterSlideSeconds = 0.8f;
constexpr float kSpinSeconds = 0.7f;
constexpr float kSparkSeconds = 0.8f;
constexpr float kSparkEndSize = 3;

}  // namespace

ActionPtr dropIn(float seconds, Vec2 target) {
    // The rest grows with the drop: 1.1 s of falling is followed by 1.35 s of waiting, 2.45 s in
    // all.
    return sequence(moveTo(seconds, target, Easing::bounceInOut()), delay(kRestAfterDropSeconds + seconds));
}

ActionPtr slideIn(float seconds, Vec2 target) {
    return sequence(moveTo(seconds, target, Easing::elasticInOut(kSlidePeriod)),
                    delay(seconds + 2 * kRestAfterSlideSeconds));
}

void spinAway(Node& node) {
    // The two actions run side by side for the same 0.7 s, so the node makes three full turns
    // while it shrinks and is removed only when it is at its smallest.
    node.run(scaleTo(kSpinSeconds, 0.1f));
    node.run(sequence(rotateBy(kSpinSeconds, 1080), removeSelf()));
}

Ref<Particles> burstFrom(const Node& source, const Burst& burst, float scale) {
    Particles::Recipe recipe = Particles::explosion();
    recipe.texture = textures().load(burst.picture);
    recipe.count = burst.count;
    recipe.life = {kSparkSeconds};
    // Lengths follow the scale, while the number of sparks and their life do not.
    recipe.startRadius = burst.startRadius * scale;
    recipe.endRadius = {burst.endRadius.mean * scale, burst.endRadius.variance * scale};
    recipe.startSize = burst.startSize * scale;
    recipe.endSize = kSparkEndSize * scale;
    return placed(std::make_shared<Particles>(std::move(recipe)), source.position());
}

}  // namespace nimbero
