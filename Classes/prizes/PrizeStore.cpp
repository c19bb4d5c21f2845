#include "Classes/prizes/PrizeStore.h"

#include <set>

#include "Classes/prizes/CarParts.h"

namespace nimbero {
namespace {

/// A frame index for each part, or the number of frames that each part has.
struct Parts {
    int body = 0;
    int door = 0;
    int hood = 0;
    int wheel = 0;

    int of(Part part) const { return std::array{body, door, hood, wheel}.at(static_cast<std::size_t>(part)); }
    std::string prizeCode() const { return format("%i%i%i%i", body, hood, door, wheel); }
};

/// One kind of car: the variants there are, and those that its file holds.
class Collection {
public:
    explicit Collection(std::string key)
        : carKey(std::move(key)),
          counts{count(Part::Body), count(Part::Door), count(Part::Hood), count(Part::Wheel)},
          stored(files().readForUpdate(PrizeStore::pathOf(carKey))) {
        // Codes are compared as numbers, so "0012" and "00012" are the same prize.
        for (const auto& [code, record] : stored.value_or(Dictionary())) owned.insert(parseInt64(code));
    }

    /// A file that could not be read is left alone, so nothing can be added to it.
    bool isReadable() const { return stored.has_value(); }
    bool hasVariants() const { return counts.body > 0 && counts.door > 0 && counts.wheel > 1; }

    bool hasFreshVariant() const {
        for (int body = 0; body < counts.body; ++body) {
            for (int door = 0; door < counts.door; ++door) {
                for (int hood = 0; hood < std::max(counts.hood, 1); ++hood) {
                    for (int wheel = 1; wheel < counts.wheel; ++wheel) {
                        if (!owns({body, door, hood, wheel})) return true;
                    }
                }
            }
        }
        return false;
    }

    VariationStruct anyVariant() const { return prizeOf(draw()); }

    /// Nothing when the prize could not be stored; the file is then as it was.
    std::optional<VariationStruct> winFreshVariant() {
        Parts variant = draw();
        while (owns(variant)) variant = draw();

        VariationStruct prize = prizeOf(variant);
        stored->set(variant.prizeCode(), prize.prizeRecord);
        if (!files().writeDictionary(PrizeStore::pathOf(carKey), *stored)) {
            logError("The prize " + carKey + " " + variant.prizeCode() + " could not be stored");
            return std::nullopt;
        }
        return prize;
    }

private:
    int count(Part part) const {
        return hasPart(carKey, part) ? spriteFrames().frameCount(sheetOf(carKey, part, PartSize::Big)) : 0;
    }

    bool owns(const Parts& variant) const { return owned.contains(parseInt64(variant.prizeCode())); }

    // The first wheel is never won.
    Parts draw() const {
        return {randomInt(0, counts.body - 1), randomInt(0, counts.door - 1),
                counts.hood == 0 ? 0 : randomInt(0, counts.hood - 1), randomInt(1, counts.wheel - 1)};
    }

    VariationStruct prizeOf(const Parts& variant) const {
        VariationStruct prize{secondsSince1970(), carKey, {}};
        for (const Part part : {Part::Body, Part::Hood, Part::Door, Part::Wheel}) {
            if (hasPart(carKey, part)) {
                prize.prizeRecord.set(recordKeyOf(part), frameOf(carKey, part, variant.of(part)));
            }
        }
        const Dictionary positions = readPartsPositions(carKey, PartSize::Big);
        prize.prizeRecord.set("frontWS", formatFixed(parseFloat(positions.text("defaultFWheelScale"))));
        prize.prizeRecord.set("backWS", formatFixed(parseFloat(positions.text("defaultBWheelScale"))));
        prize.prizeRecord.set("winDate", std::to_string(prize.winDate));
        return prize;
    }

    std::string carKey;
    Parts counts;
    std::optional<Dictionary> stored;  ///< Empty when the file could not be read, or a damaged one is in the way.
    std::set<std::int64_t> owned;
};

}  // namespace

std::string PrizeStore::pathOf(const std::string& carKey) {
    return files().writablePath(carKey + "_prizeDictionary.plist");
}

std::optional<VariationStruct> PrizeStore::winPrize() {
    std::optional<VariationStruct> alreadyOwned;
    for (std::vector<std::string> untried = carKeys(); !untried.empty();) {
        const std::string carKey = randomPick(untried);
        std::erase(untried, carKey);

        Collection collection(carKey);
        if (!collection.isReadable()) continue;
        if (collection.hasFreshVariant()) {
            if (std::optional<VariationStruct> prize = collection.winFreshVariant()) return prize;
        } else if (collection.hasVariants()) {
            alreadyOwned = collection.anyVariant();
        }
    }
    return alreadyOwned;
}

}  // namespace nimbero
