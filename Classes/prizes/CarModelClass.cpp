/*
 * Builds a car out of a body picture and tagged child sprites for the wheels, door and hood.
 * setParts copies frame names from a prize record, and the three draw methods all go through
 * assemble, which combines those names with a layout read for the car and the size. Children are
 * found by tag and reused, so one model can be redrawn as another car.
 */
#include "Classes/prizes/CarModelClass.h"

namespace nimbero {
namespace {

constexpr int kGiftPartZ = 2;
constexpr int kGarageDoorZ = 3;

Vec2 pointOf(const Dictionary& entry, const char* x, const char* y) {
    return {parseFloat(entry.text(x)), parseFloat(entry.text(y))};
}

}  // namespace

Ref<CarModelClass> CarModelClass::spriteCreateWithFileName(const std::string& file, bool /*unused*/) {
    auto car = std::make_shared<CarModelClass>();
    return car->initWithFile(file) ? car : nullptr;
}

void CarModelClass::setParts(const std::string& carKey, const Dictionary& record) {
    carName = carKey;
    bodyFrameName = record.text(recordKeyOf(Part::Body));
    hoodFrameName = record.text(recordKeyOf(Part::Hood));
    doorFrameName = record.text(recordKeyOf(Part::Door));
    frontWheelFrameName = backWheelFrameName = record.text(recordKeyOf(Part::Wheel));
    frontWheelScale = smallFrontWheelScale = parseFloat(record.text("frontWS"));
    backWheelScale = smallBackWheelScale = parseFloat(record.text("backWS"));

    smallBodyFrameName = smallFrameOf(bodyFrameName);
    smallHoodFrameName = smallFrameOf(hoodFrameName);
    smallDoorFrameName = smallFrameOf(doorFrameName);
    smallFrontWheelFrameName = smallBackWheelFrameName = smallFrameOf(frontWheelFrameName);
}

void CarModelClass::drawCar() {
    assemble(PartSize::Big, Manner::Gift);
}

void CarModelClass::drawBigCar() {
    assemble(PartSize::Big, Manner::Garage);
}

void CarModelClass::drawSmallCar() {
    assemble(PartSize::Small, Manner::Garage);
}

void CarModelClass::assemble(PartSize size, Manner manner) {
    const bool big = size == PartSize::Big;
    const bool gift = manner == Manner::Gift;
    const Dictionary layout = readPartsPositions(carName, size);
    const auto positionOf = [&](const char* part) { return pointOf(layout.dictionary(part), "endX", "endY"); };
    const auto valueOf = [&](const char* key, auto parse) {
        const auto value = parse(layout.text(key));
        // A missing key gives 1, and in the gift manner a 0 does too, since a wheel scaled by 0
        // would vanish. In the garage manner a 0 stays 0.
        return !layout.contains(key) || (gift && value == 0) ? 1 : value;
    };

    initWithFrame(spriteFrames().get(big ? bodyFrameName : smallBodyFrameName));

    const int wheelZ = valueOf("defaultFWheelZOrder", parseInt);
    const auto setWheel = [&](int tag, const std::string& frame, const char* place, const char* scaleKey,
                              float& scale) {
        scale = valueOf(scaleKey, parseFloat);
        // In the gift manner a new wheel starts at z 2 and takes the layout's z on the next draw.
        // In the garage manner it has the layout's z from the start.
        setPart(tag, frame, positionOf(place), gift ? kGiftPartZ : wheelZ, wheelZ).setScale(scale);
    };
    setWheel(kFrontWheelTag, big ? frontWheelFrameName : smallFrontWheelFrameName, "headwheel", "defaultFWheelScale",
             big ? frontWheelScale : smallFrontWheelScale);
    setWheel(kBackWheelTag, big ? backWheelFrameName : smallBackWheelFrameName, "backwheel", "defaultBWheelScale",
             big ? backWheelScale : smallBackWheelScale);
    // With no later z, the door keeps the z of the draw that created it, 2 or 3, through later
    // draws of either manner.
    setPart(kDoorTag, big ? doorFrameName : smallDoorFrameName, positionOf("door"), gift ? kGiftPartZ : kGarageDoorZ,
            std::nullopt);

    if (!gift) hoodPoint = pointOf(layout.dictionary("hoodPoint"), "X", "Y");
    if (hasPart(carName, Part::Hood)) {
        const int hoodZ = valueOf("defaultHoodZOrder", parseInt);
        Sprite& hood = setPart(kHoodTag, big ? hoodFrameName : smallHoodFrameName, positionOf("hood"), hoodZ, hoodZ);
        hood.setAnchor(layout.contains("hoodAnchorPoint") ? pointOf(layout.dictionary("hoodAnchorPoint"), "X", "Y")
                                                          : kCentreAnchor);
        hood.setVisible(true);
    } else if (Node* hood = child(kHoodTag)) {
        // A reused model may still hold the hood of the car it showed before.
        hood->setVisible(false);
    }
}

// Finds the child by its tag or adds it. firstZ counts only when the child is created and laterZ
// only when it is reused; an empty laterZ leaves the stacking alone.
Sprite& CarModelClass::setPart(int tag, const std::string& frame, Vec2 position, int firstZ,
                               std::optional<int> laterZ) {
    auto* part = child<Sprite>(tag);
    if (!part) {
        part = &addChild(std::make_shared<Sprite>(), firstZ, tag);
    } else if (laterZ) {
        part->setZ(*laterZ);
    }
    part->setFrame(spriteFrames().get(frame));
    part->setPosition(position);
    return *part;
}

void CarModelClass::hideUnshownHood() {
    Node* hood = child(kHoodTag);
    if (hood && !showsHood(carName)) hood->setVisible(false);
}

void CarModelClass::rotateWheels() {
    wheelsTurning = true;
    for (const int tag : {kFrontWheelTag, kBackWheelTag}) {
        // 30 in every 0.1 seconds makes 300 a second. A second call runs another endless action
        // beside the first, which makes 600.
        if (Node* wheel = child(tag)) wheel->run(forever(rotateBy(0.1f, 30)));
    }
}

}  // namespace nimbero
