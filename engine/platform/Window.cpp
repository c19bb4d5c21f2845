/*
 * Opens an SDL window with its renderer, makes textures, and draws lists of quads to the window or
 * to a texture. `draw` and `drawToSurface` each clear their target and choose a transform from
 * points to pixels, then `drawBatches` submits one geometry call per batch. `viewport` gives
 * `draw` and `pointAt` the same centred rectangle, so pointer positions agree with the picture.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kLongestSurfaceSide = 8192;
constexpr int kVerticesPerQuad = 4;
constexpr int kIndicesPerQuad = 6;

/// Colours are premultiplied, so that filtering leaves no dark fringe at a transparent edge.
SDL_BlendMode blendModeOf(const DrawList::Batch& batch) {
    if (batch.opaque) return SDL_BLENDMODE_NONE;
    // The result is the source plus what lies behind times this factor. At a source alpha of 0.25,
    // normal blending keeps 0.75 of the background and additive blending keeps all of it.
    const SDL_BlendFactor behind =
        batch.blend == Blend::Additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, behind, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE, behind,
                                      SDL_BLENDOPERATION_ADD);
}

/// A renderer without OpenGL knows only the plain modes.
void setBlendMode(SDL_Renderer* renderer, SDL_Texture* texture, SDL_BlendMode mode) {
    const int error = texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(renderer, mode);
    // Falls back once at most, since a failure of the plain mode itself ends the recursion.
    if (error != 0 && mode != SDL_BLENDMODE_BLEND) setBlendMode(renderer, texture, SDL_BLENDMODE_BLEND);
}

int whole(float value) {
    return static_cast<int>(std::lround(value));
}

SDL_Rect pixelsOf(Rect rect, const Transform& toPixels) {
    // The transform in `draw` turns y over and the one in `drawToSurface` does not, so either
    // corner may have the smaller y. With corners at y 80 and 40, the rectangle starts at 40 and
    // is 40 high.
    const Vec2 a = toPixels.apply(rect.origin);
    const Vec2 b = toPixels.apply({rect.right(), rect.top()});
    return {whole(a.x), whole(std::min(a.y, b.y)), whole(b.x - a.x), whole(std::abs(b.y - a.y))};
}

int pitchOf(const Image& image) {
    return image.width * static_cast<int>(sizeof(Color));
}

}  // namespace

Surface::Surface(SDL_Texture* texture, int width, bool opaque) : texture_(texture), width_(width), opaque_(opaque) {
    static std::uint64_t made = 0;
    // Serials start at 1 and are not handed out again, so they tell surfaces apart even when a new
    // one takes a freed one's address.
    serial_ = ++made;
}

Surface::~Surface() {
    SDL_DestroyTexture(texture_);
}

Result<std::unique_ptr<Window>> Window::open(int width, int height, bool fullscreen) {
    // SDL reads this hint when a texture is created, so it has to be set before the first upload.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Neither touches nor mouse clicks are translated into the other, or one tap would arrive as
    // two events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Failure{SDL_GetError()};

    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // From here on an early return destroys `window`, whose destructor releases whatever was made
    // and quits the video subsystem.
    std::unique_ptr<Window> window(new Window);
    // Asking for OpenGL at once spares the renderer from closing the window and opening another.
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    for (const Uint32 drawing : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
        window->window_ =
            SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags | drawing);
        if (window->window_) break;
    }
    if (window->window_) window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!window->renderer_) return Failure{SDL_GetError()};

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(window->renderer_, &info);
    // A limit of 0 means the renderer states none, so the constant applies alone. Otherwise the
    // smaller wins: 4096 stays 4096, 16384 becomes 8192.
    const int limit = std::min(info.max_texture_width, info.max_texture_height);
    window->longestSurfaceSide_ = limit > 0 ? std::min(limit, kLongestSurfaceSide) : kLongestSurfaceSide;
    return window;
}

Window::~Window() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::setTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

void Window::setIcon(const Image& icon) {
    // This surface only borrows the icon's pixels; SDL makes its own copy for the window, so it
    // can be freed right after.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.data.get(), icon.width, icon.height, 32,
                                                              pitchOf(icon), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

Size Window::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

std::unique_ptr<Surface> Window::upload(const Image& image) {
    const Image fitted = image.fitted(longestSurfaceSide_);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, fitted.width, fitted.height);
    if (!texture) {
        logError(std::string("Cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, fitted.data.get(), pitchOf(fitted));
    return std::make_unique<Surface>(texture, fitted.width, fitted.opaque);
}

std::unique_ptr<Surface> Window::drawToSurface(const DrawList& list, float pixelsPerPoint) {
    const Size pixels = list.area() * pixelsPerPoint;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                             whole(pixels.width), whole(pixels.height));
    if (!texture) {
        logError(std::string("Cannot make a canvas: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderTarget(renderer_, texture);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // Y is not turned over here, so point y 0 lands in row 0 of the texture.
    drawBatches(list, {{pixelsPerPoint, 0}, {0, pixelsPerPoint}, {}});
    SDL_SetRenderTarget(renderer_, nullptr);
    return std::make_unique<Surface>(texture, whole(pixels.width), false);
}

Rect Window::viewport(Size area) const {
    const Size pixels = pixelSize();
    // The smaller ratio wins, so nothing is cut off. An area of 480 by 320 in 1920 by 1080 pixels
    // scales by min(4, 3.375), giving 1620 by 1080 with bars of 150 pixels left and right.
    return Rect::around(pixels.centre(), area * std::min(pixels.width / area.width, pixels.height / area.height));
}

void Window::draw(const DrawList& list) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);

    const Rect view = viewport(list.area());
    const float scale = view.size.height / list.area().height;
    // Points count upwards and pixel rows downwards, so y is negated and point y 0 lands on
    // `view.top()`, the view's largest pixel y.
    drawBatches(list, {{scale, 0}, {0, -scale}, {view.origin.x, view.top()}});
}

void Window::drawBatches(const DrawList& list, const Transform& toPixels) {
    const std::vector<DrawList::Vertex>& vertices = list.vertices();
    positions_.resize(vertices.size());
    std::ranges::transform(vertices, positions_.begin(),
                           [&](const DrawList::Vertex& vertex) { return toPixels.apply(vertex.position); });
    // Indices depend only on the quad's number, so the buffer grows when a longer list comes and
    // is otherwise reused. Quad 1 adds 4, 5, 6, 4, 6, 7.
    for (std::size_t quad = indices_.size() / kIndicesPerQuad; quad < vertices.size() / kVerticesPerQuad; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            indices_.push_back(static_cast<int>(quad) * kVerticesPerQuad + corner);
        }
    }

    constexpr int kStride = sizeof(DrawList::Vertex);
    std::size_t first = 0;
    for (const DrawList::Batch& batch : list.batches()) {
        // A batch without its own clip is still held to the list's area, which keeps it out of the
        // black bars.
        const SDL_Rect clip = pixelsOf(batch.clip.value_or(Rect{{}, list.area()}), toPixels);
        SDL_RenderSetClipRect(renderer_, &clip);

        SDL_Texture* texture = batch.surface ? batch.surface->texture_ : nullptr;
        setBlendMode(renderer_, texture, blendModeOf(batch));
        const int count = batch.quads * kVerticesPerQuad;
        // The arrays are handed over from `first` onwards, so each batch counts its vertices from
        // 0 and can share the same indices. Positions come from the transformed copy, packed as
        // `Vec2`, while colours and texture coordinates stay in the list's vertices; hence the two
        // strides.
        SDL_RenderGeometryRaw(renderer_, texture, &positions_[first].x, sizeof(Vec2),
                              reinterpret_cast<const SDL_Color*>(&vertices[first].color), kStride,
                              &vertices[first].uv.x, kStride, count, indices_.data(), batch.quads * kIndicesPerQuad,
                              sizeof(int));
        first += count;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

Image Window::capture() const {
    const Size pixels = pixelSize();
    Image image = Image::clear(whole(pixels.width), whole(pixels.height));
    // SDL leaves the back buffer undefined after presenting, so this has to run before `present`.
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.data.get(), pitchOf(image));
    return image;
}

void Window::present() {
    SDL_RenderPresent(renderer_);
}

Vec2 Window::fractionAt(int x, int y) const {
    int width = 1;
    int height = 1;
    // Mouse events use window coordinates, which differ from pixels on a high-density display, so
    // `pixelSize` would not do here.
    SDL_GetWindowSize(window_, &width, &height);
    return {static_cast<float>(x) / static_cast<float>(width), static_cast<float>(y) / static_cast<float>(height)};
}

Vec2 Window::pointAt(Vec2 fraction, Size area) const {
    const Size pixels = pixelSize();
    const Rect view = viewport(area);
    // The fraction counts down from the top and points count up, so y is turned over. In the 1920
    // by 1080 example the middle is pixel (960, 540); less the origin (150, 0) and times 320/1080,
    // that is point (240, 160). Over the bars the result lies outside `area`.
    const Vec2 pixel{fraction.x * pixels.width, (1 - fraction.y) * pixels.height};
    return (pixel - view.origin) * (area.height / view.size.height);
}

}  // namespace engine
