#pragma once

#include "Classes/frame/Prelude.h"
#include "engine/scene/Particles.h"

/// The movements that the levels share.
namespace nimbero {

inline constexpr float kDropSeconds = 1.1f;
inline constexpr float kRestAfterDropSeconds = 0.25f;

/// A bouncing drop onto `target`, after which the node counts as busy for as long again and a little more.
ActionPtr dropIn(float seconds, Vec2 target);
/// An elastic slide to `target`, with the same kind of rest after it.
ActionPtr slideIn(float seconds, Vec2 target);

/// Whirls a node down to nothing and removes it.
void spinAway(Node& node);

struct Burst {
    std::string picture;
    int count;
    float startRadius;
    Spread endRadius;
    float startSize;
};

/// Stars that fly out from where `source` stands, at its scale.
Ref<Particles> burstFrom(const Node& source, const Burst& burst, float scale);

}  // namespace nimbero
