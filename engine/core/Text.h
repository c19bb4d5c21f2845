#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// printf into a string. Fractions would follow the locale: write those with `formatFixed`.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

/// Six decimals after a point, in every locale.
std::string formatFixed(float value);

// The leading number of a text, or 0 without one; the same in every locale, and clamped to the type.
int parseInt(std::string_view text);
std::int64_t parseInt64(std::string_view text);
float parseFloat(std::string_view text);
double parseDouble(std::string_view text);

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b);

// Texts are UTF-8, and these count whole characters.
std::size_t characterCount(std::string_view text);
std::string_view firstCharacters(std::string_view text, std::size_t count);

}  // namespace engine
