#include "tools/ContentServer.h"

#include <httplib.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>
#include <utility>

namespace tools {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr std::string_view kRest = "/Rest/";
constexpr const char* kEndpoint = "/Rest/(\\w+)";
constexpr const char* kJson = "application/json";
constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kTooLarge = 413;
constexpr std::size_t kMostConnections = 512;
constexpr std::size_t kLoggedChars = 240;

/// The value of a field in a single-quoted request body.
std::string field(const std::string& body, const std::string& name) {
    const std::string opening = "'" + name + "': '";
    const std::size_t found = body.find(opening);
    if (found == std::string::npos) return "";
    const std::size_t start = found + opening.size();
    return body.substr(start, body.find('\'', start) - start);
}

bool isPlainName(const std::string& name) {
    return !name.empty() && !name.starts_with('.') && name.find('/') == std::string::npos;
}

std::optional<std::string> readBrandFile(const std::filesystem::path& brands, const std::string& key,
                                         const std::string& name) {
    if (!isPlainName(key) || !isPlainName(name)) return std::nullopt;
    const std::ifstream file(brands / key / name, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::string updateDateOf(const std::string& brand) {
    rapidjson::Document document;
    if (document.Parse(brand.c_str()).HasParseError() || !document.IsObject()) return "0";
    for (const auto& member : std::as_const(document).GetObject()) {
        if (std::string_view(member.name.GetString()) == "UpdateDate" && member.value.IsString()) {
            return member.value.GetString();
        }
    }
    return "0";
}

std::string photoType(const std::string& name) {
    static const std::map<std::string, std::string> types{
        {".png", "image/png"}, {".jpg", "image/jpeg"},  {".jpeg", "image/jpeg"},
        {".gif", "image/gif"}, {".webp", "image/webp"},
    };
    std::string extension = std::filesystem::path(name).extension().string();
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto found = types.find(extension);
    return found != types.end() ? found->second : ContentServer::Reply{}.contentType;
}

/// What `kEndpoint` matches: a word after "/Rest/".
bool isEndpoint(std::string_view path) {
    if (!path.starts_with(kRest) || path.size() == kRest.size()) return false;
    return std::ranges::all_of(path.substr(kRest.size()),
                               [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; });
}

/// Reads the length as the library itself does, so that it is refused before the library would skip over the body.
bool announcesTooLong(const httplib::Request& in) {
    return in.get_header_value<std::uint64_t>("Content-Length") > ContentServer::kBodyBytes;
}

/// Any byte that could move a terminal's cursor or end the line is shown as an escape, and a long text is cut short.
std::string printable(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) {
        if (text.size() >= kLoggedChars) return text + "... (" + std::to_string(bytes.size()) + " bytes)";
        if (byte == '\\') {
            text += "\\\\";
        } else if (byte >= ' ' && byte <= '~') {
            text += static_cast<char>(byte);
        } else {
            constexpr std::string_view kDigits = "0123456789abcdef";
            text += {'\\', 'x', kDigits[byte >> 4U], kDigits[byte & 0xfU]};
        }
    }
    return text;
}

// The library keeps no body for a request whose handler reads it, and writes the log line on the handler's thread.
thread_local std::string bodyToLog;

std::string logLine(const httplib::Request& in, const httplib::Response& out) {
    std::string_view name = in.path;
    if (name.starts_with(kRest)) name.remove_prefix(kRest.size());
    std::string line = printable(name);
    if (const std::string body = std::exchange(bodyToLog, {}); !body.empty()) line += " " + printable(body);
    if (out.status != kOk) line += " -> " + std::to_string(out.status);
    return line;
}

/// Serves each connection on a thread of its own, up to a bound. A client that falls silent is cut off after a while,
/// and until then it holds up nobody but itself.
class ThreadPerConnection final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override {
        std::unique_lock lock(mutex_);
        ended_.wait(lock, [this] { return running_ < kMostConnections; });
        ++running_;
        std::thread([this, serve = std::move(serve)] {
            serve();
            const std::lock_guard ending(mutex_);
            --running_;
            ended_.notify_all();
        }).detach();
    }

    void shutdown() override {
        std::unique_lock lock(mutex_);
        ended_.wait(lock, [this] { return running_ == 0; });
    }

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    std::size_t running_ = 0;
};

}  // namespace

