#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Result.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Image.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

/// Pixels on the graphics card. A surface must not outlive its window.
class Surface {
public:
    Surface(SDL_Texture* texture, int width, bool opaque);
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    int width() const { return width_; }
    bool isOpaque() const { return opaque_; }
    std::uint64_t serial() const { return serial_; }

private:
    friend class Window;

    SDL_Texture* texture_;
    int width_;
    bool opaque_;
    std::uint64_t serial_;
};

/// The window and all drawing into it.
class Window {
public:
    static Result<std::unique_ptr<Window>> open(int width, int height, bool fullscreen);

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    void setTitle(const std::string& title);
    void setIcon(const Image& icon);

    Size pixelSize() const;
    int longestSurfaceSide() const { return longestSurfaceSide_; }

    /// Null when the graphics card refuses it.
    std::unique_ptr<Surface> upload(const Image& image);
    /// Draws a list onto a clear surface, whose first row is then the picture's bottom.
    std::unique_ptr<Surface> drawToSurface(const DrawList& list, float pixelsPerPoint);

    /// Draws a list as large as the window allows, between black bars where the shapes differ.
    void draw(const DrawList& list);
    /// What has been drawn since the last `present`.
    Image capture() const;
    void present();

    /// From the mouse's coordinates to fractions of the window's width and height.
    Vec2 fractionAt(int x, int y) const;
    /// From fractions of the window, measured from its top left corner, to a point of a picture of `area`.
    Vec2 pointAt(Vec2 fraction, Size area) const;

private:
    Window() = default;

    Rect viewport(Size area) const;
    void drawBatches(const DrawList& list, const Transform& toPixels);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int longestSurfaceSide_ = 0;
    std::vector<Vec2> positions_;
    std::vector<int> indices_;
};

}  // namespace engine
