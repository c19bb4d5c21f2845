#include "tools/ContentServer.h"

#include "engine/core/Text.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <thread>

namespace nimbero::test {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::AllOf;
using testing::Each;
using testing::HasSubstr;
using testing::StartsWith;

/// Long enough that a reply which comes at all comes well within it, short enough that a test which fails ends.
constexpr std::chrono::milliseconds kPatience = 10s;
constexpr std::size_t kLimit = tools::ContentServer::kBodyBytes;

struct Received {
    std::string bytes;
    bool closed = false;

    std::string header(const std::string& name) const {
        const std::size_t start = bytes.find("\r\n" + name + ": ");
        if (start == std::string::npos) return "";
        const std::size_t value = start + name.size() + 4;
        return bytes.substr(value, bytes.find("\r\n", value) - value);
    }
};

/// Sends exactly the bytes it is given, as much or as little of a request as a client may.
class Client {
public:
    explicit Client(int port) {
        sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(socket_, reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    ~Client() { ::close(socket_); }

    void send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
    }

    /// What the server sends until it closes the connection, or until `wait` has passed.
    Received receive(std::chrono::milliseconds wait = kPatience) {
        Received received;
        const auto end = std::chrono::steady_clock::now() + wait;
        pollfd readable{.fd = socket_, .events = POLLIN};
        while (!received.closed) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (::poll(&readable, 1, static_cast<int>(std::max(left, 0ms).count())) <= 0) break;
            char bytes[4096];
            const ssize_t count = ::recv(socket_, bytes, sizeof bytes, 0);
            received.closed = count <= 0;
            if (count > 0) received.bytes.append(bytes, static_cast<std::size_t>(count));
        }
        return received;
    }

private:
    int socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
};

/// Without "Connection: close", so that only the server ends the connection.
std::string head(const std::string& endpoint, const std::string& framing) {
    return "POST /Rest/" + endpoint + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
           "Content-Type: application/json; charset=utf-8\r\n" + framing + "\r\n\r\n";
}

/// A whole request, after which the client wants nothing more.
std::string request(const std::string& endpoint, const std::string& body) {
    return head(endpoint, "Connection: close\r\nContent-Length: " + std::to_string(body.size())) + body;
}

std::string chunk(const std::string& bytes) {
    return engine::format("%zx\r\n", bytes.size()) + bytes + "\r\n";
}

std::string brandKeyPaddedTo(std::size_t bytes) {
    const std::string body = "{'IMEI': '', 'TypeOS': 'Android', 'BrandKey': '14SUNNY'}";
    return body + std::string(bytes - body.size(), ' ');
}

/// The server of the sample brand, with a silence long enough that no client in a test is cut off by it.
class ContentServerTest : public testing::Test {
protected:
    Received exchange(const std::string& bytes) {
        Client client(server.port());
        client.send(bytes);
        return client.receive();
    }

    std::vector<std::string> takeLog() {
        const std::lock_guard lock(mutex);
        return std::exchange(log, {});
    }

