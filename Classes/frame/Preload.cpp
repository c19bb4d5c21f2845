/*
 * Builds the list of picture names to load ahead, once, and hands out the same list on each call.
 * The names are put together in listNames from fixed names and numbered series, and their order is
 * the order of the requests.
 */
#include "Classes/frame/Preload.h"

namespace nimbero {
namespace {

std::vector<std::string> listNames() {
    // The end is moved back by one, so nine of the ten backgrounds are copied and the last,
    // BG_9.png, stays out.
    std::vector<std::string> names(backgroundNames.begin(), backgroundNames.end() - 1);
    const auto add = [&](std::initializer_list<std::string> more) { names.insert(names.end(), more); };

    add({kMoreGamesCard, "star_transp.png", "help_hand.png", "PrizeBoxColor.png", "PrizeBoxGray.png"});
    for (int i = 1; i <= 3; ++i) add({format("level_%d.png", i)});
    for (int i = 1; i <= 6; ++i) add({format("star_%d.png", i), format("star_%d_small.png", i)});
    for (int i = 1; i <= 5; ++i) {
        add({format("car_%d.png", i), format("old_num_%d.png", i)});
        for (int j = 1; j <= 2; ++j) {
            // With i = 2 and j = 1 this adds car_2-1.png, num2-1.png and wheel_2-1.png.
            add({format("car_%d-%d.png", i, j), format("num%d-%d.png", i, j), format("wheel_%d-%d.png", i, j)});
        }
    }
    add({"road1(2).png", "road2(2).png", "roadShadow.png", "FG_01.png", "square.png", "fire.png", "fura_wheel.png",
         "jeep_wheel.png", "sportcar_wheel.png", "bike_wheel.png", "bike_peice_front.png", "bike_peice_back.png",
         "truck_wheel.png", "shadow_car.png", "card_BG.jpg"});
    for (int i = 1; i <= 9; ++i) {
        add({format("card_%d.png", i), format("circule_%d.png", i), format("num_%d.png", i), format("numb_%d.png", i)});
    }
    return names;
}

}  // namespace

const std::vector<std::string>& preloadTextureNames() {
    static const std::vector<std::string> kNames = listNames();
    return kNames;
}

}  // namespace nimbero
