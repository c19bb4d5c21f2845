#include "engine/actions/Scheduler.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {

bool Scheduler::isDue(const Playback& playback) const {
    return !playback.stopped && playback.node.isActive() && !director_.isReplacingScene();
}

void Scheduler::step(float seconds) {
    const std::size_t actionCount = actions_.size();
    const std::size_t timerCount = timers_.size();

    for (std::size_t i = 0; i < actionCount; ++i) {
        RunningAction& running = *actions_[i];
        if (!isDue(running)) continue;
        const Ref<Node> alive = running.node.shared_from_this();
        if (running.action->advance(running, seconds)) running.stopped = true;
    }

    for (std::size_t i = 0; i < timerCount; ++i) {
        Timer& timer = *timers_[i];
        if (!isDue(timer)) continue;
        timer.elapsed += seconds;
        if (timer.elapsed + kTimeTolerance < timer.interval) continue;
        timer.elapsed = std::min<double>(timer.elapsed - timer.interval, timer.interval);
        const Node::Lineage alive = timer.node.lineage();
        (timer.node.*timer.handler)(std::max(timer.interval, seconds));
    }

    const auto stopped = [](const auto& playback) { return playback->stopped; };
    std::erase_if(actions_, stopped);
    std::erase_if(timers_, stopped);
}

}  // namespace engine
