/*
 * Converts between property list XML and `Dictionary`, using pugixml. For reading, `readValue`
 * picks a conversion by element name and recurses through `readDictionary` and `readArray`; the
 * first failure is passed up and ends the whole parse. For writing, `std::visit` sends each value
 * to the `Writer` overload for its type, which appends elements below its `parent`.
 */
#include "engine/resources/PropertyList.h"

#include <array>
#include <charconv>
#include <pugixml.hpp>
#include <sstream>
#include <unordered_set>

#include "engine/core/Text.h"

namespace engine {
namespace {

// Bounds the recursion, and so the stack, on deeply nested input. The root dictionary is depth 0
// and its values depth 1; a value at depth 33 is refused.
constexpr int kDeepestNesting = 32;

// Line ends and blank texts are data, so they are kept as they stand.
constexpr unsigned kParseOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_ws_pcdata_single;

// Text between elements is left out, so keys and values can be paired by position alone.
std::vector<pugi::xml_node> elementsOf(pugi::xml_node parent) {
    std::vector<pugi::xml_node> elements;
    for (const pugi::xml_node child : parent) {
        if (child.type() == pugi::node_element) elements.push_back(child);
    }
    return elements;
}

Result<Value> readValue(pugi::xml_node element, int depth);

Result<Value> readDictionary(pugi::xml_node parent, int depth) {
    const std::vector<pugi::xml_node> elements = elementsOf(parent);
    Dictionary dictionary;
    // The views point at text owned by the pugixml document, which outlives this call.
    std::unordered_set<std::string_view> seen;
    for (std::size_t i = 0; i < elements.size(); i += 2) {
        // The second test catches a last key without a value: of three elements, i = 2 is the last
        // and i + 1 equals the count.
        if (std::string_view(elements[i].name()) != "key" || i + 1 == elements.size()) {
            return Failure{"keys and values do not alternate"};
        }
        Result<Value> value = readValue(elements[i + 1], depth + 1);
        if (!value) return value;

        const char* key = elements[i].child_value();
        // Only a repeated key pays for the search in `set`; it takes the later value but keeps its
        // first place.
        if (seen.insert(key).second) {
            dictionary.append(key, std::move(*value));
        } else {
            dictionary.set(key, std::move(*value));
        }
    }
    return Value(std::move(dictionary));
}

Result<Value> readArray(pugi::xml_node parent, int depth) {
    std::vector<Value> array;
    for (const pugi::xml_node element : elementsOf(parent)) {
        Result<Value> value = readValue(element, depth + 1);
        if (!value) return value;
        array.push_back(std::move(*value));
    }
    return Value(std::move(array));
}

Result<Value> readValue(pugi::xml_node element, int depth) {
    if (depth > kDeepestNesting) return Failure{"nested too deeply"};

    const std::string kind = element.name();
    // Dates and data are kept as plain text, so writing them back gives `string` elements.
    if (kind == "string" || kind == "date" || kind == "data") return Value(std::string(element.child_value()));
    if (kind == "true" || kind == "false") return Value(kind == "true");
    if (kind == "integer") return Value(parseInt64(element.child_value()));
    if (kind == "real") return Value(parseDouble(element.child_value()));
    if (kind == "dict") return readDictionary(element, depth);
    if (kind == "array") return readArray(element, depth);
    return Failure{"unknown element <" + kind + ">"};
}

struct Writer {
    pugi::xml_node parent;

    void element(const char* kind, const std::string& text) { parent.append_child(kind).text() = text.c_str(); }

    void operator()(const std::string& text) { element("string", text); }
    void operator()(bool flag) { parent.append_child(flag ? "true" : "false"); }
    void operator()(std::int64_t number) { element("integer", std::to_string(number)); }

    void operator()(double number) {
        std::array<char, 32> figures{};
        // Without a precision, `to_chars` gives the shortest figures that read back as the same
        // double, whatever the locale, and 32 characters are enough for any of them. It writes no
        // terminator, so `ptr` marks the end.
        element("real", {figures.data(), std::to_chars(figures.begin(), figures.end(), number).ptr});
    }

    void operator()(const Dictionary& dictionary) {
        // The children get a writer of their own, so this one's `parent` stays put and the next
        // sibling lands beside this element.
        Writer inner{parent.append_child("dict")};
        for (const auto& [key, value] : dictionary) {
            inner.element("key", key);
            std::visit(inner, value);
        }
    }

    void operator()(const std::vector<Value>& array) {
        Writer inner{parent.append_child("array")};
        for (const Value& value : array) std::visit(inner, value);
    }
};

}  // namespace

Result<Dictionary> parsePropertyList(std::string_view xml) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size(), kParseOptions);
    if (!parsed) return Failure{parsed.description()};

    const pugi::xml_node root = document.child("plist").child("dict");
    if (!root) return Failure{"not a property list with a dictionary at its root"};

    Result<Value> value = readDictionary(root, 0);
    if (!value) return value.failure();
    // On success `readDictionary` returns a value holding a `Dictionary`, so this `get` does not
    // throw.
    return std::get<Dictionary>(std::move(*value));
}

std::string writePropertyList(const Dictionary& root) {
    pugi::xml_document document;
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    Writer{plist}(root);

    std::ostringstream xml;
    // Written by hand because pugixml's default declaration names no encoding;
    // `format_no_declaration` prevents a second one.
    xml << R"(<?xml version="1.0" encoding="UTF-8"?>)" << '\n';
    document.save(xml, "\t", pugi::format_indent | pugi::format_no_declaration);
    return xml.str();
}

}  // namespace engine
