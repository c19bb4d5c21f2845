#pragma once

#include <functional>
#include <future>
#include <list>
#include <string>
#include <thread>

#include "engine/platform/HttpTransfer.h"

namespace engine {

struct HttpResponse {
    HttpRequest request;
    bool succeeded = false;
    std::string body;
};

/// Transfers each request on a thread of its own and hands the replies to the main thread.
class HttpClient {
public:
    /// Whatever a handler captures lives until its reply has been handled.
    using Handler = std::function<void(HttpClient&, const HttpResponse*)>;

    HttpLimits limits;

    void send(HttpRequest request, Handler handler);

    /// The next use starts from a fresh client's limits. Never waits, and requests under way still get their replies.
    void shutDown() { limits = {}; }

    void deliverReplies();
    bool isBusy() const { return !transfers_.empty(); }

    /// Breaks off every request without a reply, for when the app ends.
    void abandonAll() { transfers_.clear(); }

private:
    struct Transfer {
        HttpRequest request;
        Handler handler;
        std::future<Result<std::string>> reply;
        std::jthread worker;
    };

    std::list<Transfer> transfers_;
};

}  // namespace engine
