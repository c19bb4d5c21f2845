#pragma once

#include <chrono>

namespace engine {

/// The time of day. Frames do not ask it: the game's own time passes only in `Engine::step`.
class Clock {
public:
    virtual ~Clock() = default;

    virtual std::chrono::microseconds since1970() const {
        const auto now = std::chrono::system_clock::now();
        return std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch());
    }
};

}  // namespace engine
