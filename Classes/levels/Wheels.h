#pragma once

#include "Classes/frame/Prelude.h"
#include "engine/scene/Particles.h"

/// The separate wheels of the ten counting vehicles. A car's wheels are its children tagged from 1.
namespace nimbero {

inline constexpr int kCarShadowTag = 10;

/// Adds the wheels that belong to a car picture, and the motorbike's two pieces, from the pictures in `folder`.
/// The box lorry's wheels take `layerScale`. An unknown picture gets nothing.
void addWheels(Node& car, const std::string& picture, const std::string& folder, float layerScale);

/// Turns the wheels for three seconds.
void spinWheels(Node& car);

/// Smoke from a braking tyre.
Ref<Particles> tyreSmoke(FloatColor from, FloatColor to);

}  // namespace nimbero
