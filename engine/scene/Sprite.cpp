/*
 * Gives a node a picture: a frame, which is a piece of a texture with its own size and offset.
 * Each way of setting the picture ends in setFrame, so the node's size keeps in step with the
 * frame, and a null frame makes an empty sprite.
 */
#include "engine/scene/Sprite.h"

#include "engine/Engine.h"

namespace engine {

Sprite::Sprite(Ref<const SpriteFrame> frame) {
    initWithFrame(std::move(frame));
}

Ref<Sprite> Sprite::fromFile(const std::string& name) {
    return std::make_shared<Sprite>(SpriteFrame::whole(textures().load(name)));
}

Ref<Sprite> Sprite::tryFile(const std::string& name) {
    Ref<Sprite> sprite = fromFile(name);
    return sprite->frame() ? sprite : nullptr;
}

Ref<Sprite> Sprite::fromFrame(const std::string& name) {
    return std::make_shared<Sprite>(spriteFrames().get(name));
}

void Sprite::setFrame(Ref<const SpriteFrame> frame) {
    frame_ = std::move(frame);
    setSize(frame_ ? frame_->size : Size());
}

bool Sprite::initWithFrame(Ref<const SpriteFrame> frame) {
    setFrame(std::move(frame));
    setAnchor(kCentreAnchor);
    return frame_ != nullptr;
}

bool Sprite::initWithFile(const std::string& name) {
    return initWithFrame(SpriteFrame::whole(textures().load(name)));
}

void Sprite::draw(DrawList& list, const Transform& toWorld, std::uint8_t opacity) const {
    if (!frame_) return;
    // The flip maps y to height - y: in a sprite 100 high, 30 goes to 70, so the picture stays
    // inside its own box.
    const Transform placed = flippedY_ ? toWorld * Transform{{1, 0}, {0, -1}, {0, height()}} : toWorld;
    list.add(placed, {frame_->offset, frame_->source.size}, *frame_->texture, frame_->source, color_.faded(opacity),
             blend_);
}

}  // namespace engine
