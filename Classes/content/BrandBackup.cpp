#include "Classes/content/BrandBackup.h"

#include "Classes/content/BrandContent.h"
#include "Classes/frame/Stored.h"

namespace nimbero {
namespace {

std::string copyOf(const std::string& path) {
    return path + std::string(BrandBackup::kEnding);
}

std::vector<std::string> copiesOf(const std::vector<std::string>& paths) {
    std::vector<std::string> copies;
    for (const std::string& path : paths) copies.push_back(copyOf(path));
    return copies;
}

bool backUp(const std::string& path) {
    const std::optional<std::string> bytes = files().read(path);
    if (bytes && files().write(copyOf(path), *bytes)) return true;
    // A copy left over from an earlier set must not pass for one of this set.
    files().remove(copyOf(path));
    return false;
}

/// The photos that `list` names and `other` does not.
std::vector<std::string> photosOnlyIn(const Dictionary& list, const Dictionary& other) {
    std::vector<std::string> photos = BrandContent::photoPathsOf(list);
    std::erase_if(photos, [kept = BrandContent::photoPathsOf(other)](const std::string& photo) {
        return std::ranges::count(kept, photo) > 0;
    });
    return photos;
}

struct Lists {
    Dictionary backedUp;
    Dictionary stored;

    bool nameOneBrand() const { return BrandContent::brandKeyOf(backedUp) == BrandContent::brandKeyOf(stored); }
};

/// The set's list and the content file, each empty when it is not there; nothing when either could not be read.
std::optional<Lists> readListsThatExist() {
    std::optional<Dictionary> backedUp = BrandContent::readList(copyOf(BrandContent::path()));
    std::optional<Dictionary> stored = BrandContent::readList(BrandContent::path());
    if (!backedUp || !stored) return std::nullopt;
    return Lists{std::move(*backedUp), std::move(*stored)};
}

/// The set's list and the content file, when a set exists and both could be read.
std::optional<Lists> readLists() {
    return BrandBackup::exists() ? readListsThatExist() : std::nullopt;
}

}  // namespace

bool BrandBackup::exists() {
    return files().exists(copyOf(BrandContent::path()));
}

bool BrandBackup::isOfStoredBrand() {
    const std::optional<Lists> lists = readLists();
    return lists && lists->nameOneBrand();
}

bool BrandBackup::mayBeReplaced() {
    if (!exists()) return true;
    const std::optional<Lists> lists = readLists();
    // A damaged content file names no brand, and the set may be all that is left of its own.
    return lists && !BrandContent::brandKeyOf(lists->stored).empty() && !lists->nameOneBrand();
}

void BrandBackup::create() {
    if (!remove()) return;
    const std::optional<Dictionary> stored = BrandContent::readList(BrandContent::path());
    if (!stored) return;
    const std::vector<std::string> photos = BrandContent::photoPathsOf(*stored);
    const auto copied = [](const std::string& photo) { return !files().exists(photo) || backUp(photo); };
    // A set without one of the photos it lists would put back a mixed brand, and copies without their list would be
    // named by nothing.
    if (!std::ranges::all_of(photos, copied) || !backUp(BrandContent::path())) {
        BrandContent::removeFiles(copiesOf(photos));
    }
}

void BrandBackup::restore() {
    const std::optional<Lists> lists = readLists();
    if (!lists || !lists->nameOneBrand()) return;
    // The photos that only the update brought go first, while the stored list still names them.
    if (!BrandContent::removeFiles(photosOnlyIn(lists->stored, lists->backedUp))) return;
    // The copies are put back by copying, so that the set stays whole until the older version is back: wherever this
    // is cut short, the set can still be put back, and an update fetched behind it. The update stays due. A listed
    // photo without a copy was not there when the set was made, and is not there afterwards either.
    const std::vector<std::string> photos = BrandContent::photoPathsOf(lists->backedUp);
    const auto putBack = [](const std::string& path) {
        if (!files().exists(copyOf(path))) return BrandContent::removeFiles({path});
        const std::optional<std::string> bytes = files().read(copyOf(path));
        textures().remove(path);
        return bytes && files().write(path, *bytes);
    };
    if (std::ranges::all_of(photos, putBack) && putBack(BrandContent::path())) remove();
}

bool BrandBackup::remove() {
    if (!exists()) return true;
    const std::optional<Lists> lists = readLists();
    if (!lists) return false;
    // A set that is partly gone must never pass for a whole one: first its list names no brand, but still its files.
    if (!BrandContent::brandKeyOf(lists->backedUp).empty()) {
        Dictionary disowned = lists->backedUp;
        disowned.set("ResponseBrandKey", std::string());
        if (!files().writeDictionary(copyOf(BrandContent::path()), disowned)) return false;
    }

    // The photos that only the older version lists go with its set.
    std::vector<std::string> named = copiesOf(BrandContent::photoPathsOf(lists->backedUp));
    std::ranges::copy(photosOnlyIn(lists->backedUp, lists->stored), std::back_inserter(named));
    return BrandContent::removeFiles(named) && BrandContent::removeFiles({copyOf(BrandContent::path())});
}

bool BrandBackup::removeStrayCopies() {
    const std::optional<Lists> lists = readListsThatExist();
    if (!lists) return false;
    std::vector<std::string> strays = copiesOf(photosOnlyIn(lists->stored, lists->backedUp));
    if (!exists()) strays.push_back(copyOf(BrandContent::path()));
    return BrandContent::removeFiles(strays);
}

bool BrandBackup::makeWayFor(const Dictionary& next) {
    const std::optional<Lists> lists = readListsThatExist();
    if (!lists) return false;
    std::vector<std::string> unnamed = photosOnlyIn(lists->stored, next);
    std::erase_if(unnamed, [kept = BrandContent::photoPathsOf(lists->backedUp)](const std::string& photo) {
        return std::ranges::count(kept, photo) > 0;
    });
    return BrandContent::removeFiles(unnamed);
}

void BrandBackup::removeAfterUpdate() {
    if (remove()) stored::updateBrandContent.set(false);
}

}  // namespace nimbero
