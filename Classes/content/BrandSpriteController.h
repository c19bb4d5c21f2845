#pragma once

#include <optional>

#include "Classes/frame/Prelude.h"

namespace nimbero {

enum class SpriteTypeEnum { Logo, CorporatePhotos, ChildPhoto };

/// Chooses which of the stored brand's pictures is shown.
class BrandSpriteController {
public:
    /// Marks a sprite of a brand's picture, as against the caller's default.
    static constexpr int kBrandPictureTag = 11022;

    BrandSpriteController() = delete;

    /// The photos of that kind that count now, from file name to type; nothing when there are none.
    static std::optional<Dictionary> getBrandFilesName(SpriteTypeEnum type);

    /// The child photo whose turn it is, or else the logo, or null. Without a brand, the default picture.
    static Ref<Sprite> getBrandFileName(const std::string& defaultName, SpriteTypeEnum type);

    /// -1 when the text is not there.
    static int indexOfStringInArray(const std::vector<std::string>* array, const std::string& text);
};

}  // namespace nimbero
