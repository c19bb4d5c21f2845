/*
 * Turns asset names into paths, reads bytes and property lists from the disk, and replaces files
 * by way of a temporary one. Reads go through `resolve`, which remembers its answers until the
 * lookup order changes. Results from the disk and the parser pass through `succeeded`, which logs
 * a failure and leaves callers a plain yes or no.
 */
#include "engine/resources/Files.h"

#include "engine/core/Log.h"
#include "engine/resources/PropertyList.h"

namespace engine {
namespace {

template <class T>
bool succeeded(const Result<T>& result, const char* verb, const std::string& path) {
    if (!result) logFileError(verb, path, result.reason());
    return static_cast<bool>(result);
}

}  // namespace

Files::Files(Disk& disk, std::string assetFolder, std::string writableFolder)
    : disk_(disk), assetFolder_(std::move(assetFolder)), writableFolder_(std::move(writableFolder)) {}

void Files::setLookupOrder(std::vector<std::string> folders) {
    lookupOrder_ = std::move(folders);
    // Remembered paths were found under the old order.
    resolved_.clear();
}

std::string Files::resolve(const std::string& name) {
    if (name.starts_with('/')) return name;

    // The fallback to the asset root is remembered too, so a file added to a searched folder later
    // goes unnoticed until `setLookupOrder` is called.
    const auto [known, isNew] = resolved_.try_emplace(name);
    std::string& path = known->second;
    if (!isNew) return path;

    for (const std::string& folder : lookupOrder_) {
        // Root "/a/", folder "hd" and name "x.png" give "/a/hd/x.png". The path is built inside
        // the map's entry, and the final fallback overwrites the last failed try.
        path.assign(assetFolder_).append(folder).append("/").append(name);
        if (disk_.exists(path)) return path;
    }
    return path = assetFolder_ + name;
}

std::optional<std::string> Files::read(const std::string& name) {
    const std::string path = resolve(name);
    Result<std::string> bytes = disk_.read(path);
    if (!succeeded(bytes, "read", path)) return std::nullopt;
    return std::move(*bytes);
}

std::optional<Dictionary> Files::tryDictionary(const std::string& name) {
    const std::optional<std::string> xml = read(name);
    if (!xml) return std::nullopt;
    Result<Dictionary> root = parsePropertyList(*xml);
    if (!succeeded(root, "read", resolve(name))) return std::nullopt;
    return std::move(*root);
}

Dictionary Files::readDictionary(const std::string& name) {
    return tryDictionary(name).value_or(Dictionary());
}

// The path should be absolute: `exists` and `read` resolve it, but `rename` takes it as it stands.
std::optional<Dictionary> Files::readForUpdate(const std::string& path) {
    if (!exists(path)) return Dictionary();
    // A file that could not be read may be whole; only one that was read and does not parse is damaged.
    const std::optional<std::string> xml = read(path);
    if (!xml) return std::nullopt;
    if (Result<Dictionary> root = parsePropertyList(*xml); succeeded(root, "read", path)) return std::move(*root);

    // The first free number is taken, so earlier copies survive: beside "save.1.damaged" the next
    // becomes "save.2.damaged".
    for (int number = 1;; ++number) {
        const std::string aside = path + "." + std::to_string(number).append(kSetAsideEnding);
        if (exists(aside)) continue;
        if (!rename(path, aside)) return std::nullopt;
        logError("Kept the damaged file as " + aside);
        return Dictionary();
    }
}

bool Files::write(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + std::string(kTemporaryEnding);
    // The bytes are synced before the rename, so the final name does not come to stand for
    // contents that have yet to reach the disk. The first failure skips the remaining steps and
    // leaves the old file in place.
    const bool written = succeeded(disk_.write(temporary, bytes), "write", path) &&
                         succeeded(disk_.sync(temporary), "write", path) && rename(temporary, path);
    if (!written) remove(temporary);
    return written;
}

bool Files::writeDictionary(const std::string& path, const Dictionary& root) {
    return write(path, writePropertyList(root));
}

bool Files::rename(const std::string& from, const std::string& to) {
    if (!succeeded(disk_.rename(from, to), "write", to)) return false;
    // The new name is in place whatever comes of this; only its surviving a power cut is in doubt.
    succeeded(disk_.sync(writableFolder_), "sync", writableFolder_);
    return true;
}

bool Files::remove(const std::string& path) {
    return !exists(path) || succeeded(disk_.remove(path), "remove", path);
}

}  // namespace engine
