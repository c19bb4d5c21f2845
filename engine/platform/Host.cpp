#include "engine/platform/Host.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <map>

#include "engine/core/Log.h"
#include "engine/platform/ImageFile.h"
#include "engine/platform/Memory.h"

namespace engine {
namespace {

using Time = FrameClock::Time;
using namespace std::chrono_literals;

constexpr Time::duration kStep = Time::duration(1s) / Engine::kStepsPerSecond;
/// A display that ticks a little before our own clock still gets one step for each of its frames.
constexpr Time::duration kEarlyAllowance = 2ms;
/// After a longer stall the game skips the lost time rather than race through it.
constexpr int kMostStepsAtOnce = 6;

/// Nobody notices a pause once the picture has stood still for this long.
constexpr int kFramesBeforeTidying = 30;

constexpr Input::Contact kMouse = -1;
constexpr float kArrowKeyTilt = 0.6f;

Language systemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale != '\0') return languageOfLocale(locale);
    }
    return Language::English;
}

/// The device's accelerometer where it has one, else the left and right arrow keys, as their events tell.
class TiltSensor {
public:
    TiltSensor() {
        if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
        for (int i = 0; i < SDL_NumSensors() && !sensor_; ++i) {
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) sensor_.reset(SDL_SensorOpen(i));
        }
    }

    void key(SDL_Scancode key, bool down) {
        if (key == SDL_SCANCODE_LEFT) left_ = down;
        if (key == SDL_SCANCODE_RIGHT) right_ = down;
    }

    float lean() const {
        float push = 0;  // What holds the device up pushes against its lean.
        if (sensor_ && SDL_SensorGetData(sensor_.get(), &push, 1) == 0) return -push / SDL_STANDARD_GRAVITY;
        return kArrowKeyTilt * (static_cast<float>(right_) - static_cast<float>(left_));
    }

private:
    std::unique_ptr<SDL_Sensor, decltype(&SDL_SensorClose)> sensor_{nullptr, SDL_SensorClose};
    bool left_ = false;
    bool right_ = false;
};

void setIcon(Window& window, const Disk& disk, const std::string& path) {
    const Result<std::string> bytes = disk.read(path);
    if (!bytes) return;
    if (const Result<Image> icon = decodeImage(*bytes)) window.setIcon(*icon);
}

}  // namespace

class HostLoop::Loop {
public:
    Loop(Engine& engine, FrameClock& clock)
        : engine_(engine), window_(engine.platform.window), clock_(clock), due_(clock.now() + kStep) {}

    void run() {
        show();
        logInfo("First picture shown");
        due_ = clock_.now() + kStep;
        while (!engine_.director.hasEnded()) turn();
    }

    void turn() {
        if (!engine_.director.isAnimating()) {
            SDL_WaitEvent(nullptr);
            due_ = clock_.now();
        } else if (clock_.now() < due_ - kEarlyAllowance) {
            clock_.sleepUntil(due_);
        }
        readEvents();

        const Time::time_point now = clock_.now();
        due_ = firstDue(now);
        for (; due_ <= now + kEarlyAllowance; due_ += kStep) {
            moveFingers(stepsLeft(now));
            engine_.step();
        }
        if (engine_.director.isAnimating()) show();
    }

private:
    void show() {
        engine_.director.render(picture_);
        if (picture_ == shown_) {
            if (stillFrames_ < kFramesBeforeTidying && ++stillFrames_ == kFramesBeforeTidying) returnFreeMemory();
            return;
        }
        stillFrames_ = 0;
        window_.draw(picture_);
        window_.present();
        std::swap(picture_, shown_);
    }

    void readEvents() {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
        engine_.input.setTilt(tilt_.lean());
    }

