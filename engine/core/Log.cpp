#include "engine/core/Log.h"

#include <mutex>

#include "engine/core/Text.h"

namespace engine {
namespace {

std::mutex sinkMutex;
LogSink currentSink;

void write(LogLevel level, const std::string& line) {
    const std::lock_guard lock(sinkMutex);
    if (currentSink) currentSink(level, line);
}

}  // namespace

void setLogSink(LogSink sink) {
    const std::lock_guard lock(sinkMutex);
    currentSink = std::move(sink);
}

void logInfo(const std::string& line) {
    write(LogLevel::Info, line);
}

void logError(const std::string& line) {
    write(LogLevel::Error, line);
}

void logFileError(const std::string& verb, const std::string& path, const std::string& reason) {
    logError("Cannot " + verb + " " + path + ": " + reason);
}

void logFailedAssertion(const char* message, const char* file, const char* function, int line) {
    logInfo(format("Assert failed: %s", message));
    logError(format("%s function:%s line:%d", file, function, line));
}

}  // namespace engine
