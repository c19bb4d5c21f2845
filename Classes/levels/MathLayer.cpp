#include "Classes/levels/MathLayer.h"

#include "Classes/levels/LevelScene.h"

namespace nimbero {
namespace {

constexpr int kCarsTag = 101;
constexpr int kNumeralsTag = 102;
constexpr int kMostCars = 5;

}  // namespace

Ref<MathLayer> MathLayer::create() {
    return initialised(std::make_shared<MathLayer>());
}

bool MathLayer::init() {
    while (carsCount == 0) carsCount = randomInt(0, kMostCars);
    const int variant = drawPictureVariant();

    carRow = &addChild(CarsLayer::layer(carsCount, variant, 0, 0, false), 1, kCarsTag);
    carRow->movingCars();
    numeralRow = &addChild(NumsLayer::layer(carsCount, variant), 2, kNumeralsTag);
    numeralRow->movingNums();
    return true;
}

}  // namespace nimbero
