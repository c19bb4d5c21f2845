#pragma once

#include <array>

#include "Classes/frame/NativeInterface.h"

namespace nimbero {

/// The maker's other games are numbered from 1, as the more-games screen shows them from left to right.
inline constexpr int kOtherGameCount = 3;

inline void openStorePageOfGame(int game) {
    constexpr std::array<int, kOtherGameCount> kStorePages{2, 1, 3};
    if (game >= 1 && game <= kOtherGameCount) NativeInterface::openMoreGameInMarket(kStorePages[game - 1]);
}

}  // namespace nimbero
