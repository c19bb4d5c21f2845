#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Ref.h"

namespace engine {

class Director;

/// Frame times do not add up exactly; this much short of a deadline counts as on time.
inline constexpr double kTimeTolerance = 1e-5;

/// An action under way. Its node stops it at the latest when the node is destroyed.
struct RunningAction : Playback {
    ActionPtr action;
};

struct Timer : Playback {
    using Handler = void (Node::*)(float seconds);

    Handler handler = nullptr;
    float interval = 0;
    double elapsed = 0;
};

/// Steps every action and then every timer, each in the order of their starting. What starts during a step
/// waits for the next one.
class Scheduler {
public:
    explicit Scheduler(const Director& director) : director_(director) {}

    void add(Ref<RunningAction> action) { actions_.push_back(std::move(action)); }
    void add(Ref<Timer> timer) { timers_.push_back(std::move(timer)); }

    void step(float seconds);

private:
    bool isDue(const Playback& playback) const;

    const Director& director_;
    std::vector<Ref<RunningAction>> actions_;
    std::vector<Ref<Timer>> timers_;
};

}  // namespace engine
