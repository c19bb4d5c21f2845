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

struct Lists {
    Dictionary backedUp;
    Dictionary stored;

    bool nameOneBrand() const { return BrandContent::brandKeyOf(backedUp) == BrandContent::brandKeyOf(stored); }
};

/// The set's list and the content file, when a set exists and both could be read.
std::optional<Lists> readLists() {
    if (!BrandBackup::exists()) return std::nullopt;
    std::optional<Dictionary> backedUp = BrandContent::readList(copyOf(BrandContent::path()));
    std::optional<Dictionary> stored = BrandContent::readList(BrandContent::path());
    if (!backedUp || !stored) return std::nullopt;
    return Lists{std::move(*backedUp), std::move(*stored)};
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
    return lists && !lists->nameOneBrand();
}

void BrandBackup::create() {
    remove();
    const std::optional<Dictionary> stored = BrandContent::readList(BrandContent::path());
    if (!stored) return;
    const std::vector<std::string> photos = BrandContent::photoPathsOf(*stored);
    for (const std::string& photo : photos) backUp(photo);
    // Copies without their list would be named by nothing.
    if (!backUp(BrandContent::path())) BrandContent::removeFiles(copiesOf(photos));
}

void BrandBackup::restore() {
    const std::optional<Lists> lists = readLists();
    if (!lists || !lists->nameOneBrand()) return;
    // Whoever puts the older version back wants no more of the update, and a later start must not fetch it over the
    // photos that are already back.
    stored::updateBrandContent.set(false);
    if (!settings().flush()) return;
    bool allBack = true;
    for (const std::string& photo : BrandContent::photoPathsOf(lists->backedUp)) {
        if (files().exists(copyOf(photo)) && !files().rename(copyOf(photo), photo)) allBack = false;
        textures().remove(photo);
    }
    if (allBack) files().rename(copyOf(BrandContent::path()), BrandContent::path());
}

bool BrandBackup::remove() {
    if (!exists()) return true;
    const std::optional<Lists> lists = readLists();
    if (!lists) return false;

    // The photos that only the older version lists go with its set.
    const std::vector<std::string> backedUp = BrandContent::photoPathsOf(lists->backedUp);
    const std::vector<std::string> kept = BrandContent::photoPathsOf(lists->stored);
    std::vector<std::string> named = copiesOf(backedUp);
    std::ranges::copy_if(backedUp, std::back_inserter(named),
                         [&](const std::string& photo) { return std::ranges::count(kept, photo) == 0; });
    return BrandContent::removeFiles(named) && files().remove(copyOf(BrandContent::path()));
}

void BrandBackup::removeAfterUpdate() {
    if (remove()) stored::updateBrandContent.set(false);
}

}  // namespace nimbero
