#pragma once

#include "Classes/levels/CarsLayer.h"
#include "Classes/levels/NumsLayer.h"

namespace nimbero {

/// Level 1's question: some cars, and three numerals to choose from.
class MathLayer : public Layer {
public:
    static Ref<MathLayer> create();
    bool init();

    CarsLayer& cars() const { return *carRow; }
    NumsLayer& numerals() const { return *numeralRow; }

private:
    int carsCount = 0;
    CarsLayer* carRow = nullptr;
    NumsLayer* numeralRow = nullptr;
};

}  // namespace nimbero
