/*
 * Reads the stored dictionary once, answers and changes it in memory, and writes all of it back on
 * flush.
 */
#include "engine/resources/Settings.h"

namespace engine {

Settings::Settings(Files& files) : files_(files), path_(files.writablePath("settings.plist")) {
    std::optional<Dictionary> stored = files.readForUpdate(path_);
    mayWrite_ = stored.has_value();
    if (stored) values_ = std::move(*stored);
}

void Settings::set(std::string_view key, Value value) {
    const Value* stored = values_.find(key);
    // Setting an equal value leaves the store unchanged, so the next flush has nothing to write.
    if (stored && *stored == value) return;
    values_.set(key, std::move(value));
    changed_ = true;
}

bool Settings::flush() {
    if (changed_ && mayWrite_) changed_ = !files_.writeDictionary(path_, values_);
    return !changed_;
}

}  // namespace engine
