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

Dictionary backedUpContent() {
    return files().readDictionary(copyOf(BrandContent::path()));
}

}  // namespace

bool BrandBackup::exists() {
    return files().exists(copyOf(BrandContent::path()));
}

bool BrandBackup::isOfStoredBrand() {
    return exists() && BrandContent::brandKeyOf(backedUpContent()) == BrandContent::brandKeyOf(BrandContent::load());
}

void BrandBackup::create() {
    for (const std::string& photo : BrandContent::photoPathsOf(BrandContent::load())) backUp(photo);
    backUp(BrandContent::path());
}

void BrandBackup::restore() {
    if (!exists()) return;
    bool allBack = true;
    for (const std::string& photo : BrandContent::photoPathsOf(backedUpContent())) {
        if (files().exists(copyOf(photo)) && !files().rename(copyOf(photo), photo)) allBack = false;
        textures().remove(photo);
    }
    if (allBack) files().rename(copyOf(BrandContent::path()), BrandContent::path());
}

void BrandBackup::remove() {
    if (!exists()) return;
    const std::vector<std::string> photos = BrandContent::photoPathsOf(backedUpContent());
    if (!files().remove(copyOf(BrandContent::path()))) return;
    for (const std::string& photo : photos) files().remove(copyOf(photo));
}

}  // namespace nimbero
