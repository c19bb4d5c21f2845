#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/graphics/Texture.h"
#include "engine/platform/Fonts.h"
#include "engine/scene/Node.h"

namespace engine {

/// How a label lays out its text. A box side of 0 follows the text; a box with a width wraps it.
struct TextLayout {
    enum class Across { Left, Centre };
    enum class Down { Top, Centre };

    Size box;
    Across across = Across::Centre;
    Down down = Down::Centre;
};

/// TrueType text, white and anchored at its centre until told otherwise.
class Label : public Node {
public:
    Label(std::string text, Font font, TextLayout layout = {});

    static Ref<Label> create(std::string text, Font font, TextLayout layout = {});

    const std::string& text() const { return text_; }
    void setText(std::string text);
    void setColor(Color color) { color_ = color; }

    /// What the text itself takes up, whatever its box.
    Size textSize() const { return textSize_; }

protected:
    void draw(DrawList& list, const Transform& toWorld, std::uint8_t opacity) const override;

private:
    struct Line {
        float width = 0;
        Texture texture;
    };

    Line makeLine(const std::string& text) const;

    std::string text_;
    Font font_;
    TextLayout layout_;
    Color color_ = kWhite;
    Size textSize_;
    std::vector<Line> lines_;
};

}  // namespace engine
