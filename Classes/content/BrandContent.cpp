/*
 * Keeps the stored brand as one property list and the photo files that it names. Decisions about
 * the stored files go through readList(), which tells a list that could not be read from one that
 * is absent. A photo's name must pass isAcceptableName() before its file is written or removed. An
 * empty brand key in a list that is not empty marks a removal under way: remove() writes that
 * mark, and isBeingRemoved() looks for it.
 */
#include "Classes/content/BrandContent.h"

#include <cctype>

#include "Classes/content/BrandBackup.h"
#include "engine/resources/PropertyList.h"

namespace nimbero {
namespace {

// Some file systems do not tell capitals from small letters.
bool endsLike(std::string_view name, std::string_view ending) {
    // The bytes are taken as unsigned char because std::tolower is undefined for most negative
    // values, which a plain char may hold.
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    // std::equal is given no end for the name, so the length test has to come first, or a short
    // name would be read past its start.
    return name.size() >= ending.size() && std::equal(ending.rbegin(), ending.rend(), name.rbegin(), sameLetter);
}

}  // namespace

std::string BrandContent::path() {
    return files().writablePath("BrandVersionInfo.plist");
}

bool BrandContent::exists() {
    return files().exists(path());
}

Dictionary BrandContent::load() {
    return exists() ? files().readDictionary(path()) : Dictionary();
}

std::optional<Dictionary> BrandContent::readList(const std::string& path) {
    if (!files().exists(path)) return Dictionary();
    const std::optional<std::string> xml = files().read(path);
    if (!xml) return std::nullopt;
    Result<Dictionary> list = parsePropertyList(*xml);
    if (!list) {
        logFileError("read", path, list.reason());
        return Dictionary();
    }
    return std::move(*list);
}

const std::string& BrandContent::brandKeyOf(const Dictionary& content) {
    return content.text("ResponseBrandKey");
}

bool BrandContent::isOlderThan(const std::string& updateTime) {
    const std::optional<Dictionary> content = readList(path());
    // An equal time is not older, so the same version does not count as an update.
    return content && !brandKeyOf(*content).empty() &&
           parseDouble(content->text("UpdateDate")) < parseDouble(updateTime);
}

bool BrandContent::isAcceptableName(std::string_view name) {
    using namespace std::string_view_literals;
    constexpr std::array kOwnEndings{".plist"sv, BrandBackup::kEnding, Files::kTemporaryEnding, Files::kSetAsideEnding};

    // The sv literal keeps its embedded NUL, which would otherwise end the set of forbidden
    // characters early.
    const bool plain =
        !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
    // Case is ignored here, so "a.PLIST" is refused just like "a.plist".
    return plain &&
           std::ranges::none_of(kOwnEndings, [name](std::string_view ending) { return endsLike(name, ending); });
}

std::vector<std::string> BrandContent::photoPathsOf(const Dictionary& content) {
    std::vector<std::string> paths;
    for (const auto& [key, photo] : content.dictionary("Photos")) {
        const std::string& name = photo.dictionary().text("Name");
        std::string path = files().writablePath(name);
        if (isAcceptableName(name) && std::ranges::count(paths, path) == 0) paths.push_back(std::move(path));
    }
    return paths;
}

bool BrandContent::writeFile(const std::string& name, std::string_view bytes) {
    if (!isAcceptableName(name)) {
        logFileError("write", name, "the name is not allowed");
        return false;
    }
    const std::string path = files().writablePath(name);
    // The texture held for this path goes first, since it would still show the old picture.
    textures().remove(path);
    return files().write(path, bytes);
}

void BrandContent::removeFile(const std::string& name) {
    if (isAcceptableName(name)) removeFiles({files().writablePath(name)});
}

bool BrandContent::removeFiles(const std::vector<std::string>& paths) {
    bool removed = true;
    // The earlier result is tested last, so a failure at one path does not keep the later paths
    // from being tried.
    for (const std::string& path : paths) {
        // Half of a write that was cut short is the brand's too.
        removed = files().remove(path + std::string(Files::kTemporaryEnding)) && files().remove(path) && removed;
        textures().remove(path);
    }
    return removed;
}

bool BrandContent::remove() {
    const std::optional<Dictionary> content = readList(path());
    // Without the list the photos' names are unknown, so nothing is touched.
    if (!content) return false;
    // A removal that is taken up again finds the key already empty and goes straight to the files.
    if (!brandKeyOf(*content).empty()) {
        Dictionary disowned = *content;
        disowned.set("ResponseBrandKey", std::string());
        if (!files().writeDictionary(path(), disowned)) return false;
    }
    // The content file goes last and only once the photos are gone, because it alone still names
    // those that are left.
    return removeFiles(photoPathsOf(*content)) && removeFiles({path()});
}

bool BrandContent::isBeingRemoved() {
    const std::optional<Dictionary> content = readList(path());
    // A damaged file is read as an empty list, which is not one being removed.
    return content && !content->empty() && brandKeyOf(*content).empty();
}

}  // namespace nimbero
