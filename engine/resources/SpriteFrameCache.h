#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/graphics/SpriteFrame.h"
#include "engine/resources/Files.h"
#include "engine/resources/TextureCache.h"

namespace engine {

/// The frames of the sprite sheets, by name. Dropping one gives up only the cache's own reference.
///
/// A sheet is named without an ending: it is the list `sheet`.plist with the texture `sheet`.png.
class SpriteFrameCache {
public:
    SpriteFrameCache(Files& files, TextureCache& textures) : files_(files), textures_(textures) {}

    /// Adds the frames that the cache does not hold; reads nothing when it holds them all.
    void addSheet(const std::string& sheet);
    void removeSheet(const std::string& sheet);
    /// The number of entries in the sheet's list.
    int frameCount(const std::string& sheet);

    bool contains(const std::string& name) const { return frames_.contains(name); }
    /// Null, and logged, when the cache does not hold it.
    Ref<const SpriteFrame> get(const std::string& name) const;

    void removeUnused();
    void removeAll() { frames_.clear(); }

private:
    Files& files_;
    TextureCache& textures_;
    std::unordered_map<std::string, Ref<const SpriteFrame>> frames_;
    std::unordered_map<std::string, std::vector<std::string>> namesBySheet_;
};

}  // namespace engine
