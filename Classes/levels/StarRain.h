#pragma once

#include "Classes/frame/Prelude.h"

namespace nimbero {

/// The reward for a won turn: stars that fall over a level and burst under a finger.
class StarRain {
public:
    StarRain(Node& level, int z) : level(level), z(z) {}

    /// The whole rain: `dropStar` twenty times over, a wait until the last star has fallen, and then `end`.
    static ActionPtr timeline(std::function<void()> dropStar, std::function<void()> end);

    void dropStar();
    /// Bursts the first star that covers the point, if any.
    void burstStarAt(Vec2 point);
    void clear() { starsArray.clear(); }

private:
    Node& level;
    int z;
    std::vector<Ref<Sprite>> starsArray;
};

}  // namespace nimbero
