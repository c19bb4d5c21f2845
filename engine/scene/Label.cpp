/*
 * Breaks a text into lines, rasterises each into its own texture and draws them from the top down.
 * Everything is made in setText, which measures the text as it goes and sets the node's size from
 * the box or, where a side is 0, from the text. Drawing only places the finished textures.
 */
#include "engine/scene/Label.h"

#include <algorithm>
#include <sstream>

#include "engine/Engine.h"
#include "engine/core/Text.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

/// Text seldom lies on whole pixels; rasterising it finer keeps it crisp where it does not.
constexpr float kOversampling = 2;
/// Texts can come from outside, and every line is a texture; beyond these limits a text is cut.
constexpr std::size_t kMostLines = 100;
constexpr std::size_t kMostCharactersInLine = 200;

/// The bytes of `rest` that go on its first line: up to the last space that fits, else as much of a word as fits.
std::size_t firstLineLength(std::string_view rest, const Font& font, float width) {
    const std::string_view longest = firstCharacters(rest, kMostCharactersInLine);
    const auto fits = [&](std::string_view line) {
        return width <= 0 || fonts().width(font, std::string(line)) <= width;
    };

    // A binary search over the character count. At least one character is taken even if it is too
    // wide, so that each line makes progress. With 5 characters of which 3 fit, the bounds go from
    // 1 and 6 to 3 and 6, then to 3 and 4.
    std::size_t fitting = 1;
    std::size_t tooMany = characterCount(longest) + 1;
    while (fitting + 1 < tooMany) {
        const std::size_t middle = (fitting + tooMany) / 2;
        (fits(firstCharacters(longest, middle)) ? fitting : tooMany) = middle;
    }

    const std::size_t length = firstCharacters(longest, fitting).size();
    // The search includes the byte just after the fitting part: if "ab" fits of "ab cd", the break
    // falls at the space behind it. A space at the very start does not count, as it would give an
    // empty line.
    const std::size_t space = rest.rfind(' ', length);
    return length < rest.size() && space != std::string_view::npos && space > 0 ? space : length;
}

std::vector<std::string> breakIntoLines(const std::string& text, const Font& font, float width) {
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    for (std::string paragraph; lines.size() < kMostLines && std::getline(paragraphs, paragraph);) {
        std::erase(paragraph, '\r');
        std::string_view rest = paragraph;
        // The body runs once even for an empty paragraph, so blank lines in the text keep their
        // height.
        do {
            rest.remove_prefix(lines.emplace_back(rest.substr(0, firstLineLength(rest, font, width))).size());
            // The space at the break belongs to neither line; further spaces stay.
            if (rest.starts_with(' ')) rest.remove_prefix(1);
        } while (!rest.empty() && lines.size() < kMostLines);
    }
    return lines;
}

}  // namespace

Label::Label(std::string text, Font font, TextLayout layout) : font_(std::move(font)), layout_(layout) {
    setAnchor(kCentreAnchor);
    setText(std::move(text));
}

Ref<Label> Label::create(std::string text, Font font, TextLayout layout) {
    return std::make_shared<Label>(std::move(text), std::move(font), layout);
}

void Label::setText(std::string text) {
    text_ = std::move(text);
    lines_.clear();
    textSize_ = {};
    for (const std::string& line : breakIntoLines(text_, font_, layout_.box.width)) {
        lines_.push_back(makeLine(line));
        textSize_ = {std::max(textSize_.width, lines_.back().width), textSize_.height + fonts().lineHeight(font_)};
    }
    setSize({layout_.box.width > 0 ? layout_.box.width : textSize_.width,
             layout_.box.height > 0 ? layout_.box.height : textSize_.height});
}

Label::Line Label::makeLine(const std::string& text) const {
    Line line{fonts().width(font_, text), {}};
    const float pixelSize = std::ceil(font_.size * director().pixelsPerPoint() * kOversampling);
    if (const std::optional<Image> image = fonts().rasterise(font_, static_cast<int>(pixelSize), text)) {
        const Size pixels{static_cast<float>(image->width), static_cast<float>(image->height)};
        // Scales pixels back to points by the rounded pixel size. A font of 20 at 1.5 pixels per
        // point is rasterised at 60, so an image 120 pixels wide measures 40 points.
        line.texture = {pixels * (font_.size / pixelSize), platform().window.upload(*image)};
    }
    return line;
}

void Label::draw(DrawList& list, const Transform& toWorld, std::uint8_t opacity) const {
    // Centred text of height 40 in a box of 100 starts at 70 and ends at 30.
    float top = layout_.down == TextLayout::Down::Top ? height() : (height() + textSize_.height) / 2;
    for (const auto& [lineWidth, texture] : lines_) {
        const float left = layout_.across == TextLayout::Across::Left ? 0 : (width() - texture.size.width) / 2;
        list.add(toWorld, {{left, top - texture.size.height}, texture.size}, texture, {{}, texture.size},
                 color_.faded(opacity));
        top -= textSize_.height / static_cast<float>(lines_.size());
    }
}

}  // namespace engine
