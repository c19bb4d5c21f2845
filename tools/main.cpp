// Runs the stand-in content server until it is interrupted.

#include <cstdio>
#include <cstdlib>
#include <future>

#include "tools/ContentServer.h"

// Checks the arguments, starts the server, whose own threads answer requests, then parks the main
// thread. Bad usage returns 2, failure to listen 1.
int main(int argc, char** argv) {
    constexpr int kDefaultPort = 8734;
    std::error_code ignored;
    if (argc < 2 || argc > 3 || !std::filesystem::is_directory(argv[1], ignored)) {
        std::fprintf(stderr, "Usage: nimbero-content-server BRANDS_FOLDER [PORT]   (default port %d)\n", kDefaultPort);
        return 2;
    }

    // Text with no leading number becomes 0, which takes any free port.
    const int port = argc == 3 ? static_cast<int>(std::strtol(argv[2], nullptr, 10)) : kDefaultPort;
    const tools::ContentServer server(
        argv[1], port, {}, {.log = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }});
    if (!server.isListening()) {
        std::fprintf(stderr, "Cannot listen on port %d\n", port);
        return 1;
    }
    std::fprintf(stderr, "Serving the brands in %s at %s\n", argv[1], server.address().c_str());
    std::promise<void> never;
    // The promise is never fulfilled, so this blocks and keeps the server in scope until the
    // process is ended.
    never.get_future().wait();
}
