/*
 * Draws the prize boxes into one off-screen picture and shows it as a single sprite. The
 * constructor only stores the place and direction. init() loads and stamps the boxes, then asks
 * centreOf() where the finished strip belongs. The colours are settled at that moment, so stars
 * won later do not show in a layer already made.
 */
#include "Classes/levels/StarLayer.h"

#include "Classes/frame/Screen.h"
#include "Classes/levels/Stars.h"
#include "engine/scene/Canvas.h"

namespace nimbero {

StarLayer::StarLayer(float x, float y, StarPositionEnum position, StarAligmentEmun alignment)
    : ColorLayer(kBlack.faded(0)), placeX(x), placeY(y), placement(position), alignment(alignment) {}

StarLayer::~StarLayer() {
    logInfo("~StarLayer()");
}

Ref<StarLayer> StarLayer::LayerCreator(float x, float y, StarPositionEnum position, StarAligmentEmun alignment) {
    return initialised(std::make_shared<StarLayer>(x, y, position, alignment));
}

bool StarLayer::init() {
    const Size box = Sprite::fromFile("PrizeBoxColor.png")->size();
    const Vec2 step = alignment == StarAligmentEmun::Row ? Vec2{box.width, 0} : Vec2{0, box.height};
    // Five centres are four steps apart: boxes 60 wide in a row give a span of 240 and a canvas
    // 300 wide.
    const Vec2 span = step * (kStarsPerPrize - 1);

    Canvas canvas({box.width + span.x, box.height + span.y});
    Vec2 centre = box.centre();
    for (int number = 1; number <= kStarsPerPrize; ++number, centre += step) {
        canvas.stamp(*placed(atContentScale(Sprite::fromFile(prizeBoxPicture(number))), centre));
    }
    canvas.finish();

    Sprite& strip = addChild(atContentScale(std::make_shared<Sprite>(canvas.frame())));
    strip.setFlippedY(true);
    strip.setPosition(centreOf(strip.size()));
    return true;
}

// Y grows upwards, so a strip 40 high that hangs by its top from 300 has its centre at 280.
Vec2 StarLayer::centreOf(Size strip) const {
    switch (placement) {
        case StarPositionEnum::TopCentre: return {placeX, placeY - strip.height / 2};
        case StarPositionEnum::BottomCentre: return {placeX, placeY + strip.height / 2};
        case StarPositionEnum::LeftMiddle: return {placeX + strip.width / 2, placeY};
        case StarPositionEnum::RightMiddle: return {placeX - strip.width / 2, placeY};
        case StarPositionEnum::Centre: return {placeX, placeY};
    }
    return {};
}

}  // namespace nimbero
