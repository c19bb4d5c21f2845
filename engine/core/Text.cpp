#include "engine/core/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <limits>

namespace engine {
namespace {

/// Drops what the C library allows before a number and `from_chars` does not.
std::string_view fromFirstFigure(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

/// Whether a number that its type cannot hold is too near to zero, rather than too far from it.
bool isTiny(std::string_view number) {
    const std::size_t exponent = number.find_first_of("eE");
    if (exponent != std::string_view::npos) return number[exponent + 1] == '-';
    return number.substr(0, number.find('.')).find_first_of("123456789") == std::string_view::npos;
}

template <class Number>
Number parseLeading(std::string_view text) {
    text = fromFirstFigure(text);
    Number value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc::result_out_of_range) return value;
    if (isTiny({text.data(), end})) return 0;
    return text.starts_with('-') ? std::numeric_limits<Number>::lowest() : std::numeric_limits<Number>::max();
}

bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

}  // namespace

std::string format(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    const int length = std::vsnprintf(nullptr, 0, pattern, arguments);
    va_end(arguments);

    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    va_start(arguments, pattern);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

std::string formatFixed(float value) {
    std::array<char, 64> figures{};
    return {figures.data(), std::to_chars(figures.begin(), figures.end(), value, std::chars_format::fixed, 6).ptr};
}

int parseInt(std::string_view text) {
    return parseLeading<int>(text);
}

std::int64_t parseInt64(std::string_view text) {
    return parseLeading<std::int64_t>(text);
}

float parseFloat(std::string_view text) {
    return parseLeading<float>(text);
}

double parseDouble(std::string_view text) {
    return parseLeading<double>(text);
}

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    using Limits = std::numeric_limits<std::int64_t>;
    return b > 0 ? std::min(a, Limits::max() - b) + b : std::max(a, Limits::min() - b) + b;
}

std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, startsCharacter));
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    for (std::size_t end = 0; end < text.size(); ++end) {
        if (startsCharacter(text[end]) && count-- == 0) return text.substr(0, end);
    }
    return text;
}

}  // namespace engine
