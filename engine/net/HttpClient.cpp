/*
 * Runs each request on its own thread and keeps it in a list until deliverReplies finds its future
 * ready. Handlers run in whichever thread calls deliverReplies, and failed transfers reach them
 * too, with an empty body.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Log.h"

namespace engine {

void HttpClient::send(HttpRequest request, Handler handler) {
    // The task copies the limits and the request, so later changes to the client do not reach a
    // running transfer.
    std::packaged_task<Result<std::string>(std::stop_token)> task(
        [request, limits = limits](const std::stop_token& stop) { return transfer(request, limits, stop); });
    std::future<Result<std::string>> reply = task.get_future();
    transfers_.push_back({std::move(request), std::move(handler), std::move(reply), std::jthread(std::move(task))});
}

void HttpClient::deliverReplies() {
    // Handlers send new requests, so the finished ones are taken out first.
    std::list<Transfer> finished;
    for (auto next = transfers_.begin(); next != transfers_.end();) {
        // Step on first: splicing moves this element into the other list, and its iterator with
        // it.
        const auto transfer = next++;
        if (transfer->reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            finished.splice(finished.end(), transfers_, transfer);
        }
    }

    for (Transfer& transfer : finished) {
        Result<std::string> body = transfer.reply.get();
        if (!body) logFileError("fetch", transfer.request.url, body.reason());
        const HttpResponse response{std::move(transfer.request), static_cast<bool>(body), body ? std::move(*body) : ""};
        transfer.handler(*this, &response);
    }
}

}  // namespace engine
