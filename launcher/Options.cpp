/*
 * Turns the command line into Options in one pass from left to right, stopping with a Failure at
 * the first argument it cannot use. Options that need a value pull it from the same iterator that
 * drives the loop. A repeated option overwrites the earlier one, and --help only sets a flag, so a
 * mistake after it is still reported.
 */
#include "launcher/Options.h"

#include <charconv>

namespace launcher {
namespace {

constexpr int kShortestSide = 160;
constexpr int kLongestSide = 8192;

// The whole text must be a number: "720p" stops at the p and fails. Both limits are allowed. A
// failing call may still have changed side, so the caller must drop the result.
bool parseSide(std::string_view text, int& side) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    return error == std::errc() && end == text.end() && side >= kShortestSide && side <= kLongestSide;
}

// "1280x720" splits at index 4 into 1280 and 720. Only the first x splits, so "1280x720x2" fails
// on the leftover "x2".
bool parseSize(std::string_view text, engine::HostOptions& host) {
    const std::size_t cross = text.find('x');
    return cross != std::string_view::npos && parseSide(text.substr(0, cross), host.width) &&
           parseSide(text.substr(cross + 1), host.height);
}

}  // namespace

const char* const kUsage = R"(Nimbero, a counting game for children of two to five.

Usage: nimbero [options]

  --size WxH       the window's size (default 1280x720)
  --fullscreen     fill the screen
  --data-dir DIR   where settings and prizes are kept (default $XDG_DATA_HOME/nimbero)
  --brand-key      open the brand-key screen in place of the first main menu
  --no-java        run without the Java part: no links and no network
  --verbose        print the whole log, not only errors
  --help           print this text

The language follows the locale. NIMBERO_CONTENT_SERVER names another content server.
)";

engine::Result<Options> parseOptions(std::span<const char* const> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string option = *next++;
        // Takes the next argument and moves the loop past it, whatever it looks like: in "--size
        // --help" the value is "--help". At the end of the line it gives an empty string, which
        // both callers turn down.
        const auto value = [&] { return std::string(next == arguments.end() ? "" : *next++); };

        if (option == "--size") {
            if (!parseSize(value(), options.launch.host)) {
                return engine::Failure{"--size needs a size such as 1280x720, with sides of 160 to 8192"};
            }
        } else if (option == "--data-dir") {
            options.dataFolder = value();
            // An empty folder has to be refused here, because further on it stands for the
            // default.
            if (options.dataFolder.empty()) return engine::Failure{"--data-dir needs a folder"};
        } else if (option == "--fullscreen") {
            options.launch.host.fullscreen = true;
        } else if (option == "--brand-key") {
            options.launch.brandKey = true;
        } else if (option == "--no-java") {
            options.java = false;
        } else if (option == "--verbose") {
            options.launch.host.verbose = true;
        } else if (option == "--help") {
            options.help = true;
        } else {
            return engine::Failure{"unknown option " + option + " (--help lists the options)"};
        }
    }
    return options;
}

}  // namespace launcher
