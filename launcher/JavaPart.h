#pragma once

#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace launcher {

/// Starts a Java machine in this process, on this thread, and has the Java part load the game library.
engine::Status startJavaPart(const std::string& classPath, const std::string& gameLibrary,
                             std::vector<std::string> machineOptions = {});

}  // namespace launcher
