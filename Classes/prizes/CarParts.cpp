/*
 * Turns a car key, a part and a size into the names of record entries, sprite sheets, frames and
 * layout files, and loads the sheets and layouts that those names lead to. It keeps nothing
 * between calls. Big and small files lie in parallel folders, the small ones with small_ in front
 * of their names.
 */
#include "Classes/prizes/CarParts.h"

namespace nimbero {
namespace {

struct PartNames {
    const char* recordKey;
    const char* sheet;
};

const PartNames& namesOf(Part part) {
    static constexpr std::array<PartNames, 4> kNames{
        {{"body", "carBody"}, {"door", "carDoor"}, {"hood", "carHood"}, {"wheel", "carWheel"}}};
    // The enum value is the index, so the table must keep the order of Part. at() throws for a
    // value outside it.
    return kNames.at(static_cast<std::size_t>(part));
}

}  // namespace

std::vector<std::string> carKeys() {
    return files().readDictionary("hd/Parts/carsList.plist").keys();
}

bool hasPart(const std::string& carKey, Part part) {
    return part != Part::Hood || carKey != "motoCar";
}

bool showsHood(const std::string& carKey) {
    return carKey != "bolidSportCar" && carKey != "bugattiCar" && carKey != "mclarenCar";
}

const char* recordKeyOf(Part part) {
    return namesOf(part).recordKey;
}

std::string sheetOf(const std::string& carKey, Part part, PartSize size) {
    // Wheels do not depend on the car: the small wheel sheet is
    // hd/SmallParts/plists/small_wheels/small_carWheel for every key.
    const char* folder = part == Part::Wheel ? "wheels" : carKey.c_str();
    return size == PartSize::Big ? format("hd/Parts/plists/%s/%s", folder, namesOf(part).sheet)
                                 : format("hd/SmallParts/plists/small_%s/small_%s", folder, namesOf(part).sheet);
}

std::string frameOf(const std::string& carKey, Part part, int index) {
    return part == Part::Wheel ? format("wheel%i.png", index)
                               : format("%s_%s%i.png", carKey.c_str(), recordKeyOf(part), index);
}

void loadPartSheets(const std::string& carKey, PartSize size) {
    for (const Part part : kAllParts) {
        if (hasPart(carKey, part)) spriteFrames().addSheet(sheetOf(carKey, part, size));
    }
}

Dictionary readPartsPositions(const std::string& carKey, PartSize size) {
    const char* prefix = size == PartSize::Big ? "hd/Parts/" : "hd/SmallParts/small_";
    return files().readDictionary(prefix + carKey + "_parts_positions.plist");
}

}  // namespace nimbero
