#pragma once

#include <optional>

#include "Classes/frame/Prelude.h"

/// Reading what the content server sends. Nothing here touches a file or a screen.
namespace nimbero {

/// The content file for a brand-version reply. Nothing when the reply is absurdly long or no JSON object, has no brand
/// key, or says that the key is unknown.
std::optional<Dictionary> parseBrandVersion(const std::string& reply);

/// "{Name:a.jpg,Type:child}@{Name:b.png,Type:logo}@" gives the entries Photo_1 and Photo_2.
Dictionary parsePhotosData(std::string_view data);

struct CustomAds {
    Dictionary current;                      ///< As "CustomAdSettings.plist" holds them.
    std::vector<std::string> picturePlaces;  ///< Each is to follow the server's address.
};

/// The advertisements that are current now. Nothing when the reply is no JSON array with something in it.
std::optional<CustomAds> parseCustomAds(std::string reply);

}  // namespace nimbero