    void handle(const SDL_Event& event) {
        const SDL_TouchFingerEvent& finger = event.tfinger;
        switch (event.type) {
            case SDL_QUIT: return engine_.director.end();
            case SDL_WINDOWEVENT: return handle(event.window);
            case SDL_FINGERDOWN:
            case SDL_FINGERUP: return touch(finger.fingerId, event.type == SDL_FINGERDOWN, {finger.x, finger.y});
            case SDL_FINGERMOTION: return track(finger.fingerId, {finger.x, finger.y});
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) return;
                return touch(kMouse, event.type == SDL_MOUSEBUTTONDOWN,
                             window_.fractionAt(event.button.x, event.button.y));
            case SDL_MOUSEMOTION: return track(kMouse, window_.fractionAt(event.motion.x, event.motion.y));
            case SDL_KEYDOWN:
            case SDL_KEYUP: return tilt_.key(event.key.keysym.scancode, event.type == SDL_KEYDOWN);
            default: return;
        }
    }

    void handle(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED: return engine_.enterBackground();
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: return engine_.enterForeground();
            case SDL_WINDOWEVENT_FOCUS_LOST: return engine_.input.cancelAll();
            case SDL_WINDOWEVENT_SIZE_CHANGED: engine_.director.fitInto(window_.pixelSize()); [[fallthrough]];
            case SDL_WINDOWEVENT_EXPOSED: shown_ = {}; return;
            default: return;
        }
    }

    void touch(Input::Contact contact, bool down, Vec2 fraction) {
        const Vec2 location = window_.pointAt(fraction, visibleSize());
        if (down) {
            paths_[contact] = {location, location};
            return engine_.input.press(contact, location);
        }
        // A lift is judged on the whole path that led to it: the rest of the path comes first, in the moves that the
        // steps still due in this turn would have made of it.
        if (const auto path = paths_.find(contact); path != paths_.end()) {
            path->second.latest = location;
            for (int steps = stepsLeft(clock_.now()); steps > 0; --steps) moveFinger(contact, path->second, steps);
            paths_.erase(path);
        }
        engine_.input.release(contact, location);
    }

    void track(Input::Contact contact, Vec2 fraction) {
        const auto path = paths_.find(contact);
        if (path != paths_.end()) path->second.latest = window_.pointAt(fraction, visibleSize());
    }

    /// When the next step that is made at `now` is due: after a longer stall, the lost time is skipped.
    Time::time_point firstDue(Time::time_point now) const {
        return std::max(due_, now - (kMostStepsAtOnce - 1) * kStep);
    }

    /// The steps that a turn at `now` makes from its next one on, counting that one, or one when none is due yet.
    int stepsLeft(Time::time_point now) const {
        return 1 + static_cast<int>(std::max(now + kEarlyAllowance - firstDue(now), Time::duration::zero()) / kStep);
    }

    struct FingerPath {
        Vec2 sent;
        Vec2 latest;
    };

    /// One move for each finger and step, however often the device reports, so that a move's length is a speed.
    void moveFingers(int stepsLeft) {
        for (auto& [contact, path] : paths_) moveFinger(contact, path, stepsLeft);
    }

    void moveFinger(Input::Contact contact, FingerPath& path, int stepsLeft) {
        path.sent = lerp(path.sent, path.latest, 1 / static_cast<float>(stepsLeft));
        engine_.input.drag(contact, path.sent);
    }

    Engine& engine_;
    Window& window_;
    FrameClock& clock_;
    Time::time_point due_;
    TiltSensor tilt_;
    std::map<Input::Contact, FingerPath> paths_;
    DrawList picture_;
    DrawList shown_;
    int stillFrames_ = 0;
};

HostLoop::HostLoop(Engine& engine, FrameClock& clock) : loop_(std::make_unique<Loop>(engine, clock)) {}

HostLoop::~HostLoop() = default;

void HostLoop::run() {
    loop_->run();
}

void HostLoop::turn() {
    loop_->turn();
}

Language languageOfLocale(std::string_view locale) {
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
    if (code == "fr") return Language::French;
    if (code == "de") return Language::German;
    if (code == "es") return Language::Spanish;
    if (code == "ru") return Language::Russian;
    return Language::English;
}

Status runHost(const HostOptions& options, const std::function<void()>& createApplication) {
    setLogSink([verbose = options.verbose](LogLevel level, const std::string& line) {
        if (verbose || level == LogLevel::Error) std::fprintf(stderr, "%s\n", line.c_str());
    });

    Result<std::unique_ptr<Window>> window = Window::open(options.width, options.height, options.fullscreen);
    if (!window) return Failure{"cannot open a window: " + window.reason()};

    Clock clock;
    Disk disk;
    JavaBridge java;
    const std::unique_ptr<SoundDevice> sound = makeSystemSoundDevice();
    std::srand(static_cast<unsigned>(clock.since1970().count()));
    setIcon(**window, disk, options.assetFolder + "icon.png");

    Engine engine({**window, clock, disk, *sound, java, options.assetFolder, options.writableFolder, systemLanguage()});
    createApplication();
    if (!engine.launch()) return Failure{"the application did not launch"};
    FrameClock frames;
    HostLoop(engine, frames).run();
    return kDone;
}

}  // namespace engine
