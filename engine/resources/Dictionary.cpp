/*
 * Stores keys and values in a vector in the order they were added and finds them by linear search.
 * The typed readers pass what they find through `orEmpty`, so a missing key and a value of another
 * type both read as empty.
 */
#include "engine/resources/Dictionary.h"

#include <algorithm>

namespace engine {
namespace {

template <class T>
const T& orEmpty(const Value* value) {
    // One shared object per type, static so that the returned reference stays valid after the
    // call.
    static const T kEmpty;
    const T* content = value ? value->as<T>() : nullptr;
    return content ? *content : kEmpty;
}

}  // namespace

const std::string& Value::text() const {
    return orEmpty<std::string>(this);
}

const Dictionary& Value::dictionary() const {
    return orEmpty<Dictionary>(this);
}

const Value* Dictionary::find(std::string_view key) const {
    const auto entry = std::ranges::find(entries_, key, &Entry::key);
    // The pointer leads into the vector, so adding an entry may invalidate it.
    return entry == entries_.end() ? nullptr : &entry->value;
}

const std::string& Dictionary::text(std::string_view key) const {
    return orEmpty<std::string>(find(key));
}

const Dictionary& Dictionary::dictionary(std::string_view key) const {
    return orEmpty<Dictionary>(find(key));
}

void Dictionary::set(std::string_view key, Value value) {
    const auto entry = std::ranges::find(entries_, key, &Entry::key);
    if (entry == entries_.end()) {
        append(std::string(key), std::move(value));
    } else {
        // The entry keeps its place: setting a, b and then a again leaves the order a, b.
        entry->value = std::move(value);
    }
}

void Dictionary::append(std::string key, Value value) {
    entries_.push_back({std::move(key), std::move(value)});
}

std::vector<std::string> Dictionary::keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const Entry& entry : entries_) keys.push_back(entry.key);
    return keys;
}

std::size_t Dictionary::size() const {
    return entries_.size();
}

bool Dictionary::empty() const {
    return entries_.empty();
}

const Dictionary::Entry* Dictionary::begin() const {
    return entries_.data();
}

const Dictionary::Entry* Dictionary::end() const {
    return entries_.data() + entries_.size();
}

bool Dictionary::operator==(const Dictionary& other) const {
    // Order counts, so the same pairs in another order are unequal.
    return entries_ == other.entries_;
}

}  // namespace engine
