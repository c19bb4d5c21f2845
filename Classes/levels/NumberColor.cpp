/*
 * Looks up the strong and the pale tint of a colour in one table, whose rows must stay in the
 * order of NumberColorEnum.
 */
#include "Classes/levels/NumberColor.h"

namespace nimbero {
namespace {

struct Tints {
    Color strong = kBlack;
    Color pale = kBlack;
};

constexpr std::array<Tints, 9> kTints{{
    {{255, 90, 95}, {255, 179, 176}},
    {{255, 160, 57}, {255, 211, 156}},
    {{255, 207, 58}, {255, 238, 166}},
    {{126, 217, 87}, {205, 243, 180}},
    {{76, 199, 242}, {185, 235, 252}},
    {{79, 134, 247}, {179, 205, 255}},
    {{168, 119, 242}, {220, 198, 255}},
    {{255, 133, 192}, {255, 205, 230}},
    {{54, 176, 115}, {159, 226, 187}},
}};

Tints tintsOf(NumberColorEnum color) {
    // The enum starts at 1, so Red reads row 0 and DarkGreen row 8. A value of 0 wraps round to a
    // huge index and fails the bounds test, as 10 does, which gives black.
    const std::size_t index = static_cast<std::size_t>(color) - 1;
    return index < kTints.size() ? kTints[index] : Tints();
}

}  // namespace

Color strongTintOf(NumberColorEnum color) {
    return tintsOf(color).strong;
}

Color paleTintOf(NumberColorEnum color) {
    return tintsOf(color).pale;
}

}  // namespace nimbero
