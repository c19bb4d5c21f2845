#pragma once

#include <string>
#include <string_view>

#include "engine/resources/Dictionary.h"
#include "engine/resources/Files.h"

namespace engine {

/// The key-value store, kept in "settings.plist" in the writable directory.
class Settings {
public:
    explicit Settings(Files& files);

    /// `T` is bool, std::int64_t or std::string. A value of another type reads as the fallback.
    template <class T>
    T get(std::string_view key, T fallback) const {
        const Value* value = values_.find(key);
        const T* content = value ? value->as<T>() : nullptr;
        return content ? *content : fallback;
    }

    void set(std::string_view key, Value value);

    /// Writes the store if it has changed. After a failure the next flush tries again.
    bool flush();

private:
    Files& files_;
    std::string path_;
    Dictionary values_;
    bool changed_ = false;
    bool mayWrite_ = false;  ///< Not while a damaged file is in the way.
};

}  // namespace engine
