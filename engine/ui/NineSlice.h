#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture that takes any size by stretching its middle third, while its corners keep their shape.
class NineSlice : public Sprite {
public:
    /// Of a whole texture, and at first of its size; null gives an empty one.
    explicit NineSlice(const Ref<Texture>& texture = nullptr) : Sprite(SpriteFrame::whole(texture)) {}

    static Ref<NineSlice> fromFile(const std::string& name);

protected:
    void draw(DrawList& list, const Transform& toWorld, std::uint8_t opacity) const override;
};

}  // namespace engine
