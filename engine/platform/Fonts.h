#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/Image.h"

namespace engine {

class Files;

/// A TrueType file among the assets, or the name of a system font, at a size in points.
struct Font {
    std::string name;
    float size = 0;
};

/// Measures and rasterises single lines. A font that does not load measures zero and draws nothing.
class Fonts {
public:
    explicit Fonts(Files& files);
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    // In points, and the same in a window of any size.
    float width(const Font& font, const std::string& line);
    float lineHeight(const Font& font);

    /// White on clear, with `pixelSize` pixels to the em.
    std::optional<Image> rasterise(const Font& font, int pixelSize, const std::string& line);

private:
    struct Face;
    Face& face(const std::string& name, int pixelSize);

    Files& files_;
    std::map<std::pair<std::string, int>, std::unique_ptr<Face>> faces_;
};

}  // namespace engine
