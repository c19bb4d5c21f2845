/*
 * Puts wheel sprites on a car picture and turns them, and makes tyre smoke. addWheels() looks the
 * picture up in a fixed table and adds the wheels as children of the car, with any covering pieces
 * above them. spinWheels() keeps no list of its own and recognises the wheels by tag alone, so the
 * tag ranges tie the two functions together.
 */
#include "Classes/levels/Wheels.h"

#include <map>

#include "Classes/frame/Screen.h"

namespace nimbero {
namespace {

// Pieces are tagged from 101, above the range that spinWheels() turns.
constexpr int kPieceTagBase = 100;

struct Piece {
    const char* picture;
    Vec2 position;
};

// All positions are in the car's own coordinates. A piece belongs to the wheel with the same index
// in `xs`, so a piece without a matching wheel would not be added.
struct WheelSet {
    const char* picture;
    float y;
    std::vector<float> xs;
    std::vector<Piece> pieces = {};  ///< What lies over each wheel.
    bool takesLayerScale = false;
};

// The table is built on the first call and lives until the program ends, so the returned pointer
// stays valid. Null means the picture has no entry.
const WheelSet* wheelsOf(const std::string& carPicture) {
    static const std::map<std::string, WheelSet> kWheels{
        {"car_1-1.png", {"wheel_1-1.png", 38.5f, {50.5f, 129.5f, 207.5f, 493.5f, 587.5f, 938.5f}}},
        {"car_1-2.png", {"fura_wheel.png", 36, {439, 148.5f, 57}, {}, true}},
        {"car_2-1.png", {"jeep_wheel.png", 52.5f, {421.5f, 120.5f}}},
        {"car_2-2.png", {"wheel_2-2.png", 50.5f, {161, 277.5f}}},
        {"car_3-1.png", {"wheel_3-1.png", 55.5f, {69.5f, 423.5f}}},
        {"car_3-2.png", {"wheel_3-2.png", 73, {133, 388}}},
        {"car_4-1.png", {"sportcar_wheel.png", 39.5f, {428.5f, 97}}},
        {"car_4-2.png", {"wheel_4-2.png", 41, {90, 410}}},
        {"car_5-1.png",
         {"bike_wheel.png",
          71.5f,
          {432.5f, 83.5f},
          {{"bike_peice_front.png", {401, 108.5f}}, {"bike_peice_back.png", {86.5f, 92.5f}}}}},
        {"car_5-2.png", {"wheel_5-2.png", 37.5f, {103.5f, 415.5f}}},
    };
    const auto found = kWheels.find(carPicture);
    return found == kWheels.end() ? nullptr : &found->second;
}

}  // namespace

void addWheels(Node& car, const std::string& picture, const std::string& folder, float layerScale) {
    const WheelSet* set = wheelsOf(picture);
    if (!set) return;

    for (std::size_t i = 0; i < set->xs.size(); ++i) {
        // Tags start at 1. The longest set has six wheels; a tenth would take the shadow's tag and
        // stand still.
        const int tag = static_cast<int>(i) + 1;
        if (i < set->pieces.size()) {
            const Piece& piece = set->pieces[i];
            car.addChild(placed(Sprite::fromFile(folder + piece.picture), piece.position), 2, kPieceTagBase + tag);
        }
        Sprite& wheel = car.addChild(placed(Sprite::fromFile(folder + set->picture), {set->xs[i], set->y}), 1, tag);
        if (set->takesLayerScale) wheel.setScale(layerScale);
    }
}

void spinWheels(Node& car) {
    for (const Ref<Sprite>& part : car.children<Sprite>()) {
        // Thirty turns of 30 degrees make 900 degrees, or two and a half turns. Every sprite child
        // tagged up to 100 spins except the shadow, so another fixed part of a car needs a tag
        // above 100.
        if (part->tag() != kCarShadowTag && part->tag() <= kPieceTagBase) part->run(repeat(30, rotateBy(0.1f, 30)));
    }
}

Ref<Particles> tyreSmoke(FloatColor from, FloatColor to) {
    // Starts from the engine's smoke preset; whatever is not set below keeps the preset's value.
    Particles::Recipe recipe = Particles::smoke();
    recipe.texture = textures().load("fire.png");
    recipe.angle.mean = 170;
    recipe.duration = 2;
    recipe.startSize = 20;
    recipe.endSize = 65;
    recipe.startColor = from;
    recipe.endColor = to;
    recipe.gravity = {0, 10};
    return std::make_shared<Particles>(std::move(recipe));
}

}  // namespace nimbero
