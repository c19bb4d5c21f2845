#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace tools {

/// A stand-in for the content server, on this machine only.
///
/// Each brand is a folder named after its key, with its photos and a "brand.json" that is the brand-version reply.
/// The folders are read at every request, so raising "UpdateDate" in that file publishes a new version.
class ContentServer {
public:
    /// A longer request body is refused before it is read.
    static constexpr std::size_t kBodyBytes = 64 * 1024;

    struct Request {
        std::string endpoint;
        std::string contentType;
        std::string body;
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/octet-stream";
    };

    /// Sees each request first, on a thread of the server, and may answer in its place.
    using Hook = std::function<std::optional<Reply>(const Request&)>;
    /// Gets a printable line for each request answered, on a thread of the server.
    using Log = std::function<void(const std::string& line)>;

    struct Settings {
        Log log;
        /// How long a client may fall silent in the middle of a request before it is cut off.
        std::chrono::milliseconds silence{5000};
    };

    /// Port 0 takes any free one. The hook may be empty.
    ContentServer(std::filesystem::path brands, int port, Hook hook);
    ContentServer(std::filesystem::path brands, int port, Hook hook, Settings settings);
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;
    ~ContentServer();

    bool isListening() const { return port_ > 0; }
    int port() const { return port_; }
    std::string address() const;

private:
    Reply answer(const Request& request) const;

    std::filesystem::path brands_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = -1;
    std::jthread listener_;
};

}  // namespace tools
