#pragma once

#include <cstdlib>
#include <iterator>
#include <random>
#include <utility>

namespace engine {

/// `low` to `high`, both included, from `rand()`.
inline int randomInt(int low, int high) {
    return low + std::rand() % (high - low + 1);
}

/// `rand()` / 2^31 in single precision, where the very topmost draws round up to 1.
inline float randomFraction() {
    return static_cast<float>(std::rand()) / 2147483648.0f;
}

/// Any one entry of a list that is not empty.
template <class List>
auto& randomPick(List& list) {
    return list[static_cast<std::size_t>(std::rand()) % list.size()];
}

/// Shuffles alike in every launch and with every standard library: its generator is never seeded.
class Shuffler {
public:
    template <class List>
    void shuffle(List& list, int times = 1) {
        const std::size_t size = std::size(list);
        for (int pass = 0; pass < times; ++pass) {
            for (std::size_t i = 0; i + 1 < size; ++i) std::swap(list[i], list[i + below(size - i)]);
        }
    }

private:
    std::size_t below(std::size_t bound) {
        const std::size_t share = std::mt19937::max() / bound;
        std::size_t drawn = bound;
        while (drawn >= bound) drawn = generator_() / share;
        return drawn;
    }

    std::mt19937 generator_;
};

}  // namespace engine