    std::mutex mutex;
    std::vector<std::string> log;
    tools::ContentServer server{NIMBERO_BRANDS,
                                0,
                                {},
                                {.log =
                                     [this](const std::string& line) {
                                         const std::lock_guard lock(mutex);
                                         log.push_back(line);
                                     },
                                 .silence = 60s}};
};

TEST_F(ContentServerTest, RepliesAreLabelledByWhatTheyHold) {
    const auto photo = [](const char* name) {
        return engine::format("{'BrandKey': '14SUNNY', 'TypeOS': 'Android', 'IMEI': '', 'FileName': '%s'}", name);
    };
    const std::vector<std::pair<std::string, std::string>> cases{
        {request("GetBrandVersion", "{'IMEI': '', 'TypeOS': 'Android', 'BrandKey': '14SUNNY'}"), "application/json"},
        {request("GetBrandVersion", "{'BrandKey': 'NOSUCHKEY'}"), "application/json"},
        {request("CheckForUpdate", "{'UpdateDate': '', 'BrandKey': '14SUNNY'}"), "application/json"},
        {request("GetBrandPhotos", photo("logo.png")), "image/png"},
        {request("GetBrandPhotos", photo("picnic.jpg")), "image/jpeg"},
    };
    for (const auto& [sent, type] : cases) {
        const Received reply = exchange(sent);
        EXPECT_THAT(reply.bytes, StartsWith("HTTP/1.1 200 ")) << sent;
        EXPECT_EQ(reply.header("Content-Type"), type) << sent;
    }
}

TEST_F(ContentServerTest, ABodyOverTheLimitIsRefusedBeforeItIsRead) {
    const Received atTheLimit = exchange(request("GetBrandVersion", brandKeyPaddedTo(kLimit)));
    EXPECT_THAT(atTheLimit.bytes, AllOf(StartsWith("HTTP/1.1 200 "), HasSubstr("Sunny Meadow")));

    // Only the announcement is sent: a server that waited for the body would not answer.
    const std::vector<std::string> announced{
        head("GetBrandVersion", "Content-Length: " + std::to_string(kLimit + 1)),
        head("GetBrandVersion", "Content-Length: 268435456") + "{'BrandKey': '14SUNNY'",
        "POST /elsewhere HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 268435456\r\n\r\n",
    };
    for (const std::string& sent : announced) {
        const Received reply = exchange(sent);
        EXPECT_THAT(reply.bytes, StartsWith("HTTP/1.1 413 ")) << sent;
        EXPECT_TRUE(reply.closed) << sent;
    }

    // A body in chunks says how long it is only as it comes; it is read up to the limit and no further.
    const std::string chunked = head("GetBrandVersion", "Connection: close\r\nTransfer-Encoding: chunked");
    EXPECT_THAT(exchange(chunked + chunk(brandKeyPaddedTo(kLimit)) + chunk("")).bytes, StartsWith("HTTP/1.1 200 "));
    EXPECT_THAT(exchange(chunked + chunk(brandKeyPaddedTo(kLimit + 1))).bytes, StartsWith("HTTP/1.1 413 "));

    // Where no endpoint is, no body is read at all.
    for (const std::string line : {"POST /elsewhere", "PUT /Rest/GetBrandVersion"}) {
        const Received reply = exchange(line + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                                        "Transfer-Encoding: chunked\r\n\r\n" + chunk("{'BrandKey': '14SUNNY'}"));
        EXPECT_THAT(reply.bytes, StartsWith("HTTP/1.1 404 ")) << line;
        EXPECT_TRUE(reply.closed) << line;
    }
}

TEST_F(ContentServerTest, ClientsThatStopHalfWayHoldNoOneUpAndAreCutOff) {
    // More than the threads of any pool of a fixed size that one would give such a server.
    constexpr int kStalled = 100;
    std::vector<std::unique_ptr<Client>> stalled;
    for (int i = 0; i < kStalled; ++i) {
        stalled.push_back(std::make_unique<Client>(server.port()));
        stalled.back()->send("POST /Rest/GetBrandVersion HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Ty");
        // One after another, as clients come: a burst would overflow the short queue of connections not yet taken.
        std::this_thread::sleep_for(1ms);
    }
    const Received reply = exchange(request("CheckForUpdate", "{'UpdateDate': '', 'BrandKey': '14SUNNY'}"));
    EXPECT_THAT(reply.bytes, StartsWith("HTTP/1.1 200 "));
    for (const auto& client : stalled) EXPECT_FALSE(client->receive(0ms).closed);

    const tools::ContentServer impatient(NIMBERO_BRANDS, 0, {}, {.silence = 100ms});
    Client client(impatient.port());
    client.send("POST /Rest/GetBrandVersion HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Ty");
    EXPECT_TRUE(client.receive(2s).closed);
}

TEST_F(ContentServerTest, TheLogHasOnePrintableShortLineForEachRequest) {
    const std::string escapes = "{'BrandKey': '\x1b]0;owned\x07\x1b[2J\r\nGetBrandVersion \0\b\\'}"s;
    exchange(request("GetBrandVersion", escapes));
    exchange(request("GetBrandVersion", brandKeyPaddedTo(kLimit)));
    exchange(head("GetBrandVersion", "Content-Length: " + std::to_string(kLimit + 1)));
    exchange(request("Unknown", ""));

    const std::vector<std::string> lines = takeLog();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], R"(GetBrandVersion {'BrandKey': '\x1b]0;owned\x07\x1b[2J\x0d\x0aGetBrandVersion \x00\x08\\'})");
    EXPECT_THAT(lines[1], AllOf(StartsWith("GetBrandVersion {'IMEI': '', 'TypeOS': 'Android', 'BrandKey': '14SUNNY'}"),
                                HasSubstr("... (65536 bytes)")));
    EXPECT_EQ(lines[2], "GetBrandVersion -> 413");
    EXPECT_EQ(lines[3], "Unknown -> 404");
    for (const std::string& line : lines) {
        EXPECT_LT(line.size(), 300);
        EXPECT_THAT(line, Each(AllOf(testing::Ge(' '), testing::Le('~'))));
    }
}

}  // namespace
}  // namespace nimbero::test
