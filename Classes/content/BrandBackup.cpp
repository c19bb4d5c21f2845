#include "Classes/content/BrandBackup.h"

#include "Classes/content/BrandContent.h"

namespace nimbero {
namespace {

std::string copyOf(const std::string& path) {
    return path + std::string(BrandBackup::kEnding);
}

void backUp(const std::string& path) {
    const std::optional<std::string> bytes = files().read(path);
    // A copy left over from an earlier set must not pass for one of this set.
    if (!bytes || !files().write(copyOf(path), *bytes)) files().remove(copyOf(path));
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

Dictionary BrandBackup::content() {
    return exists() ? files().readDictionary(copyOf(BrandContent::path())) : Dictionary();
}

void BrandBackup::create() {
    remove();
    for (const std::string& photo : BrandContent::photoPathsOf(BrandContent::load())) backUp(photo);
    backUp(BrandContent::path());
}

void BrandBackup::restore() {
    const std::optional<Lists> lists = readLists();
    if (!lists || !lists->nameOneBrand()) return;
    bool allBack = true;
    for (const std::string& photo : BrandContent::photoPathsOf(lists->backedUp)) {
        if (files().exists(copyOf(photo)) && !files().rename(copyOf(photo), photo)) allBack = false;
        textures().remove(photo);
    }
    if (allBack) files().rename(copyOf(BrandContent::path()), BrandContent::path());
}

bool BrandBackup::remove() {
    if (!exists()) return true;
    const std::vector<std::string> photos = BrandContent::photoPathsOf(content());
    if (!files().remove(copyOf(BrandContent::path()))) return false;
    for (const std::string& photo : photos) files().remove(copyOf(photo));
    return true;
}

}  // namespace nimbero
