#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class Surface;
struct Texture;

enum class Blend { Normal, Additive };

/// One picture of the scene as plain data: quads in drawing order, batched where they can go together.
/// Equal lists draw equal pictures, which is how a still frame is recognised and skipped.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Color color;
        Vec2 uv;

        bool operator==(const Vertex&) const = default;
    };

    struct Batch {
        const Surface* surface = nullptr;  ///< Null for plain colour.
        std::uint64_t surfaceSerial = 0;   ///< Tells a new surface from an old one at the same address.
        Blend blend = Blend::Normal;
        bool opaque = false;
        std::optional<Rect> clip;
        int quads = 0;

        bool operator==(const Batch&) const = default;
    };

    /// Starts a new picture of `area` points. Quads that lie outside it are left out.
    void reset(Size area, float pixelsPerPoint);

    /// Draws `source`, in the texture's points from its top left corner, over `target`.
    void add(const Transform& toWorld, Rect target, const Texture& texture, Rect source, Color color,
             Blend blend = Blend::Normal);
    void fill(const Transform& toWorld, Rect target, Color color);

    /// Confines what follows to a rectangle of the world, or frees it again.
    void setClip(std::optional<Rect> clip) { clip_ = clip; }

    Size area() const { return area_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

    bool operator==(const DrawList&) const = default;

private:
    void addQuad(const Transform& toWorld, Rect target, const Surface* surface, Rect uv, Color color, Blend blend);

    Size area_;
    float pixelsPerPoint_ = 1;
    std::optional<Rect> clip_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace engine
