#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    /// Fainter by `opacity` 255ths.
    constexpr Color faded(std::uint8_t opacity) const { return {r, g, b, scale(a, opacity)}; }
    constexpr Color premultiplied() const { return {scale(r, a), scale(g, a), scale(b, a), a}; }

    constexpr bool operator==(const Color&) const = default;

private:
    static constexpr std::uint8_t scale(unsigned value, unsigned share) {
        return static_cast<std::uint8_t>((value * share + 127) / 255);
    }
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};

}  // namespace engine
