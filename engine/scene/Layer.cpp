/*
 * Wraps a node in a new scene, gives each layer the visible size at construction, and fills colour
 * layers with their faded colour.
 */
#include "engine/scene/Layer.h"

#include "engine/Engine.h"

namespace engine {

Ref<Scene> Scene::holding(const Ref<Node>& layer) {
    if (!layer) return nullptr;
    auto scene = std::make_shared<Scene>();
    scene->addChild(layer);
    return scene;
}

Layer::Layer() {
    setSize(visibleSize());
}

void ColorLayer::draw(DrawList& list, const Transform& toWorld, std::uint8_t opacity) const {
    list.fill(toWorld, {{}, size()}, color_.faded(opacity));
}

}  // namespace engine
