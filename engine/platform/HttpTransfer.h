#pragma once

#include <chrono>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

/// A POST request.
struct HttpRequest {
    std::string url;
    std::vector<std::string> headers;
    std::string body;
    std::string tag;  ///< Not sent; it comes back with the reply.
};

struct HttpLimits {
    std::chrono::seconds connect{30};
    std::chrono::seconds silence{30};  ///< How long a connected server may keep us waiting.
    std::chrono::seconds whole{600};
    std::size_t replyBytes = std::size_t{32} << 20U;
};

/// Posts over http or https and gives the body of a reply with a success status. Blocks until then, or until `stop`.
Result<std::string> transfer(const HttpRequest& request, const HttpLimits& limits, const std::stop_token& stop);

}  // namespace engine
