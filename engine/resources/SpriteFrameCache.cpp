/*
 * Builds named frames from a sheet's list and texture, and shares them with whoever asks. A
 * sheet's names are remembered apart from its frames, so addSheet can tell whether any have been
 * dropped since. Removing frames therefore makes the next addSheet read the files again.
 */
#include "engine/resources/SpriteFrameCache.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

SpriteFrame frameOf(const Dictionary& entry, const Ref<Texture>& texture) {
    const auto number = [&](const char* key) {
        const Value* value = entry.find(key);
        const std::int64_t* whole = value ? value->as<std::int64_t>() : nullptr;
        return whole ? static_cast<float>(*whole) : 0;
    };
    const Rect source{{number("x"), number("y")}, {number("width"), number("height")}};
    const Size size{number("fullWidth"), number("fullHeight")};
    // The list measures from the top, the frame from the bottom: with a full height of 100, a top
    // of 10 and a source height of 60, the lower edge is at 30.
    return {texture, source, {number("left"), size.height - number("top") - source.size.height}, size};
}

}  // namespace

void SpriteFrameCache::addSheet(const std::string& sheet) {
    std::vector<std::string>& names = namesBySheet_[sheet];
    if (!names.empty() && std::ranges::all_of(names, [this](const std::string& name) { return contains(name); })) {
        return;
    }

    const Dictionary list = files_.readDictionary(sheet + ".plist");
    const Ref<Texture> texture = textures_.load(sheet + ".png");
    if (!texture) return;

    names = list.dictionary("frames").keys();
    for (const auto& [name, entry] : list.dictionary("frames")) {
        // A frame still held keeps its object, so existing users and new ones share it.
        frames_.try_emplace(name, std::make_shared<SpriteFrame>(frameOf(entry.dictionary(), texture)));
    }
}

void SpriteFrameCache::removeSheet(const std::string& sheet) {
    for (const std::string& name : namesBySheet_[sheet]) frames_.erase(name);
}

int SpriteFrameCache::frameCount(const std::string& sheet) {
    return static_cast<int>(files_.readDictionary(sheet + ".plist").dictionary("frames").size());
}

Ref<const SpriteFrame> SpriteFrameCache::get(const std::string& name) const {
    const auto frame = frames_.find(name);
    if (frame != frames_.end()) return frame->second;
    logFileError("find the frame", name, "no loaded sheet holds it");
    return nullptr;
}

void SpriteFrameCache::removeUnused() {
    // A count of one means that only this map refers to the frame.
    std::erase_if(frames_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
