#include "engine/Engine.h"

#include <mutex>
#include <utility>

namespace engine {
namespace {

// Other threads reach the engine only here, and only while they hold the lock.
std::mutex postLock;
Engine* postedTo = nullptr;

}  // namespace

Engine* Engine::current_ = nullptr;

Engine::Engine(Platform machine)
    : platform(std::move(machine)),
      files(platform.disk, platform.assetFolder, platform.writableFolder),
      settings(files),
      fonts(files),
      textures(files, platform.disk, platform.window),
      spriteFrames(files, textures),
      audio(files, platform.sound),
      input(director) {
    current_ = this;
    {
        const std::lock_guard lock(postLock);
        postedTo = this;
    }
    const Size frame = platform.window.pixelSize();
    director.setView({"", frame, frame});
}

Engine::~Engine() {
    {
        const std::lock_guard lock(postLock);
        postedTo = nullptr;
        posted_.clear();
    }
    // The game's objects go first, while the services that their last steps use are still there.
    director.clearStage();
    http.abandonAll();
    application_.reset();
    settings.flush();
    current_ = nullptr;
}

bool Engine::launch() {
    if (!application_ || !application_->onLaunch()) return false;
    if (director.view()) platform.window.setTitle(director.view()->title);
    director.changeScene();
    return true;
}

void Engine::step(float seconds) {
    if (!director.isAnimating()) return;
    textures.deliverAnswers();
    http.deliverReplies();
    deliverPosted();
    input.step(seconds);
    director.scheduler().step(seconds);
    director.changeScene();
}

void Engine::post(std::function<void()> call) {
    const std::lock_guard lock(postLock);
    if (postedTo) postedTo->posted_.push_back(std::move(call));
}

void Engine::deliverPosted() {
    std::vector<std::function<void()>> calls;
    {
        const std::lock_guard lock(postLock);
        calls.swap(posted_);
    }
    for (const std::function<void()>& call : calls) call();
}

void Engine::enterBackground() {
    if (std::exchange(inBackground_, true)) return;
    input.cancelAll();
    if (application_) application_->onBackground();
}

void Engine::enterForeground() {
    if (std::exchange(inBackground_, false) && application_) application_->onForeground();
}

Size visibleSize() {
    const std::optional<View>& view = director().view();
    return view ? view->visibleSize() : Size();
}

std::int64_t secondsSince1970() {
    return std::chrono::floor<std::chrono::seconds>(platform().clock.since1970()).count();
}

}  // namespace engine