ContentServer::ContentServer(std::filesystem::path brands, int port, Hook hook)
    : ContentServer(std::move(brands), port, std::move(hook), Settings{}) {}

ContentServer::ContentServer(std::filesystem::path brands, int port, Hook hook, Settings settings)
    : brands_(std::move(brands)), server_(std::make_unique<httplib::Server>()) {
    server_->new_task_queue = [] { return new ThreadPerConnection; };
    server_->set_read_timeout(settings.silence);
    // A refused request leaves its body unread, and that must not be taken for the next request.
    server_->set_keep_alive_max_count(1);
    if (settings.log) {
        server_->set_logger([log = std::move(settings.log)](const httplib::Request& in, const httplib::Response& out) {
            log(logLine(in, out));
        });
    }

    // Only the endpoints ever read a body, and only one of an allowed length.
    server_->set_pre_routing_handler([](const httplib::Request& in, httplib::Response& out) {
        bodyToLog.clear();
        if (announcesTooLong(in)) {
            out.status = kTooLarge;
        } else if (in.method != "POST" || !isEndpoint(in.path)) {
            out.status = kNotFound;
        } else {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        return httplib::Server::HandlerResponse::Handled;
    });

    server_->Post(kEndpoint, [this, hook = std::move(hook)](const httplib::Request& in, httplib::Response& out,
                                                            const httplib::ContentReader& read) {
        // A body sent in chunks or up to the end of the connection tells its length only by arriving.
        std::string body;
        std::size_t arrived = 0;
        bool tooLong = false;
        const auto receive = [&](const char* bytes, std::size_t count) {
            tooLong = count > kBodyBytes - arrived;
            arrived += count;
            if (!tooLong && !in.is_multipart_form_data()) body.append(bytes, count);
            return !tooLong;
        };
        // The parts of a form count against the limit, but are no body of ours.
        const bool whole = in.is_multipart_form_data()
                               ? read([](const httplib::MultipartFormData&) { return true; }, receive)
                               : read(receive);
        if (!whole) {
            out.status = tooLong ? kTooLarge : kBadRequest;
            return;
        }

        bodyToLog = body;
        const Request request{in.matches[1], in.get_header_value("Content-Type"), std::move(body)};
        std::optional<Reply> hooked = hook ? hook(request) : std::nullopt;
        const Reply reply = hooked ? std::move(*hooked) : answer(request);
        out.status = reply.status;
        out.set_content(reply.body, reply.contentType);
    });

    if (port == 0) {
        port_ = server_->bind_to_any_port(kHost);
    } else if (server_->bind_to_port(kHost, port)) {
        port_ = port;
    }
    if (!isListening()) return;
    listener_ = std::jthread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
}

ContentServer::~ContentServer() {
    server_->stop();
}

std::string ContentServer::address() const {
    return std::string("http://") + kHost + ":" + std::to_string(port_) + "/";
}

ContentServer::Reply ContentServer::answer(const Request& request) const {
    const std::string key = field(request.body, "BrandKey");
    const std::string brand =
        readBrandFile(brands_, key, "brand.json").value_or(R"({"ResponseBrandType": "0", "ErrorText": "Unknown key"})");

    if (request.endpoint == "GetBrandVersion") return {.body = brand, .contentType = kJson};
    if (request.endpoint == "CheckForUpdate") return {.body = '"' + updateDateOf(brand) + '"', .contentType = kJson};
    if (request.endpoint == "GetBrandPhotos") {
        const std::string name = field(request.body, "FileName");
        if (auto photo = readBrandFile(brands_, key, name)) {
            return {.body = std::move(*photo), .contentType = photoType(name)};
        }
    }
    return {kNotFound, ""};
}

}  // namespace tools
