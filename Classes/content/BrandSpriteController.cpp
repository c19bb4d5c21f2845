/*
 * Picks the picture to show for the stored brand. Both public lookups load the content file and
 * filter its photos through photosThatCount(), by type, name, presence on disk and, for some
 * children, dates. The child on show and the end of its turn are kept in the stored settings, so
 * the choice outlasts a single call. Once a content file exists, the caller's default picture is
 * no longer used.
 */
#include "Classes/content/BrandSpriteController.h"

#include "Classes/content/BrandContent.h"
#include "Classes/frame/Screen.h"
#include "Classes/frame/Stored.h"

namespace nimbero {
namespace {

constexpr int kSecondsPerPhoto = 900;
constexpr const char* kChildType = "child";
constexpr const char* kCorporateType = "CorpPhoto";
constexpr const char* kLogoType = "logo";

/// The names of the stored photos of one type. A corporate brand shows a child only within the photo's dates. A photo
/// that did not arrive is passed over, so that the logo stands in for a child whose photo is missing.
std::vector<std::string> photosThatCount(const Dictionary& content, const std::string& type, std::int64_t now) {
    // Brand type "1" shows its children whatever their dates.
    const bool dated = type == kChildType && content.text("ResponseBrandType") != "1";
    std::vector<std::string> names;
    for (const auto& [key, value] : content.dictionary("Photos")) {
        const Dictionary& photo = value.dictionary();
        const std::string& name = photo.text("Name");
        if (photo.text("Type") != type || !BrandContent::isAcceptableName(name)) continue;
        if (!files().exists(files().writablePath(name))) continue;
        // Both bounds are exclusive: with dates 100 and 200, a photo counts from 101 to 199.
        if (dated && (now <= parseInt64(photo.text("StartDate")) || now >= parseInt64(photo.text("EndDate")))) continue;
        names.push_back(name);
    }
    return names;
}

// The list must not be empty, since front() is taken from it; getBrandFileName() checks that
// first.
std::string chooseChildPhoto(std::vector<std::string> names, std::int64_t now) {
    std::string chosen = stored::photoKey.get();
    const std::int64_t expiry = parseInt64(stored::photoExpiry.get());
    // A photo chosen earlier whose file has gone since is chosen afresh.
    const bool gone = !chosen.empty() && !files().exists(files().writablePath(chosen));
    // With nothing to rotate from, the first listed photo starts a new turn. A lone photo also
    // comes this way, so the last branch but one always has two names or more.
    if (names.size() == 1 || chosen.empty() || gone || expiry == 0) {
        chosen = names.front();
    } else if (now > expiry) {
        // The photo on show is taken out before the draw, so that another entry gets the turn; at
        // least one name is left to draw from.
        const int shown = BrandSpriteController::indexOfStringInArray(&names, chosen);
        if (shown >= 0) names.erase(names.begin() + shown);
        chosen = randomPick(names);
    } else {
        // Within its turn the photo is returned without a store, so asking again does not lengthen
        // the turn.
        return chosen;
    }
    stored::photoKey.set(chosen);
    // A photo chosen at 1000 gets the expiry 1900: it is still kept at 1900 and changed from 1901
    // on. Near the largest value the sum stays at the limit instead of overflowing.
    stored::photoExpiry.store(std::to_string(saturatingAdd(now, kSecondsPerPhoto)));
    return chosen;
}

Ref<Sprite> brandPicture(const std::string& name) {
    const Ref<Sprite> sprite =
        BrandContent::isAcceptableName(name) ? Sprite::tryFile(files().writablePath(name)) : nullptr;
    return sprite ? tagged(sprite, BrandSpriteController::kBrandPictureTag) : nullptr;
}

}  // namespace

std::optional<Dictionary> BrandSpriteController::getBrandFilesName(SpriteTypeEnum type) {
    if (type != SpriteTypeEnum::ChildPhoto && type != SpriteTypeEnum::CorporatePhotos) return std::nullopt;
    const std::string wanted = type == SpriteTypeEnum::ChildPhoto ? kChildType : kCorporateType;

    Dictionary photos;
    for (const std::string& name : photosThatCount(BrandContent::load(), wanted, secondsSince1970())) {
        // The name is the key, so a file listed twice appears once.
        photos.set(name, wanted);
    }
    return photos.empty() ? std::nullopt : std::optional(photos);
}

Ref<Sprite> BrandSpriteController::getBrandFileName(const std::string& defaultName, SpriteTypeEnum type) {
    if (!BrandContent::exists()) return defaultName.empty() ? nullptr : Sprite::tryFile(defaultName);

    const std::int64_t now = secondsSince1970();
    const Dictionary content = BrandContent::load();
    const std::vector<std::string> children = photosThatCount(content, kChildType, now);
    // If the chosen child cannot be loaded as a sprite, the result is null; the logo stands in
    // only when no child counts.
    if (type == SpriteTypeEnum::ChildPhoto && !children.empty()) return brandPicture(chooseChildPhoto(children, now));

    const std::vector<std::string> logos = photosThatCount(content, kLogoType, now);
    // Of several logos, the last one listed is shown.
    return logos.empty() ? nullptr : brandPicture(logos.back());
}

int BrandSpriteController::indexOfStringInArray(const std::vector<std::string>* array, const std::string& text) {
    if (!array) return -1;
    const auto found = std::ranges::find(*array, text);
    return found == array->end() ? -1 : static_cast<int>(found - array->begin());
}

}  // namespace nimbero
