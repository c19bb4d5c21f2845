/*
 * Small helpers that screens share for changing scenes, making pictures and buttons, placing them
 * in corners and blinking. The makers return the node without a parent, so the caller still has to
 * add it.
 */
#include "Classes/frame/Screen.h"

namespace nimbero {

void showScreen(const Ref<Node>& screen) {
    director().replaceScene(Scene::holding(screen));
}

Vec2 visibleCentre() {
    return visibleSize().centre();
}

float scaleFor(float wanted, float measured) {
    return measured > 0 ? wanted / measured : 1;
}

Ref<Sprite> centredPicture(const std::string& name) {
    return placed(atContentScale(Sprite::fromFile(name)), visibleCentre());
}

Ref<SpriteMenuItem> fileButton(const std::string& name, MenuItem::Callback callback) {
    return SpriteMenuItem::fromFiles(name + "_0.png", name + "_1.png", std::move(callback));
}

Ref<SpriteMenuItem> sheetButton(const std::string& name, MenuItem::Callback callback) {
    // The frames are looked up by name on the next line, so their sheet must be known first.
    spriteFrames().addSheet(kButtonSheet);
    return SpriteMenuItem::fromFrames(name + "_0.png", name + "_1.png", std::move(callback));
}

Vec2 cornerPosition(Size button, Corner corner) {
    // A button of 90 by 60 gets an inset of 60 by 40 from the screen edges.
    const Size inset = button * (1 / 1.5f);
    const Size screen = visibleSize();
    return {corner == Corner::TopLeft ? inset.width : screen.width - inset.width, screen.height - inset.height};
}

Ref<SpriteMenuItem> inTopRightCorner(Ref<SpriteMenuItem> button) {
    button->setPosition(cornerPosition(button->size(), Corner::TopRight));
    return atContentScale(std::move(button));
}

void blink(Node& node, float seconds) {
    node.run(forever(sequence(fadeTo(seconds, 255), fadeTo(seconds, 0))));
}

void stopBlinking(Node& node) {
    // This ends every action of the node, not just the blinking, which may stop half faded; hence
    // the full opacity below.
    node.stopActions();
    node.setOpacity(255);
}

}  // namespace nimbero
