#include "engine/resources/Settings.h"

namespace engine {

Settings::Settings(Files& files)
    : files_(files),
      path_(files.writablePath("settings.plist")),
      values_(files.readForUpdate(path_).value_or(Dictionary())) {}

void Settings::set(std::string_view key, Value value) {
    const Value* stored = values_.find(key);
    if (stored && *stored == value) return;
    values_.set(key, std::move(value));
    changed_ = true;
}

bool Settings::flush() {
    if (changed_) changed_ = !files_.writeDictionary(path_, values_);
    return !changed_;
}

}  // namespace engine
