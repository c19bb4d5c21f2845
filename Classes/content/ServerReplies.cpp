/*
 * Turns replies of the content server into dictionaries. Both kinds of reply go through parseJson
 * and are checked for their outer JSON type before a member is looked up. A brand version is
 * copied member by member under the names of the content file, and its photo list, a text with a
 * format of its own, is split by takeUntil. Advertisements are read one object at a time by
 * readAd, which fills the entries and the picture places of one shared CustomAds.
 */
#include "Classes/content/ServerReplies.h"

#include <rapidjson/document.h>

#include "Classes/content/BrandContent.h"
#include "Classes/frame/NativeInterface.h"

namespace nimbero {
namespace {

// Pairs a member's name in the reply with its key in the content file. With one name given, both
// are the same: {"Title"} is stored as "Title", while {"Ads", "Adress"} reads "Ads" and stores
// "Adress".
struct Member {
    const char* inReply;
    const char* inFile = inReply;
};

constexpr std::array<Member, 16> kBrandMembers{{
    {"ResponseBrandKey"},
    {"ResponseBrandType"},
    {"CreateDate"},
    {"ExpireDate", "UpdateTime"},
    {"Website"},
    {"Phone1"},
    {"Phone2"},
    {"Phone3"},
    {"Ads", "Adress"},
    {"Text"},
    {"YourWish"},
    {"Sign"},
    {"Title"},
    {"NameChilcare"},
    {"ErrorText"},
    {"UpdateDate"},
}};

/// Room for a thousand photos; what is read from it is worked through within a frame.
constexpr std::size_t kLongestBrandVersion = 128'000;
constexpr std::size_t kBytesBeforeAdList = 3;

// Parsed without recursion, so that no depth of nesting can overflow the stack.
rapidjson::Document parseJson(const std::string& text) {
    rapidjson::Document document;
    // Parsing from c_str() ends at the first zero byte, so whatever follows one in the reply is
    // not seen.
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str());
    return document;
}

// Values that are no JSON string, numbers included, count as empty text. The explicit length keeps
// zero bytes inside the string.
std::string textOf(const rapidjson::Value& value) {
    return value.IsString() ? std::string(value.GetString(), value.GetStringLength()) : "";
}

// FindMember needs an object, so callers check IsObject first. A missing member reads like an
// empty one.
std::string memberText(const rapidjson::Value& object, const char* name) {
    const auto member = object.FindMember(name);
    return member == object.MemberEnd() ? "" : textOf(member->value);
}

/// Takes the text up to the first `end` off the front, and that `end` with it.
std::string_view takeUntil(std::string_view& text, char end) {
    const std::string_view taken = text.substr(0, text.find(end));
    // Without `end` in the text, taken is the whole of it and size + 1 would reach past its end;
    // the minimum then leaves the text empty.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

// The first and last characters are dropped as the braces, without a look at what they are.
// "{Name:a.jpg,Type:child}" gives Name = "a.jpg" and Type = "child".
Dictionary parsePhotoEntry(std::string_view entry) {
    Dictionary photo;
    // An entry of no characters, as between two '@' in a row, would make substr(1) throw.
    if (entry.size() < 2) return photo;
    // Kept in a named string because the views taken in the loop point into it.
    const std::string pairs = std::string(entry.substr(1, entry.size() - 2)) + ",";
    for (std::string_view rest = pairs; !rest.empty();) {
        std::string_view pair = takeUntil(rest, ',');
        // Only the first colon splits, so a value may hold more: "a:b:c" gives the key "a" and the
        // value "b:c".
        const std::string_view key = takeUntil(pair, ':');
        photo.set(key, std::string(pair));
    }
    return photo;
}

// The server's own codes, which are not the standard ones for German and Spanish.
const char* languageCode() {
    switch (platform().language) {
        case Language::French: return "fr";
        case Language::German: return "gr";
        case Language::Spanish: return "sp";
        case Language::Russian: return "ru";
        default: return "en";
    }
}

// For id "7" and the languages ["fr", "gr"], a German device gets "content/ads/7/gr/7.png" and a
// Spanish one falls back to "content/ads/7/en/7.png".
std::string picturePlace(const std::string& id, const rapidjson::Value& languages) {
    const auto isOurs = [](const rapidjson::Value& code) { return textOf(code) == languageCode(); };
    const bool translated = languages.IsArray() && std::any_of(languages.Begin(), languages.End(), isOurs);
    return format("content/ads/%s/%s/%s.png", id.c_str(), translated ? languageCode() : "en", id.c_str());
}

// The members count in their order: "lang" sees only the id and the dates that came before it.
void readAd(const rapidjson::Value& object, std::int64_t now, CustomAds& ads) {
    Dictionary entry;
    // The start counts as current and the end does not. Until both dates have been read the answer
    // is no.
    const auto isCurrent = [&] {
        return entry.contains("from") && entry.contains("to") && parseInt64(entry.text("from")) <= now &&
               now < parseInt64(entry.text("to"));
    };

    for (const auto& member : object.GetObject()) {
        const std::string name = textOf(member.name);
        if (name == "id" || name == "actionUrl") {
            entry.set(name, textOf(member.value));
        } else if (name == "from" || name == "to") {
            const int shift = NativeInterface::getDifferenceBetweenTimeZones();
            // The stored dates already include the time zone shift, so isCurrent compares them
            // with now directly.
            entry.set(name, std::to_string(saturatingAdd(parseInt64(textOf(member.value)), shift)));
        } else if (name == "lang" && isCurrent()) {
            const std::string id = entry.text("id");
            // The id becomes part of a file name, so an unacceptable one gets neither a local path
            // nor a picture to fetch. The entry itself can still be added below.
            if (!BrandContent::isAcceptableName(id + ".png")) continue;
            entry.set("pngPath", files().writablePath(id + ".png"));
            ads.picturePlaces.push_back(picturePlace(id, member.value));
        }
    }
    // Keys are the running numbers "0", "1" and so on, taken from the count before the entry is
    // added.
    if (isCurrent()) ads.current.append(std::to_string(ads.current.size()), std::move(entry));
}

}  // namespace

std::optional<Dictionary> parseBrandVersion(const std::string& reply) {
    if (reply.size() > kLongestBrandVersion) return std::nullopt;
    const rapidjson::Document document = parseJson(reply);
    if (document.HasParseError() || !document.IsObject()) return std::nullopt;

    Dictionary content;
    for (const Member& member : kBrandMembers) {
        // Each key of the table is set, with an empty text where the reply has no such string.
        const std::string text = memberText(document, member.inReply);
        content.set(member.inFile, text.substr(0, text.find('\0')));  // As much as the content file can hold.
    }
    if (BrandContent::brandKeyOf(content).empty() || content.text("ResponseBrandType") == "0") return std::nullopt;
    content.set("Photos", parsePhotosData(memberText(document, "PhotosData")));
    return content;
}

// Each entry has to be closed by '@'; text after the last one is ignored. Numbering starts at 1,
// and an empty entry takes a number too.
Dictionary parsePhotosData(std::string_view data) {
    Dictionary photos;
    while (data.find('@') != std::string_view::npos) {
        photos.append(format("Photo_%zu", photos.size() + 1), parsePhotoEntry(takeUntil(data, '@')));
    }
    return photos;
}

std::optional<CustomAds> parseCustomAds(std::string reply) {
    // The first three bytes go before parsing, whatever they are. A shorter reply is left as it
    // is.
    if (reply.size() >= kBytesBeforeAdList) reply.erase(0, kBytesBeforeAdList);
    for (const char blank : {'\n', '\r', '\t'}) {
        // RapidJSON refuses raw control characters inside strings, so they are taken out of the
        // list. Those found only after the last ']' may stay, as the parser skips blanks there.
        if (reply.find(blank) <= reply.rfind(']')) std::erase(reply, blank);
    }
    const rapidjson::Document document = parseJson(reply);
    if (document.HasParseError() || !document.IsArray() || document.Empty()) return std::nullopt;

    CustomAds ads;
    // Read once, so that all advertisements are judged by the same moment.
    const std::int64_t now = secondsSince1970();
    for (const rapidjson::Value& element : document.GetArray()) {
        if (element.IsObject()) readAd(element, now, ads);
    }
    // The result may hold no entry at all when none of the advertisements is current.
    return ads;
}

}  // namespace nimbero
