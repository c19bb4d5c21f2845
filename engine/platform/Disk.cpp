/*
 * Carries out each file operation through C and POSIX calls and turns failures into the system's
 * own message. Files close themselves when their handle goes out of scope.
 */
#include "engine/platform/Disk.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace engine {
namespace {

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

// Reads errno, so it must run before another call can change it; the callers build their result
// while the file is still open.
Failure lastError() {
    return {std::generic_category().message(errno)};
}

Status checked(bool succeeded) {
    return succeeded ? Status(kDone) : lastError();
}

}  // namespace

bool Disk::exists(const std::string& path) const {
    return ::access(path.c_str(), F_OK) == 0;
}

Result<std::string> Disk::read(const std::string& path) const {
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file) return lastError();

    std::string bytes;
    std::array<char, 32768> block{};
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
        bytes.append(block.data(), count);
    }
    // fread returns 0 both at the end and on an error, and only ferror tells them apart.
    if (std::ferror(file.get()) != 0) return lastError();
    return bytes;
}

Status Disk::write(const std::string& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wbe"));
    // Writing zero bytes would make fwrite return 0 and look like a failure. The flush brings out
    // errors of buffered data, since the result of fclose is not looked at.
    return checked(file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                   std::fflush(file.get()) == 0);
}

Status Disk::sync(const std::string& path) {
    // Opened for reading so that folders work too, and so that the contents are not truncated.
    const File file(std::fopen(path.c_str(), "rbe"));
    return checked(file && ::fsync(::fileno(file.get())) == 0);
}

Status Disk::rename(const std::string& from, const std::string& to) {
    return checked(std::rename(from.c_str(), to.c_str()) == 0);
}

Status Disk::remove(const std::string& path) {
    return checked(::unlink(path.c_str()) == 0);
}

}  // namespace engine
