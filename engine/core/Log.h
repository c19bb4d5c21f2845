#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Info, Error };
using LogSink = std::function<void(LogLevel, const std::string& line)>;

/// Lines go nowhere until a sink is set. Any thread may log; the sink hears one line at a time.
void setLogSink(LogSink sink);
void logInfo(const std::string& line);
void logError(const std::string& line);

/// Reports a file that could not be used, as "Cannot load a.png: no such file".
void logFileError(const std::string& verb, const std::string& path, const std::string& reason);

void logFailedAssertion(const char* message, const char* file, const char* function, int line);

}  // namespace engine

/// A failed assertion is logged and the game goes on.
#define ENGINE_ASSERT(condition, message) \
    ((condition) ? void() : ::engine::logFailedAssertion(message, __FILE__, __func__, __LINE__))
