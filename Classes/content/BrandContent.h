#pragma once

#include "Classes/frame/Prelude.h"

/// The stored brand: one content file, and the photo files that it lists, in the writable directory.
/// The presence of the content file is what makes the game a branded edition.
namespace nimbero::BrandContent {

std::string path();
bool exists();
/// Empty without a readable content file.
Dictionary load();
/// A list of the brand's, such as the content file: empty when there is none, or when it is damaged and so names
/// nothing; nothing when it could not be read, since it may still name files.
std::optional<Dictionary> readList(const std::string& path);

const std::string& brandKeyOf(const Dictionary& content);
/// Whether the stored brand is an older version than the one of `updateTime`; not when it cannot be read.
bool isOlderThan(const std::string& updateTime);

/// Whether a name from the server may be used for a file: a plain name, and none that the game uses itself.
bool isAcceptableName(std::string_view name);

/// The path of every listed photo whose name is acceptable, each once, in the order of the list.
std::vector<std::string> photoPathsOf(const Dictionary& content);

/// Stores a file under a name from the server, whole or not at all; a refused name cannot be written.
bool writeFile(const std::string& name, std::string_view bytes);
/// Removes a file under a name from the server, if the name is acceptable.
void removeFile(const std::string& name);

/// Removes every file that it can of these, and gives whether none is left.
bool removeFiles(const std::vector<std::string>& paths);
/// Removes the listed photos and then the content file, and gives whether none of them is left. First the content
/// file is made to name no brand, so that a brand partly removed is never taken for a whole one.
bool remove();
/// Whether a removal has begun: the content file was read whole and names no brand.
bool isBeingRemoved();

}  // namespace nimbero::BrandContent
