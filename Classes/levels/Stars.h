#pragma once

#include <algorithm>

#include "Classes/frame/Stored.h"

/// The stars won since launch or since the last prize.
namespace nimbero {

inline constexpr int kStarsPerPrize = 5;

inline int wonStars() {
    return static_cast<int>(stored::wonStarsCount.get());
}

inline void winStar() {
    stored::wonStarsCount.store(wonStars() + 1);
}

inline bool isPrizeDue() {
    return wonStars() == kStarsPerPrize;
}

/// The boxes that show the way to the next prize are counted from 1.
inline const char* prizeBoxPicture(int box) {
    return box <= wonStars() ? "PrizeBoxColor.png" : "PrizeBoxGray.png";
}

}  // namespace nimbero
