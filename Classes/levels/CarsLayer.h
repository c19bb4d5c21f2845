#pragma once

#include "Classes/levels/CarItemProperty.h"

namespace nimbero {

/// The one to five cars that the child counts. They are tagged from 11 in the first row and from 21 in the second.
class CarsLayer : public Layer {
public:
    /// Without `custom` the cars share the screen in a grid. With it they take their places on level 3's road, with
    /// shadows and wheels of their own, and `width` and `height` give the area that they start from.
    static Ref<CarsLayer> layer(int count, int variant, float width, float height, bool custom);
    bool init(int count, int variant, float areaWidth, float areaHeight, bool custom);
    void onExit() override;

    /// Drives the cars in from the left.
    void movingCars();
    void drawWheels(Node& car, const std::string& name);

    std::vector<CarItemProperty> getCarProperties() const { return carProperties; }
    const std::vector<Ref<Sprite>>& getCarsArray() const { return carsArray; }
    void carClickCallback(Node& /*sender*/) {}

    /// Counts the cars out: one by one they turn into their numerals, and the last one fills the screen.
    void runTransformAnimation();
    void trasform(Sprite& car, int ordinal);
    void playPoofSound();
    void moveToCenter(Node& node);

private:
    struct Cell;

    static std::vector<Cell> grid(int count, Size area);
    void addGridCar(const std::string& name, const Cell& cell);
    void addRoadCar(const std::string& name, const Cell& cell);
    void addCar(const Ref<Sprite>& car, int z, CarItemProperty property);

    std::vector<Ref<Sprite>> carsArray;
    std::vector<CarItemProperty> carProperties;
    int carsCount = 0;
};

}  // namespace nimbero
