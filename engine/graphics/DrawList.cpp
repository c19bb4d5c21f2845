/*
 * Turns sprites and plain rectangles into world-space vertices and batches that can be compared
 * with another frame's. Both drawing calls end in addQuad, which drops what cannot be seen,
 * appends four vertices and either extends the last batch or opens another. The clip in force is
 * copied into each batch, so reset and setClip affect only the quads added after them.
 */
#include "engine/graphics/DrawList.h"

#include <algorithm>

#include "engine/graphics/Texture.h"

namespace engine {

void DrawList::reset(Size area, float pixelsPerPoint) {
    area_ = area;
    pixelsPerPoint_ = pixelsPerPoint;
    clip_.reset();
    vertices_.clear();
    batches_.clear();
}

void DrawList::add(const Transform& toWorld, Rect target, const Texture& texture, Rect source, Color color,
                   Blend blend) {
    const Surface* surface = texture.surface.get();
    // Only the horizontal scale decides: an x axis of length 2 at 1.5 pixels per point asks for 3.
    if (texture.closeup) surface = texture.surfaceFor(toWorld.xAxis.length() * pixelsPerPoint_);
    if (!surface) return;

    const auto [width, height] = texture.size;
    const Rect uv{{source.origin.x / width, source.origin.y / height},
                  {source.size.width / width, source.size.height / height}};
    addQuad(toWorld, target, surface, uv, color, blend);
}

void DrawList::fill(const Transform& toWorld, Rect target, Color color) {
    addQuad(toWorld, target, nullptr, {}, color, Blend::Normal);
}

void DrawList::addQuad(const Transform& toWorld, Rect target, const Surface* surface, Rect uv, Color color,
                       Blend blend) {
    const Vec2 corner = toWorld.apply(target.origin);
    const Vec2 across = toWorld.xAxis * target.size.width;
    const Vec2 up = toWorld.yAxis * target.size.height;

    const Size bounds{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    // Compares bounding boxes by their centres: in an area 100 wide, a quad 20 wide may be centred
    // anywhere from -10 to 110.
    const Rect reach = Rect::around(area_.centre(), {area_.width + bounds.width, area_.height + bounds.height});
    if (color.a == 0 || !reach.contains(corner + (across + up) * 0.5f)) return;

    const Color tint = color.premultiplied();
    // World y points up but v runs down the picture, so the lower corners take uv.top().
    vertices_.insert(vertices_.end(), {{corner, tint, {uv.origin.x, uv.top()}},
                                       {corner + across, tint, {uv.right(), uv.top()}},
                                       {corner + across + up, tint, {uv.right(), uv.origin.y}},
                                       {corner + up, tint, uv.origin}});

    const bool opaque = blend == Blend::Normal && color.a == 255 && (!surface || surface->isOpaque());
    Batch batch{surface, surface ? surface->serial() : 0, blend, opaque, clip_};
    // Borrowing the last count makes the comparison ignore it.
    if (!batches_.empty()) batch.quads = batches_.back().quads;
    if (batches_.empty() || batches_.back() != batch) batches_.emplace_back(batch).quads = 0;
    ++batches_.back().quads;
}

}  // namespace engine
