#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace engine {

/// The root of a screen's tree.
class Scene : public Node {
public:
    /// A new scene with one child; null for a null child.
    static Ref<Scene> holding(const Ref<Node>& layer);
};

/// A node as large as the screen, placed by its lower left corner.
class Layer : public Node {
public:
    Layer();
};

/// A layer filled with one colour.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color) : color_(color) {}

protected:
    void draw(DrawList& list, const Transform& toWorld, std::uint8_t opacity) const override;

private:
    Color color_;
};

}  // namespace engine
