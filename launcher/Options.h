/*
 * Carries the parsed command line: launch goes on to the game library, and the rest steers the
 * launcher itself.
 */
#pragma once

#include <span>
#include <string>

#include "jni/Entry.h"

namespace launcher {

extern const char* const kUsage;

struct Options {
    nimbero::LaunchOptions launch;
    std::string dataFolder;  ///< Empty for the default.
    bool java = true;
    bool help = false;
};

engine::Result<Options> parseOptions(std::span<const char* const> arguments);

}  // namespace launcher
