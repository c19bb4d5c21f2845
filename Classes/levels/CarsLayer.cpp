/*
 * Builds a row or road of cars off the left edge, drives them to their places and later counts
 * them by turning them into numerals. init() computes grid cells and makes a car from each,
 * recording its destination under the same tag that the child node gets. movingCars() uses those
 * records, so it needs init() to have run; runTransformAnimation() goes through the cars in the
 * order they were added and reuses their nodes for the numerals. Leaving the screen empties both
 * lists and removes the children.
 */
#include "Classes/levels/CarsLayer.h"

#include <map>

#include "Classes/frame/MusicPlistParser.h"
#include "Classes/frame/Screen.h"
#include "Classes/levels/Motions.h"
#include "Classes/levels/Wheels.h"

namespace nimbero {
namespace {

constexpr float kDriveInSeconds = 1.5f;
constexpr float kCellMargin = 10;
constexpr float kRoadRunUp = 150;
constexpr float kPopSeconds = 0.5f;
constexpr float kFlightSeconds = 1;
constexpr float kNumeralFloorGap = 10;

struct RoadPlace {
    float scale;
    Vec2 position;
    float distance;
};

/// From the nearest car to the farthest.
const std::vector<RoadPlace>& roadPlacesOf(const std::string& picture) {
    // Both pictures of four cars share these places. The list is copied into the map below, so it
    // must be defined first.
    static const std::vector<RoadPlace> kFourAbreast{{0.85f, {527, 165.5f}, 305},
                                                     {0.8f, {221, 234.5f}, 548},
                                                     {0.75f, {472, 288.5f}, 244},
                                                     {0.7f, {201, 348.5f}, 459}};
    // clang-format off
    static const std::map<std::string, std::vector<RoadPlace>> kPlaces{
        {"car_1-1.png", {{0.6f, {395.5f, 203.5f}, 437}}},
        {"car_1-2.png", {{1.0f, {349, 231}, 451}}},
        {"car_2-1.png", {{0.8f, {524, 230}, 299}, {0.7f, {224, 352}, 462}}},
        {"car_2-2.png", {{1.0f, {531.5f, 250}, 283}, {0.9f, {232.5f, 366.5f}, 467}}},
        {"car_3-1.png", {{0.8f, {327, 223.5f}, 500}, {0.7f, {507, 309}, 231}, {0.6f, {173, 362}, 504}}},
        {"car_3-2.png", {{0.8f, {288, 220}, 531}, {0.7f, {477, 300.5f}, 259}, {0.6f, {188, 349.5f}, 492}}},
        {"car_4-1.png", kFourAbreast},
        {"car_4-2.png", kFourAbreast},
        {"car_5-1.png", {{0.7f, {560, 194.5f}, 266}, {0.7f, {201, 227.5f}, 596}, {0.65f, {337, 292.5f}, 395},
                         {0.55f, {469, 341.5f}, 212}, {0.55f, {153, 363.5f}, 507}}},
        {"car_5-2.png", {{0.8f, {550, 154.5f}, 286}, {0.75f, {206, 192.5f}, 594}, {0.7f, {339, 250}, 398},
                         {0.65f, {469, 316.5f}, 213}, {0.6f, {175, 341.5f}, 484}}},
    };
    // clang-format on
    static const std::vector<RoadPlace> kNone;
    // An unknown picture yields the empty list, and addRoadCar() then adds nothing. The lists are
    // static because callers get a reference.
    const auto found = kPlaces.find(picture);
    return found == kPlaces.end() ? kNone : found->second;
}

// On a screen of 960 by 640, car_1-2.png is fitted to a height of 384 and another picture to a
// width of 864.
float loneCarScale(const Sprite& car, const std::string& name) {
    const Size screen = visibleSize();
    return name == "car_1-2.png" ? scaleFor(0.6f * screen.height, car.height())
                                 : scaleFor(0.9f * screen.width, car.width());
}

void addShadow(Sprite& car, const std::string& name) {
    // As a child of the car the shadow travels with it, and z -1 puts it behind the car's picture.
    Sprite& shadow = car.addChild(Sprite::fromFile("shadow_car.png"), -1, kCarShadowTag);
    shadow.setPosition({car.width() / 2, shadow.height() / 2});
    if (name != "car_2-2.png") shadow.setScaleX(scaleFor(car.width(), shadow.width()));
}

}  // namespace

struct CarsLayer::Cell {
    int tag;
    Vec2 centre;
    float width;
};

Ref<CarsLayer> CarsLayer::layer(int count, int variant, float width, float height, bool custom) {
    return initialised(std::make_shared<CarsLayer>(), count, variant, width, height, custom);
}

bool CarsLayer::init(int count, int variant, float areaWidth, float areaHeight, bool custom) {
    carsCount = count;
    const std::string name = format("car_%d-%d.png", count, variant);
    // Both kinds of car take their tag and starting distance from a cell, but only grid cars also
    // take its centre as their destination.
    for (const Cell& cell : grid(count, custom ? Size{areaWidth, areaHeight} : visibleSize())) {
        custom ? addRoadCar(name, cell) : addGridCar(name, cell);
    }
    return true;
}

// The lower row is nearer, so its cells are wider; a short row spreads out but keeps its cells' width.
std::vector<CarsLayer::Cell> CarsLayer::grid(int count, Size area) {
    // Three cars stand as two and one, four as two and two, five as three and two.
    const int rows = count > 2 ? 2 : 1;
    const int columns = count > 4 ? 3 : std::min(count, 2);
    const Size used{0.8f * area.width, area.height / 1.5f};

    std::vector<Cell> cells;
    for (int row = 0; row < rows; ++row) {
        const auto depth = static_cast<float>(row);
        const float widening = 0.03f * area.width * (1 + depth);
        const float cellHeight = used.height / static_cast<float>(rows) - 0.07f * area.height * depth;
        // For five cars in an area of 960 by 640, the first row lies at y 320 and the second at
        // about 174.
        const float y = used.height - cellHeight * (depth + 0.5f);

        const int inRow = std::min(columns, count - row * columns);
        // In that same example the first row has its centres 284.8 apart, at x 195.2, 480 and
        // 764.8. The second has only two cars, 441.6 apart, at 259.2 and 700.8, in cells 313.6
        // wide.
        const float spacing = used.width / static_cast<float>(inRow) + widening;
        for (int column = 0; column < inRow; ++column) {
            const float x = area.width / 2 + spacing * (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2);
            // The tens of the tag give the row and the units the column, both from one, so the
            // second car of the second row is 22.
            cells.push_back({10 * (row + 1) + column + 1, {x, y}, used.width / static_cast<float>(columns) + widening});
        }
    }
    return cells;
}

void CarsLayer::addGridCar(const std::string& name, const Cell& cell) {
    // A whole cell width left of the edge hides the car until movingCars() runs.
    const Ref<Sprite> car = placed(Sprite::fromFile(name), {-cell.width, cell.centre.y});
    car->setScale(carsCount == 1 ? loneCarScale(*car, name) : scaleFor(cell.width - kCellMargin, car->width()));
    addCar(car, 1, {cell.tag, name, cell.centre, 0, 0});
}

void CarsLayer::addRoadCar(const std::string& name, const Cell& cell) {
    const std::vector<RoadPlace>& places = roadPlacesOf(name);
    // The number of cars added so far picks the place, so the nearest comes first. Cells beyond
    // the listed places get no car.
    const std::size_t index = carsArray.size();
    if (index >= places.size()) return;

    const RoadPlace& place = places[index];
    const Ref<Sprite> car = placed(Sprite::fromFile(name), {-kRoadRunUp - cell.width, place.position.y});
    car->setScale(place.scale);
    addShadow(*car, name);
    drawWheels(*car, name);
    // The z order falls as the index rises: of five cars the nearest gets 5 and the farthest 1, so
    // nearer cars cover those behind.
    addCar(car, carsCount - static_cast<int>(index), {cell.tag, name, place.position, place.distance, 0});
}

// The child's tag and the one in its record must agree, because movingCars() finds the car by it.
void CarsLayer::addCar(const Ref<Sprite>& car, int z, CarItemProperty property) {
    addChild(car, z, property.getTag());
    carsArray.push_back(car);
    carProperties.push_back(std::move(property));
}

void CarsLayer::drawWheels(Node& car, const std::string& name) {
    addWheels(car, name, "", scale());
}

// Only init() builds cars, so a layer that has left the screen stays empty if it is entered again.
void CarsLayer::onExit() {
    carsArray.clear();
    carProperties.clear();
    removeAllChildren();
    Layer::onExit();
}

void CarsLayer::movingCars() {
    for (const CarItemProperty& property : carProperties) {
        if (Node* car = child(property.getTag())) car->run(slideIn(kDriveInSeconds, property.getPositionToMove()));
    }
}

void CarsLayer::runTransformAnimation() {
    int ordinal = 0;
    for (const Ref<Sprite>& car : carsArray) {
        ++ordinal;
        // The cars change at 0.5, 1.5, 2.5 seconds and so on, one second apart. The capture is a
        // plain reference, since a Ref inside the car's own action would make the car hold itself.
        car->run(sequence(delay(static_cast<float>(ordinal) - kPopSeconds),
                          call([this, &car = *car, ordinal] { trasform(car, ordinal); }),
                          call([this] { playPoofSound(); })));
    }
}

void CarsLayer::trasform(Sprite& car, int ordinal) {
    // The scale is read before it is set to 0 below; the numeral grows back to it. The children go
    // because shadow and wheels belong to the car's picture.
    const float carScale = car.scale();
    car.removeAllChildren();
    car.initWithFile(format("old_num_%d.png", ordinal));
    car.setScale(0);
    const float bottom = car.position().y - car.height() * carScale / 2;
    // With y 60, a height of 200 and a scale of 0.8 the bottom would be at -20. The numeral is
    // raised by 30 and stands 10 above the screen's edge.
    if (bottom < 0) car.setPosition(car.position() + Vec2{0, kNumeralFloorGap - bottom});

    // The others all leave when the count is complete, and the answer sets off half a second later.
    const auto secondsToCount = static_cast<float>(carsCount - ordinal);
    // Of three cars, the first pops at 0.5 seconds, is grown at 1 and waits 2; the second is grown
    // at 2 and waits 1. Both leave at 3, and the last sets off at 3.5.
    if (ordinal == carsCount) {
        car.run(
            sequence(scaleTo(kPopSeconds, carScale), delay(kPopSeconds), call([this, &car] { moveToCenter(car); })));
    } else {
        car.run(sequence(scaleTo(kPopSeconds, carScale), delay(secondsToCount), call([&car] { spinAway(car); })));
    }

    const Burst stars{
        .picture = "star_transp.png", .count = 100, .startRadius = 100, .endRadius = {400, 450}, .startSize = 50};
    // The burst belongs to the layer and not to the car, whose scale is 0 at this moment. Its z
    // order puts it behind the numeral.
    addChild(burstFrom(car, stars, carScale), car.z() - 1);
}

void CarsLayer::playPoofSound() {
    playEffect("cartoon-pop_01");
}

void CarsLayer::moveToCenter(Node& node) {
    playEffect("playerWin");
    // The flight and the growth are separate actions of equal length, so they run side by side and
    // end together.
    node.run(moveTo(kFlightSeconds, visibleCentre()));
    node.run(scaleTo(kFlightSeconds, scaleFor(visibleSize().height, node.height())));
}

}  // namespace nimbero
