#include "engine/actions/Action.h"

#include <algorithm>

#include "engine/actions/Scheduler.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

/// Runs progress from 0 to 1. `Begin` looks at the node and gives the function that applies the progress to it.
template <class Begin>
class Tween final : public Action {
public:
    Tween(float duration, Begin begin) : duration_(duration > 0 ? duration : 0), begin_(std::move(begin)) {}

    std::optional<float> advance(Playback& playback, float seconds) override {
        if (!apply_) {
            apply_.emplace(begin_(playback.node));
            elapsed_ = 0;
        }
        elapsed_ += seconds;
        const bool ended = elapsed_ + kTimeTolerance >= duration_;
        (*apply_)(ended ? 1 : static_cast<float>(elapsed_ / duration_));
        if (!ended) return std::nullopt;

        apply_.reset();
        return static_cast<float>(std::max(elapsed_ - duration_, 0.0));
    }

private:
    double duration_;
    double elapsed_ = 0;
    Begin begin_;
    std::optional<std::invoke_result_t<Begin&, Node&>> apply_;
};

template <class Begin>
ActionPtr tween(float seconds, Begin begin) {
    return std::make_unique<Tween<Begin>>(seconds, std::move(begin));
}

auto mover(Node& node, Vec2 target, Easing easing) {
    return [&node, from = node.position(), target, left = node.position(), easing](float progress) mutable {
        const Vec2 movedByOthers = node.position() - left;
        from += movedByOthers;
        target += movedByOthers;
        left = lerp(from, target, easing(progress));
        node.setPosition(left);
    };
}

class Call final : public Action {
public:
    explicit Call(std::function<void(Node&)> function) : function_(std::move(function)) {}

    std::optional<float> advance(Playback& playback, float seconds) override {
        const Node::Lineage alive = playback.node.lineage();
        function_(playback.node);
        return seconds;
    }

    bool isInstant() const override { return true; }

private:
    std::function<void(Node&)> function_;
};

class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {}

    std::optional<float> advance(Playback& playback, float seconds) override {
        std::optional<float> left = seconds;
        for (; next_ < steps_.size(); ++next_) {
            if (playback.stopped && !steps_[next_]->isInstant()) return std::nullopt;
            left = steps_[next_]->advance(playback, *left);
            if (!left) return std::nullopt;
        }
        next_ = 0;
        return left;
    }

private:
    std::vector<ActionPtr> steps_;
    std::size_t next_ = 0;
};

class Repeat final : public Action {
public:
    Repeat(std::optional<int> times, ActionPtr action) : times_(times), action_(std::move(action)) {}

    std::optional<float> advance(Playback& playback, float seconds) override {
        for (bool wholeRound = false; !times_ || played_ < *times_; wholeRound = true) {
            const std::optional<float> left = action_->advance(playback, seconds);
            const bool wouldSpin = !times_ && wholeRound && left == seconds;
            if (!left || playback.stopped || wouldSpin) return std::nullopt;
            seconds = *left;
            if (times_) ++played_;
        }
        played_ = 0;
        return seconds;
    }

private:
    std::optional<int> times_;
    int played_ = 0;
    ActionPtr action_;
};

}  // namespace

ActionPtr moveTo(float seconds, Vec2 target, Easing easing) {
    return tween(seconds, [=](Node& node) { return mover(node, target, easing); });
}

ActionPtr moveBy(float seconds, Vec2 distance) {
    return tween(seconds, [=](Node& node) { return mover(node, node.position() + distance, {}); });
}

ActionPtr scaleTo(float seconds, float scale) {
    return tween(seconds, [=](Node& node) {
        return [&node, from = node.scale(), scale](float progress) { node.setScale(std::lerp(from, scale, progress)); };
    });
}

ActionPtr rotateBy(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        return [&node, degrees, turned = 0.0f](float progress) mutable {
            node.setRotation(node.rotation() + degrees * (progress - turned));
            turned = progress;
        };
    });
}

ActionPtr fadeTo(float seconds, std::uint8_t opacity) {
    return tween(seconds, [=](Node& node) {
        return [&node, from = static_cast<float>(node.opacity()), opacity](float progress) {
            node.setOpacity(
                static_cast<std::uint8_t>(std::lround(std::lerp(from, static_cast<float>(opacity), progress))));
        };
    });
}

ActionPtr delay(float seconds) {
    return tween(seconds, [](Node&) { return [](float) {}; });
}

ActionPtr animate(float seconds, Frames frames) {
    return tween(seconds, [frames = std::move(frames)](Node& node) {
        return [sprite = dynamic_cast<Sprite*>(&node), &frames](float progress) {
            if (!sprite || frames.empty()) return;
            const auto index = static_cast<std::size_t>(progress * static_cast<float>(frames.size()));
            sprite->setFrame(frames[std::min(index, frames.size() - 1)]);
        };
    });
}

ActionPtr call(std::function<void()> function) {
    return std::make_unique<Call>([function = std::move(function)](Node&) { function(); });
}

ActionPtr removeSelf() {
    return std::make_unique<Call>([](Node& node) { node.removeFromParent(); });
}

ActionPtr repeat(int times, ActionPtr action) {
    return std::make_unique<Repeat>(times, std::move(action));
}

ActionPtr forever(ActionPtr action) {
    return std::make_unique<Repeat>(std::nullopt, std::move(action));
}

ActionPtr sequence(std::vector<ActionPtr> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}

}  // namespace engine
