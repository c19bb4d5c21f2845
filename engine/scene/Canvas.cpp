/*
 * Collects stamped nodes in a draw list until finish draws them to one surface, which becomes the
 * sprite's frame, and empties the list.
 */
#include "engine/scene/Canvas.h"

#include "engine/Engine.h"

namespace engine {

Canvas::Canvas(Size size) {
    stamps_.reset({std::trunc(size.width), std::trunc(size.height)}, director().pixelsPerPoint());
    setFlippedY(true);
}

void Canvas::finish() {
    Window& window = platform().window;
    Texture texture{stamps_.area(), window.drawToSurface(stamps_, std::ceil(director().pixelsPerPoint()))};
    setFrame(SpriteFrame::whole(std::make_shared<Texture>(std::move(texture))));
    stamps_ = {};
}

}  // namespace engine
