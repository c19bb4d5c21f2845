/*
 * Runs the whole game under a test's control, with fake devices and a clock that the test moves.
 * `launch` builds a fresh engine over the same data folder, and every wait, tap and drag then goes
 * through `step`, which lets outstanding work arrive before it advances one frame. Log lines are
 * kept in two lists, errors apart from the rest, until a test takes or clears them.
 */
#include "tests/support/Game.h"

#include <SDL_image.h>

#include "Classes/frame/LogoLoadScreen.h"
#include "engine/ui/MessageBox.h"
#include "jni/Entry.h"

namespace nimbero::test {

using namespace std::chrono_literals;

Game::Game() {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // A fixed seed makes the sequence from `std::rand` the same in each run.
    std::srand(1);
    setLogSink([this](LogLevel level, const std::string& line) {
        const std::lock_guard lock(logMutex_);
        (level == LogLevel::Error ? errors_ : log_).push_back(line);
    });
}

Game::~Game() {
    // The engine goes first, so that what it logs while closing is still recorded. The sink holds
    // `this` and must be gone before the object is.
    quit();
    setLogSink(nullptr);
}

void Game::startEngine() {
    // The old engine refers to the window, so it must go before the window can be replaced. A
    // window of the right size is used again.
    quit();
    if (!window_ || window_->pixelSize() != Size{static_cast<float>(device.width), static_cast<float>(device.height)}) {
        window_.reset();
        Result<std::unique_ptr<Window>> opened = Window::open(device.width, device.height, false);
        if (!opened) throw std::runtime_error(opened.reason());
        window_ = std::move(*opened);
    }
    engine_ = std::make_unique<Engine>(
        Platform{*window_, clock, disk, sound, java, device.assetFolder, data.path(), device.language});
    open(std::make_shared<Scene>());
}

void Game::launch(const LaunchOptions& options) {
    startEngine();
    createApplication(options);
    if (!engine_->launch()) throw std::runtime_error("the launch failed");
}

void Game::boot() {
    launch();
    waitForNextScreen();
}

void Game::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // This waits in real time while the game's clock stands still, so slow loading costs no
        // game time. The test is repeated after each delivery, since an answer may start more
        // work.
        while (waitsForWorkers && director().isAnimating() && (textures().isLoading() || http().isBusy())) {
            std::this_thread::sleep_for(200us);
            textures().deliverAnswers();
            http().deliverReplies();
        }
        clock.now += 16'667us;
        engine_->step();
    }
}

float Game::waitUntil(const std::function<bool()>& condition, float limit) {
    // The condition is tested before the first step, so one that already holds gives 0 seconds. It
    // is also tested before the limit.
    for (int frames = 0;; ++frames, step()) {
        const float seconds = static_cast<float>(frames) * Engine::kStepSeconds;
        if (condition()) return seconds;
        if (seconds > limit) throw std::runtime_error("waited in vain");
    }
}

float Game::waitForNextScreen() {
    // A weak pointer, because a strong one would keep the old scene alive and the wait would never
    // end. It ends when that scene is destroyed, not merely replaced.
    const std::weak_ptr<Node> scene = director().runningScene()->weak_from_this();
    return waitUntil([&] { return scene.expired(); });
}

void Game::open(const Ref<Scene>& scene) {
    director().replaceScene(scene);
    director().changeScene();
}

void Game::tap(Vec2 point, int finger) {
    press(point, finger);
    lift(finger);
    step();
}

void Game::drag(Vec2 from, Vec2 to, int frames) {
    press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // With 10 frames, a drag from y 50 to 600 moves first to 105 and last to exactly 600,
        // where the finger lifts.
        move(lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        step();
    }
    lift();
    step();
}

bool Game::shows(const Sprite& sprite, const std::string& picture) {
    return sprite.frame() && sprite.frame()->texture == textures().find(picture);
}

bool Game::showsText(const std::string& words) {
    return std::ranges::any_of(shown<Label>(), [&](const Label* label) { return label->text() == words; });
}

std::vector<std::string> Game::readMessages() {
    std::vector<std::string> texts;
    for (MessageBox* box : all<MessageBox>(director().overlay())) {
        // The text is taken before the tap, whose step may destroy the box.
        texts.push_back(box->text());
        tap(*all<MenuItem>(*box).at(0));
    }
    return texts;
}

Image Game::picture() {
    DrawList list;
    director().render(list);
    window_->draw(list);
    return window_->capture();
}

void Game::savePicture(const std::string& pngPath) {
    const Image image = picture();
    // The surface borrows the image's pixels, so `image` must outlive it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(image.data.get(), image.width, image.height, 32, image.width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (IMG_SavePNG(surface.get(), pngPath.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

std::vector<std::string> Game::takeErrors() {
    const std::lock_guard lock(logMutex_);
    return std::exchange(errors_, {});
}

bool Game::logged(const std::string& line) const {
    const std::lock_guard lock(logMutex_);
    return std::ranges::count(log_, line) > 0;
}

void Game::forgetHistory() {
    takeSounds();
    java.calls.clear();
    // Errors are kept, so that `takeErrors` still reports them.
    const std::lock_guard lock(logMutex_);
    log_.clear();
}

}  // namespace nimbero::test
