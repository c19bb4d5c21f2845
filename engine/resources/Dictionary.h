#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

struct Value;

/// A property list's dictionary. Keys are texts and keep the order in which they were first set.
class Dictionary {
public:
    struct Entry;

    const Value* find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }

    // Empty where the key is absent or holds something else.
    const std::string& text(std::string_view key) const;
    const Dictionary& dictionary(std::string_view key) const;

    void set(std::string_view key, Value value);
    /// Adds a key that is known to be new, without searching for it.
    void append(std::string key, Value value);

    std::vector<std::string> keys() const;
    std::size_t size() const;
    bool empty() const;
    const Entry* begin() const;
    const Entry* end() const;

    bool operator==(const Dictionary& other) const;

private:
    std::vector<Entry> entries_;
};

struct Value : std::variant<std::string, bool, std::int64_t, double, Dictionary, std::vector<Value>> {
    using variant::variant;

    /// The content if it is a `T`, else null.
    template <class T>
    const T* as() const {
        return std::get_if<T>(this);
    }

    // Empty where the value is something else.
    const std::string& text() const;
    const Dictionary& dictionary() const;
};

struct Dictionary::Entry {
    std::string key;
    Value value;

    bool operator==(const Entry&) const = default;
};

}  // namespace engine
