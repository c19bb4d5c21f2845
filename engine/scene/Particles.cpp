/*
 * Fixes the whole course of a burst of pictures when the node is built, then plays it back. The
 * constructor draws each particle's random values once; update only moves one shared clock on, and
 * draw works out place, size and colour from that clock. No particle is changed after
 * construction, which is why drawing can be const.
 */
#include "engine/scene/Particles.h"

#include <algorithm>
#include <random>

#include "engine/graphics/DrawList.h"

namespace engine {
namespace {

/// Particles have their own generator, so that decoration never changes what the game deals.
float drawn(Spread spread) {
    // Default-seeded, so the sequence repeats from run to run, and shared by all the nodes.
    static std::minstd_rand generator;
    return spread.mean + spread.variance * std::uniform_real_distribution<float>(-1, 1)(generator);
}

Color between(const FloatColor& from, const FloatColor& to, float t) {
    const auto channel = [t](float a, float b) {
        return static_cast<std::uint8_t>(255 * std::clamp(a + (b - a) * t, 0.0f, 1.0f));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace

Particles::Recipe Particles::explosion() {
    // The count stays at 0 and the texture at null here, so the caller has to fill them in before
    // anything shows.
    Recipe recipe;
    recipe.angle = {0, 180};
    return recipe;
}

Particles::Recipe Particles::smoke() {
    Recipe recipe;
    recipe.count = 22;
    recipe.life = {1.2f, 0.3f};
    recipe.angle = {90, 22};
    recipe.speed = {130, 45};
    return recipe;
}

Particles::Particles(Recipe recipe) : recipe_(std::move(recipe)) {
    for (int i = 0; i < recipe_.count; ++i) {
        // With a duration of 2 and a count of 4 the births fall at 0, 0.5, 1 and 1.5. A count of 0
        // never reaches the division.
        const float birth = recipe_.duration * static_cast<float>(i) / static_cast<float>(recipe_.count);
        const float life = drawn(recipe_.life);
        const float angle = radians(drawn(recipe_.angle));
        particles_.push_back(
            {birth, life, {std::cos(angle), std::sin(angle)}, drawn(recipe_.endRadius), drawn(recipe_.speed)});
        // Lifetimes vary, so the last particle born need not be the last to die.
        lastDeath_ = std::max(lastDeath_, birth + life);
    }
    schedule(&Particles::update);
}

void Particles::update(float seconds) {
    age_ += seconds;
    // Without particles the last death is at 0, and the node goes at its first update.
    if (age_ >= lastDeath_) removeFromParent();
}

void Particles::draw(DrawList& list, const Transform& toWorld, std::uint8_t opacity) const {
    if (!recipe_.texture) return;
    for (const Particle& particle : particles_) {
        const float age = age_ - particle.birth;
        // This also keeps a life of zero or less out of the division below.
        if (age < 0 || age >= particle.life) continue;

        const float t = age / particle.life;
        // From radius 0 to 100 in a life of 2 with speed 50, a particle of age 1 is at 50 + 50 =
        // 100.
        const float distance = std::lerp(recipe_.startRadius, particle.endRadius, t) + particle.speed * age;
        const Vec2 centre = particle.direction * distance + recipe_.gravity * (age * age / 2);
        const float side = std::lerp(recipe_.startSize, recipe_.endSize, t);
        list.add(toWorld, Rect::around(centre, {side, side}), *recipe_.texture, {{}, recipe_.texture->size},
                 between(recipe_.startColor, recipe_.endColor, t).faded(opacity));
    }
}

}  // namespace engine
