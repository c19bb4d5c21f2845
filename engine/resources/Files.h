#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/platform/Disk.h"
#include "engine/resources/Dictionary.h"

namespace engine {

/// Finds the assets and guards the writable directory. Every failure is logged with its path and reason.
class Files {
public:
    // The endings of the files that this class makes for itself.
    static constexpr std::string_view kTemporaryEnding = ".tmp";
    static constexpr std::string_view kSetAsideEnding = ".damaged";

    /// Both folders are absolute and end in a slash.
    Files(Disk& disk, std::string assetFolder, std::string writableFolder);

    /// The folders that are searched, in this order, before the asset root.
    void setLookupOrder(std::vector<std::string> folders);

    /// The full path of an asset, or where it would lie in the asset root. An absolute path stays as it is.
    std::string resolve(const std::string& name);

    bool isAsset(const std::string& path) const { return path.starts_with(assetFolder_); }
    std::string writablePath(std::string_view name) const { return writableFolder_ + std::string(name); }

    bool exists(const std::string& name) { return !name.empty() && disk_.exists(resolve(name)); }
    std::optional<std::string> read(const std::string& name);

    /// Empty when the list is missing or damaged.
    Dictionary readDictionary(const std::string& name);

    /// Reads a list that will be written back: empty if there is none yet, or once a damaged one has been set
    /// aside. Gives nothing when the file could not be read, or a damaged one is still in its place; either must then
    /// be left alone.
    std::optional<Dictionary> readForUpdate(const std::string& path);

    /// Replaces a file whole or not at all.
    bool write(const std::string& path, std::string_view bytes);
    bool writeDictionary(const std::string& path, const Dictionary& root);

    bool rename(const std::string& from, const std::string& to);
    /// A file that is not there counts as removed.
    bool remove(const std::string& path);

private:
    std::optional<Dictionary> tryDictionary(const std::string& name);

    Disk& disk_;
    std::string assetFolder_;
    std::string writableFolder_;
    std::vector<std::string> lookupOrder_;
    std::unordered_map<std::string, std::string> resolved_;
};

}  // namespace engine
