// The desktop's stand-in for a device: it settles the options and folders, starts the Java part and runs the game.

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "engine/platform/Memory.h"
#include "launcher/JavaPart.h"
#include "launcher/Layout.h"
#include "launcher/Options.h"

namespace launcher {
namespace {

namespace fs = std::filesystem;
using engine::Failure;
using engine::Result;

// Sets a mistyped command line apart from a game that failed, which exits with EXIT_FAILURE.
constexpr int kBadOptionStatus = 2;

int complain(const std::string& reason, int status = EXIT_FAILURE) {
    std::fprintf(stderr, "nimbero: %s\n", reason.c_str());
    return status;
}

// Resolves against the folder of the running program and not the working directory, so the
// launcher can be started from anywhere. Normalising folds any ".." in the relative path.
fs::path besideLauncher(const char* relative) {
    std::error_code ignored;
    return (fs::read_symlink("/proc/self/exe", ignored).parent_path() / relative).lexically_normal();
}

// The first place that holds hd/Default.jpg wins, the build's before the installed one. Joining
// with an empty name leaves a slash at the end of the result.
Result<std::string> findAssets() {
    for (const char* place : {layout::kBuiltAssets, layout::kInstalledAssets}) {
        std::error_code ignored;
        if (fs::exists(besideLauncher(place) / "hd/Default.jpg", ignored)) return (besideLauncher(place) / "").string();
    }
    return Failure{"the assets are missing from " + besideLauncher(layout::kBuiltAssets).string() + " and " +
                   besideLauncher(layout::kInstalledAssets).string()};
}

fs::path defaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG rules ask; otherwise the folder would depend
    // on the working directory.
    if (dataHome && *dataHome == '/') return fs::path(dataHome) / "nimbero";
    const char* home = std::getenv("HOME");
    return home && *home != '\0' ? fs::path(home) / ".local/share/nimbero" : fs::path();
}

// Creates the folder if need be and gives its absolute path with a slash at the end.
Result<std::string> prepareDataFolder(const std::string& chosen) {
    const fs::path wanted = chosen.empty() ? defaultDataFolder() : fs::path(chosen);
    if (wanted.empty()) return Failure{"there is no home folder; name a data folder with --data-dir"};

    std::error_code error;
    fs::create_directories(wanted, error);
    // canonical works only on a path that exists, so it has to follow the creation. After an error
    // it is skipped, which keeps the first reason.
    const fs::path folder = error ? wanted : fs::canonical(wanted, error);
    // access reports through errno; copying that into error lets the one message below serve
    // creating, resolving and permissions alike.
    if (!error && ::access(folder.c_str(), R_OK | W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) return Failure{"cannot use the data folder " + wanted.string() + ": " + error.message()};
    return (folder / "").string();
}

int run(Options options) {
    const Result<std::string> assets = findAssets();
    if (!assets) return complain(assets.reason());
    const Result<std::string> data = prepareDataFolder(options.dataFolder);
    if (!data) return complain(data.reason());
    options.launch.host.assetFolder = *assets;
    options.launch.host.writableFolder = *data;

    engine::keepFreeMemory();
    const fs::path gameLibrary = besideLauncher(layout::kGameLibrary);
    if (options.java) {
        const engine::Status started = startJavaPart(besideLauncher(layout::kJavaPart), gameLibrary);
        // Not fatal: the failure is printed, its status is dropped and the game goes on without
        // Java.
        if (!started) complain(started.reason() + "; playing without links and network");
    }

    // This finds the library that the Java part has loaded, or else loads it.
    void* game = ::dlopen(gameLibrary.c_str(), RTLD_LAZY);
    // nimberoRun is named only for its type. Its address comes from dlsym, so the launcher need
    // not be linked against the game library.
    const auto runGame = game ? reinterpret_cast<decltype(&nimberoRun)>(::dlsym(game, "nimberoRun")) : nullptr;
    // dlerror describes the latest failure, be it in opening the library or in finding the
    // function.
    return runGame ? runGame(options.launch) : complain(::dlerror());
}

}  // namespace
}  // namespace launcher

// The handler spans the whole body, so an exception from parsing or from run ends in a message and
// a failure status.
int main(int argc, char** argv) try {
    using namespace launcher;
    const Result<Options> options = parseOptions({argv + 1, argv + argc});
    if (!options) return complain(options.reason(), kBadOptionStatus);
    // Help returns before run, so asking for it neither creates a data folder nor starts Java.
    if (!options->help) return run(*options);
    std::fputs(kUsage, stdout);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    return launcher::complain(error.what());
}
