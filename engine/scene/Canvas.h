#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// A texture to draw nodes into, clear at first. As a node it shows what has been drawn, smoothly filtered.
class Canvas : public Sprite {
public:
    explicit Canvas(Size size);

    /// Draws a node as it is now, placed from the canvas's lower left corner. Its textures must live until `finish`.
    void stamp(const Node& node) { node.render(stamps_, {}); }

    /// Ends the drawing. The texture of `frame()` then runs bottom-up, so another sprite must flip it.
    void finish();

private:
    DrawList stamps_;
};

}  // namespace engine
