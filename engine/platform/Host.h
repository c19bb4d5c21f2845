#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/Engine.h"

namespace engine {

/// What a device would decide for the app.
struct HostOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool verbose = false;
    std::string assetFolder;     ///< Absolute, with a closing slash.
    std::string writableFolder;  ///< Likewise.
};

/// How the host's loop tells the time and waits for it. A test gives it a clock that moves only when it is waited on.
class FrameClock {
public:
    using Time = std::chrono::steady_clock;

    virtual ~FrameClock() = default;

    virtual Time::time_point now() { return Time::now(); }
    virtual void sleepUntil(Time::time_point due) { std::this_thread::sleep_until(due); }
};

/// Events in, sixty steps a second, and a picture out whenever it differs from the last.
class HostLoop {
public:
    HostLoop(Engine& engine, FrameClock& clock);
    HostLoop(const HostLoop&) = delete;
    HostLoop& operator=(const HostLoop&) = delete;
    ~HostLoop();

    /// Shows the first picture, and turns until the director ends.
    void run();
    /// Waits for the next step, or in the background for the next event; then reads the events, makes the steps that
    /// are due and shows the picture.
    void turn();

private:
    class Loop;
    std::unique_ptr<Loop> loop_;
};

/// Opens the window, lets `createApplication` give the engine its application, and runs that until it ends.
Status runHost(const HostOptions& options, const std::function<void()>& createApplication);

/// The language of a locale name such as "de_AT.UTF-8".
Language languageOfLocale(std::string_view locale);

}  // namespace engine
