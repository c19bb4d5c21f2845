/*
 * Loads fonts through SDL_ttf and keeps one face for each name and pixel size until the end.
 * Measuring uses a single large size and scales the result down to points, while rasterising opens
 * the face at the size asked for.
 */
#include "engine/platform/Fonts.h"

#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/platform/ImageFile.h"
#include "engine/resources/Files.h"

namespace engine {
namespace {

/// Lines are measured once at this size and scaled, so that layout never depends on the window.
constexpr int kMeasuringSize = 256;

float inPoints(int measured, const Font& font) {
    return static_cast<float>(measured) * font.size / kMeasuringSize;
}

}  // namespace

struct Fonts::Face {
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font{nullptr, TTF_CloseFont};
};

Fonts::Fonts(Files& files) : files_(files) {
    TTF_Init();
}

Fonts::~Fonts() {
    // Every font must be closed before TTF_Quit, and members would be destroyed only after this
    // body.
    faces_.clear();
    TTF_Quit();
}

Fonts::Face& Fonts::face(const std::string& name, int pixelSize) {
    // A new key gets an empty slot here. Map entries stay where they are, so returned references
    // outlast later loads.
    std::unique_ptr<Face>& face = faces_[{name, pixelSize}];
    if (face) return *face;

    // The game brings its own stand-ins for the system's fonts.
    const std::string path = files_.resolve(name.ends_with(".ttf") ? name : "fonts/" + name + ".ttf");
    // The face is kept even when loading fails, so the failure is logged once and not retried;
    // callers must check for a null font.
    face = std::make_unique<Face>();
    face->font.reset(TTF_OpenFont(path.c_str(), pixelSize));
    if (face->font) {
        // Hinting would fit glyphs to the pixel grid differently at each size, and scaled
        // measurements would drift from what is drawn.
        TTF_SetFontHinting(face->font.get(), TTF_HINTING_NONE);
    } else {
        logFileError("load", path, TTF_GetError());
    }
    return *face;
}

float Fonts::width(const Font& font, const std::string& line) {
    TTF_Font* measuring = face(font.name, kMeasuringSize).font.get();
    int width = 0;
    if (measuring) TTF_SizeUTF8(measuring, line.c_str(), &width, nullptr);
    return inPoints(width, font);
}

float Fonts::lineHeight(const Font& font) {
    const TTF_Font* measuring = face(font.name, kMeasuringSize).font.get();
    return measuring ? inPoints(TTF_FontHeight(measuring), font) : 0;
}

std::optional<Image> Fonts::rasterise(const Font& font, int pixelSize, const std::string& line) {
    TTF_Font* drawing = face(font.name, pixelSize).font.get();
    if (!drawing) return std::nullopt;
    Result<Image> image = adoptSurface(TTF_RenderUTF8_Blended(drawing, line.c_str(), {255, 255, 255, 255}));
    return image ? std::optional(std::move(*image)) : std::nullopt;
}

}  // namespace engine
