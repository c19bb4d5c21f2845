#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

/// The file system, one step at a time, so that a test can make any one step fail.
class Disk {
public:
    virtual ~Disk() = default;

    virtual bool exists(const std::string& path) const;
    virtual Result<std::string> read(const std::string& path) const;
    virtual Status write(const std::string& path, std::string_view bytes);
    /// Waits until a file's bytes, or a folder's names, would survive a power cut.
    virtual Status sync(const std::string& path);
    virtual Status rename(const std::string& from, const std::string& to);
    virtual Status remove(const std::string& path);
};

}  // namespace engine
