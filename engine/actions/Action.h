#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/actions/Easing.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;
struct SpriteFrame;

/// What an action runs on, and whether it has been stopped meanwhile.
struct Playback {
    Node& node;
    bool stopped = false;
};

/// Something a node does over time. An action reads its starting values when its first step comes.
class Action {
public:
    virtual ~Action() = default;

    /// Gives the time left over once the action has ended; it is then ready to play again.
    virtual std::optional<float> advance(Playback& playback, float seconds) = 0;
    virtual bool isInstant() const { return false; }
};

using ActionPtr = std::unique_ptr<Action>;

/// Moves add up: one that is dragged aside, or joined by another, still covers its own distance.
ActionPtr moveTo(float seconds, Vec2 target, Easing easing = {});
ActionPtr moveBy(float seconds, Vec2 distance);
ActionPtr scaleTo(float seconds, float scale);
ActionPtr rotateBy(float seconds, float degrees);
ActionPtr fadeTo(float seconds, std::uint8_t opacity);
ActionPtr delay(float seconds);

using Frames = std::vector<Ref<const SpriteFrame>>;
/// Shows the frames on a sprite, each for an equal time; the last one stays.
ActionPtr animate(float seconds, Frames frames);

ActionPtr call(std::function<void()> function);
ActionPtr removeSelf();

ActionPtr repeat(int times, ActionPtr action);
ActionPtr forever(ActionPtr action);

/// Calls that follow each other all run, even when one of them stops the node's actions.
ActionPtr sequence(std::vector<ActionPtr> steps);

template <class... Rest>
ActionPtr sequence(ActionPtr first, Rest... rest) {
    std::vector<ActionPtr> steps;
    steps.push_back(std::move(first));
    (steps.push_back(std::move(rest)), ...);
    return sequence(std::move(steps));
}

}  // namespace engine
