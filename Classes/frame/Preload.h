#pragma once

#include <array>

#include "Classes/frame/Prelude.h"

namespace nimbero {

inline constexpr std::array backgroundNames{"BG_1.png", "BG_2.png", "BG_3.png", "BG_4.png",   "BG_5.png",
                                            "BG_6.png", "BG_7.png", "BG_8.png", "BG_9_1.png", "BG_9.png"};

inline constexpr const char* kTitlePicture = "Default.jpg";
inline constexpr const char* kMoreGamesCard = "hd/moreGames/moreGamesCard.png";

/// The pictures that the menus and levels expect in the texture cache, in the order in which they are requested.
const std::vector<std::string>& preloadTextureNames();

}  // namespace nimbero
