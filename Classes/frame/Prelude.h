#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

namespace nimbero {

// The game is written in the engine's vocabulary.
using namespace engine;

}  // namespace nimbero
