#pragma once

#include "Classes/frame/Prelude.h"

namespace nimbero {

/// What a car row records about one of its cars.
class CarItemProperty {
public:
    CarItemProperty(int tag, std::string carName, Vec2 positionToMove, float distanceToGo, float time)
        : tag(tag),
          carName(std::move(carName)),
          positionToMove(positionToMove),
          distanceToGo(distanceToGo),
          time(time) {}

    int getTag() const { return tag; }
    const std::string& getCarName() const { return carName; }
    Vec2 getPositionToMove() const { return positionToMove; }
    /// From the car's centre to where level 3's raised road stops it.
    float getDistanceToGo() const { return distanceToGo; }
    float getTime() const { return time; }

private:
    int tag;
    std::string carName;
    Vec2 positionToMove;
    float distanceToGo;
    float time;
};

}  // namespace nimbero
