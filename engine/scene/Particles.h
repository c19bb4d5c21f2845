#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A value drawn anew for each particle, up to `variance` either side of `mean`.
struct Spread {
    float mean = 0;
    float variance = 0;
};

/// A colour whose channels run from 0 to 1. Larger ones show as 1.
struct FloatColor {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

/// Pictures that fly out from a point. The node removes itself when the last one has gone.
class Particles : public Node {
public:
    struct Recipe {
        Ref<Texture> texture;
        int count = 0;
        float duration = 0;  ///< Over which the particles leave; at 0 they all leave at once.
        Spread life;
        Spread angle;  ///< Degrees, anticlockwise from the right.

        // Along its angle a particle goes from one radius to the other in its life, and flies at its speed besides.
        float startRadius = 0;
        Spread endRadius;
        Spread speed;
        Vec2 gravity;

        float startSize = 0;
        float endSize = 0;
        FloatColor startColor;
        FloatColor endColor;
    };

    /// All at once and in every direction.
    static Recipe explosion();
    /// A slow, steady plume.
    static Recipe smoke();

    explicit Particles(Recipe recipe);

protected:
    void draw(DrawList& list, const Transform& toWorld, std::uint8_t opacity) const override;

private:
    struct Particle {
        float birth;
        float life;
        Vec2 direction;
        float endRadius;
        float speed;
    };

    void update(float seconds);

    Recipe recipe_;
    std::vector<Particle> particles_;
    float age_ = 0;
    float lastDeath_ = 0;
};

}  // namespace engine
