#pragma once

#include <functional>
#include <string>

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

/// Opens the window, lets `createApplication` give the engine its application, and runs that until it ends.
Status runHost(const HostOptions& options, const std::function<void()>& createApplication);

/// The language of a locale name such as "de_AT.UTF-8".
Language languageOfLocale(std::string_view locale);

}  // namespace engine
