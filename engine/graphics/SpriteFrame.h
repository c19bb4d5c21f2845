#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// A picture that is all or part of a texture. A sheet stores only its painted part, without the clear margins.
struct SpriteFrame {
    Ref<Texture> texture;
    Rect source;  ///< The painted part in the texture, from the top left corner.
    Vec2 offset;  ///< Of the painted part in the picture, from the lower left corner.
    Size size;    ///< Of the whole picture.

    /// Null for a null texture.
    static Ref<const SpriteFrame> whole(const Ref<Texture>& texture) {
        if (!texture) return nullptr;
        return std::make_shared<SpriteFrame>(SpriteFrame{texture, {{}, texture->size}, {}, texture->size});
    }
};

}  // namespace engine
