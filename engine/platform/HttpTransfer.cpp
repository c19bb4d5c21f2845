/*
 * Sends one POST with libcurl, blocking the calling thread. `transfer` sets up an easy handle from
 * the request and its limits, `perform` drives it on a multi handle that a stop can wake, and
 * `receive` gathers the body into a `Reply` in `transfer`'s frame. The status is looked at only
 * once the exchange has completed.
 */
#include "engine/platform/HttpTransfer.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace engine {
namespace {

template <auto Free, class T>
auto owned(T* handle) {
    return std::unique_ptr<T, decltype(Free)>(handle, Free);
}

struct Reply {
    std::string body;
    std::size_t limit;
};

std::size_t receive(char* bytes, std::size_t /*size*/, std::size_t count, void* context) {
    Reply& reply = *static_cast<Reply*>(context);
    // The body never outgrows the limit, so the subtraction cannot wrap. With a limit of 10 and 8
    // bytes held, a chunk of 3 is refused: taking fewer bytes than offered makes curl end with
    // CURLE_WRITE_ERROR.
    if (count > reply.limit - reply.body.size()) return 0;
    reply.body.append(bytes, count);
    return count;
}

/// Like `curl_easy_perform`, but ends the moment it is told to stop.
CURLcode perform(CURL* easy, const std::stop_token& stop) {
    const auto multi = owned<curl_multi_cleanup>(curl_multi_init());
    if (curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_FAILED_INIT;
    // Declared after `multi`, so it is unregistered, waiting out a callback in progress, before
    // the handle it wakes is freed.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });

    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
        curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
    }

    int queued = 0;
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &queued);
    const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    // Removal invalidates `outcome`, so its code is copied first.
    curl_multi_remove_handle(multi.get(), easy);
    return code;
}

}  // namespace

Result<std::string> transfer(const HttpRequest& request, const HttpLimits& limits, const std::stop_token& stop) {
    static std::once_flag curlReady;
    std::call_once(curlReady, curl_global_init, CURL_GLOBAL_DEFAULT);

    // A name without a value keeps curl from adding that header of its own accord.
    const auto headers =
        owned<curl_slist_free_all>(curl_slist_append(curl_slist_append(nullptr, "Accept:"), "Expect:"));
    for (const std::string& header : request.headers) curl_slist_append(headers.get(), header.c_str());

    Reply reply{{}, limits.replyBytes};
    const auto easy = owned<curl_easy_cleanup>(curl_easy_init());
    // curl reads the value as a variadic argument of the option's own type, so numbers must arrive
    // as long or curl_off_t.
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_POSTFIELDS, request.body.data());
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    set(CURLOPT_WRITEFUNCTION, &receive);
    set(CURLOPT_WRITEDATA, &reply);
    set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.connect.count()));
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.silence.count()));
    set(CURLOPT_TIMEOUT, static_cast<long>(limits.whole.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // A stop does not wait for a name lookup.

    const CURLcode code = perform(easy.get(), stop);
    if (code == CURLE_WRITE_ERROR) return Failure{"the reply is too large"};
    if (code != CURLE_OK) return Failure{curl_easy_strerror(code)};

    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    // Integer division accepts 200 to 299. By default curl follows no redirect, so a 302 fails
    // here.
    if (status / 100 != 2) return Failure{"status " + std::to_string(status)};
    return std::move(reply.body);
}

}  // namespace engine
