/*
 * Wraps one vehicle picture in a layer and animates it. init only records the name, tag and value;
 * the picture arrives through setSprite, which files it under a fixed tag, and the driving, wheel
 * and smoke methods look it up there and do nothing while it is absent. Smoke is placed from the
 * picture's own children, so the wheels have to be there first.
 */
#include "Classes/prizes/CarItemSprite.h"

#include "Classes/frame/Screen.h"
#include "Classes/levels/Motions.h"
#include "Classes/levels/Wheels.h"

namespace nimbero {
namespace {

constexpr int kPictureTag = 1011;
constexpr int kSmokeZ = 10;

}  // namespace

Ref<CarItemSprite> CarItemSprite::getInstanse(const std::string& name, int tag, int value) {
    logInfo("CarItemSprite::sprite start");
    Ref<CarItemSprite> item = initialised(std::make_shared<CarItemSprite>(), name, tag, value);
    logInfo("CarItemSprite::sprite end");
    return item;
}

bool CarItemSprite::init(const std::string& name, int tag, int value) {
    logInfo("CarItemSprite::init start");
    carPictureName = name;
    setTag(tag);
    itemValue = value;
    logInfo("CarItemSprite::init end");
    return true;
}

void CarItemSprite::onExit() {
    logInfo("CarItemSprite::onExit start");
    removeAllChildren();
    Layer::onExit();
    logInfo("CarItemSprite::onExit end");
}

void CarItemSprite::setSprite(const Ref<Sprite>& picture) {
    addChild(picture, 1, kPictureTag);
}

Sprite* CarItemSprite::getSprite() const {
    return child<Sprite>(kPictureTag);
}

void CarItemSprite::moveToPosition(float time) {
    if (Sprite* car = getSprite()) car->run(slideIn(1.5f * time, positionToMove));
    logInfo("CarItemSprite::moveToPosition end");
}

void CarItemSprite::drawWheels() {
    if (Sprite* car = getSprite()) addWheels(*car, carPictureName, "Wheels/", scale());
}

void CarItemSprite::playWheelAnimation() {
    if (Sprite* car = getSprite()) spinWheels(*car);
}

void CarItemSprite::playSmokeAnimation() {
    const Sprite* car = getSprite();
    if (!car) return;
    // The wheels are looked up by tags 1, 2, 3 and so on. The first missing tag ends the loop, so
    // the tags must run without a gap.
    for (int tag = 1; const Node* wheel = car->child(tag); ++tag) {
        const Vec2 tread = wheel->position() - Vec2{0, wheel->height() * scale() / 2};
        // The smoke joins the layer and not the picture, so the point has to pass through world
        // coordinates.
        addChild(placed(tyreSmoke({153, 153, 153, 255}, {230, 230, 230, 0}), fromWorld(car->toWorld(tread))), kSmokeZ);
    }
}

void CarItemSprite::hideShadow() {
    if (Node* shadow = child(kCarShadowTag)) shadow->setVisible(false);
}

}  // namespace nimbero
