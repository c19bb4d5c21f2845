#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Disk.h"
#include "engine/platform/Fonts.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/SoundDevice.h"
#include "engine/platform/Window.h"
#include "engine/resources/Files.h"
#include "engine/resources/Settings.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {

enum class Language { English, French, German, Spanish, Russian };

/// The kinds of device that the game tells apart. The desktop plays the part of Android.
enum class TargetPlatform { Android = 3, CompactTablet = 5 };

/// Everything the engine takes from the machine. It must outlive the engine.
struct Platform {
    Window& window;
    Clock& clock;
    Disk& disk;
    SoundDevice& sound;
    JavaBridge& java;
    std::string assetFolder;     ///< Absolute, with a closing slash.
    std::string writableFolder;  ///< Likewise.
    Language language = Language::English;
    TargetPlatform target = TargetPlatform::Android;
};

/// The game, as the engine calls it.
class Application {
public:
    virtual ~Application() = default;

    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

/// One run of the app: its services, and the step that moves it on. There is one at a time, and all of it belongs
/// to the main thread.
class Engine {
public:
    static constexpr int kStepsPerSecond = 60;
    static constexpr float kStepSeconds = 1.0f / kStepsPerSecond;

    explicit Engine(Platform machine);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& current() { return *current_; }

    /// Has `call` made on the main thread at the start of the next step. Any thread may ask at any time; without an
    /// engine, or once it has begun to end, the call is dropped.
    static void post(std::function<void()> call);

    Application* application() const { return application_.get(); }
    void setApplication(std::unique_ptr<Application> application) { application_ = std::move(application); }

    /// Launches the application and lets its first scene enter.
    bool launch();
    /// One frame of the game: replies and posted calls, tilt, actions, timers, and then the change of scene if one was
    /// asked for.
    void step(float seconds = kStepSeconds);
    void enterBackground();
    void enterForeground();

    Platform platform;
    Files files;
    Settings settings;
    Fonts fonts;
    TextureCache textures;
    SpriteFrameCache spriteFrames;
    Audio audio;
    HttpClient http;
    Shuffler shuffler;
    Director director;
    Input input;

private:
    static Engine* current_;

    void deliverPosted();

    std::unique_ptr<Application> application_;
    std::vector<std::function<void()>> posted_;  // Guarded by the lock of `post`.
    bool inBackground_ = false;
};

// clang-format off
inline Director& director() { return Engine::current().director; }
inline Input& input() { return Engine::current().input; }
inline Files& files() { return Engine::current().files; }
inline Settings& settings() { return Engine::current().settings; }
inline Fonts& fonts() { return Engine::current().fonts; }
inline TextureCache& textures() { return Engine::current().textures; }
inline SpriteFrameCache& spriteFrames() { return Engine::current().spriteFrames; }
inline Audio& audio() { return Engine::current().audio; }
inline HttpClient& http() { return Engine::current().http; }
inline Shuffler& shuffler() { return Engine::current().shuffler; }
inline Platform& platform() { return Engine::current().platform; }
// clang-format on

/// In points. The visible area starts at the origin and is the whole of the game's window.
Size visibleSize();

std::int64_t secondsSince1970();

}  // namespace engine
