#pragma once

#include "Classes/frame/Prelude.h"

namespace nimbero {

/// Level 2 deals a colour with every number. It travels with the number and changes nothing that is seen.
enum class NumberColorEnum { Red = 1, Orange, Yellow, Green, Cyan, Blue, Violet, Pink, DarkGreen };

struct num_color {
    int num = 0;
    NumberColorEnum color = NumberColorEnum::Red;
};

// Black for a value that names no colour.
Color strongTintOf(NumberColorEnum color);
Color paleTintOf(NumberColorEnum color);

}  // namespace nimbero
