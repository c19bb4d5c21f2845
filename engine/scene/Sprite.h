#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

inline constexpr Vec2 kCentreAnchor{0.5f, 0.5f};

/// A picture, anchored at its centre. Without a picture it has size zero and draws nothing.
class Sprite : public Node {
public:
    explicit Sprite(Ref<const SpriteFrame> frame = nullptr);

    /// Of a picture file, through the texture cache. One that does not load gives an empty sprite.
    static Ref<Sprite> fromFile(const std::string& name);
    /// The same, but null when the picture does not load.
    static Ref<Sprite> tryFile(const std::string& name);
    /// Of a frame in the sprite-frame cache. A missing one gives an empty sprite.
    static Ref<Sprite> fromFrame(const std::string& name);

    /// Changes the picture and with it the size.
    void setFrame(Ref<const SpriteFrame> frame);
    /// Sets the sprite up anew: a new picture and a centred anchor. False when there is no picture.
    bool initWithFrame(Ref<const SpriteFrame> frame);
    bool initWithFile(const std::string& name);

    const Ref<const SpriteFrame>& frame() const { return frame_; }
    /// Of the whole texture that the picture is cut from.
    Size textureSize() const { return frame_ ? frame_->texture->size : Size(); }

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    Blend blend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

protected:
    void draw(DrawList& list, const Transform& toWorld, std::uint8_t opacity) const override;

private:
    Ref<const SpriteFrame> frame_;
    Color color_ = kWhite;
    Blend blend_ = Blend::Normal;
    bool flippedY_ = false;
};

}  // namespace engine
