// The game's speed and memory at 1280x720, each figure beside its goal. An argument picks one group by its name.

#include <SDL_image.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <numeric>
#include <thread>

#include "Classes/frame/Preload.h"
#include "Classes/frame/Screen.h"
#include "Classes/levels/Stars.h"
#include "Classes/prizes/PrizeLayer.h"
#include "Classes/prizes/PrizeQuitScene.h"
#include "engine/platform/Memory.h"
#include "tests/support/Player.h"

namespace nimbero::bench {
namespace {

using namespace std::chrono_literals;
using test::Player;
using Time = std::chrono::steady_clock;

double secondsFor(const std::function<void()>& work) {
    const Time::time_point start = Time::now();
    work();
    return std::chrono::duration<double>(Time::now() - start).count();
}

// Takes a copy, so sorting leaves the caller's values in order. For an even number it gives the
// upper of the two middle ones, such as index 2 of 4. An empty list throws.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

double medianOf(int runs, const std::function<double()>& measure) {
    std::vector<double> values(runs);
    std::ranges::generate(values, measure);
    return median(values);
}

// Lower is better, and a value equal to the goal meets it. A goal of 0 gives a figure without a
// verdict. A missed goal is only printed and does not change the exit code.
void report(const std::string& what, double value, const char* unit, double goal = 0) {
    const std::string verdict = goal > 0 ? format("goal %g: %s", goal, value <= goal ? "met" : "MISSED") : "";
    std::printf("%-62s %9.3f %-5s %s\n", what.c_str(), value, unit, verdict.c_str());
    std::fflush(stdout);
}

double residentMegabytes(const std::string& process = "self") {
    // The second number in statm is the resident size in pages, so the first is read and
    // overwritten. For example, 25,600 pages of 4,096 bytes give about 104.9 MB. If the file
    // cannot be opened, the result is 0.
    double pages = 0;
    std::ifstream("/proc/" + process + "/statm") >> pages >> pages;
    return pages * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1e6;
}

/// A step and the list of what to draw: everything in a frame but the rasteriser.
double frameMilliseconds(Player& game) {
    static DrawList list;
    return 1000 * secondsFor([&] {
               game.step();
               director().render(list);
           });
}

/// Steps and draws at the display's pace, as the host does.
double playUntil(const std::function<bool()>& done) {
    return secondsFor([&] {
        DrawList list;
        DrawList shown;
        // The due time grows in fixed steps of 16.667 ms from the start, so a frame that ends at
        // 20 ms is followed by the next at once and lateness does not add up.
        for (Time::time_point due = Time::now(); !done(); std::this_thread::sleep_until(due += 16'667us)) {
            Engine::current().step();
            director().render(list);
            if (list == shown) continue;
            platform().window.draw(list);
            platform().window.present();
            shown = list;
        }
    });
}

void sprites() {
    constexpr int kSprites = 2000;
    constexpr int kFrames = 30;
    constexpr float kScale = 0.4f;
    Player game;
    game.startEngine();
    std::vector<Vec2> places(kSprites);
    for (Vec2& place : places) {
        place = {randomFraction() * 1180 + 20, randomFraction() * 680 + 20};
        Sprite& star = director().runningScene()->addChild(placed(Sprite::fromFile("hd/star_1.png"), place));
        star.setScale(kScale);
        star.run(forever(rotateBy(1, 360)));
        star.run(forever(sequence(moveBy(0.5f, {60, 0}), moveBy(0.5f, {-60, 0}))));
    }

    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_Texture* texture = IMG_LoadTexture(renderer, files().resolve("hd/star_1.png").c_str());
    const auto bare = [&] {
        for (int frame = 0; frame < kFrames; ++frame) {
            SDL_RenderClear(renderer);
            for (const Vec2 place : places) {
                // This repeats the stars' motion at 60 steps a second: 60 units in half a second
                // is 2 a frame, and 360 degrees a second is 6. At this scale the target is 90 *
                // 0.4 = 36 wide, so taking off 18 puts its centre on the place.
                const SDL_FRect target{place.x + 2 * static_cast<float>(frame) - 18, place.y - 18, 90 * kScale,
                                       90 * kScale};
                SDL_RenderCopyExF(renderer, texture, nullptr, &target, 6.0 * frame, nullptr, SDL_FLIP_NONE);
            }
            // Reading the picture back makes both loops wait for the rasteriser.
            const Image picture = Image::clear(1280, 720);
            SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.data.get(), 1280 * 4);
        }
    };
    const auto throughEngine = [&] {
        for (int frame = 0; frame < kFrames; ++frame) game.step(), game.picture();
    };
    // Each run divides the two times, so the figure is a ratio, and 1.15 allows the engine 15
    // percent more than the bare loop.
    report("2,000 sprites, against a bare SDL loop",
           medianOf(7, [&] { return secondsFor(throughEngine) / secondsFor(bare); }), "times", 1.15);
    // Destroying the renderer frees its texture too.
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}

void frames() {
    Player game;
    game.boot();
    const auto measure = [&](
                             const char* what, float seconds, const std::function<void()>& eachFrame = [] {}) {
        // The size sets the number of frames: 3 seconds at 60 steps a second make 180. What
        // eachFrame does counts towards the frame's time.
        std::vector<double> times(static_cast<std::size_t>(seconds * Engine::kStepsPerSecond));
        std::ranges::generate(times, [&] { return 1000 * secondsFor(eachFrame) + frameMilliseconds(game); });
        report(format("Worst frame: %s (median %.3f)", what, median(times)), std::ranges::max(times), "ms", 0.3);
    };

    // Each case gives the number of cars, the card to tap and the seconds to wait after the tap
    // before measuring starts.
    for (const auto& [what, cars, answer, lead] :
         {std::tuple("five cars tumbling", 5, 1, 3.5f), {"four cars braking", 4, 5, 6.0f}}) {
        game.open(BalanceScene::layer(cars, {1, 4, 5}));
        game.wait(2);
        game.tap(game.numberCard(answer));
        game.wait(lead);
        measure(what, 3);
    }

    // The turn's number varies, so turns are opened until one has the 5 that the label promises.
    do {
        game.open(MainScene::scene());
    } while (Player::screen<NumsLayer>().getValidNum() != 5);
    game.winTurn();
    measure("five cars turning into numerals", 5.4f);
    game.wait(4);
    game.press({0, 0});
    measure("twenty stars with bursts", 3, [&] { game.move({randomFraction() * 1138, randomFraction() * 640}); });
    game.lift();

    for (int level = 1; level <= kLevelCount; ++level) {
        report(format("Building a turn of level %d", level),
               1000 * medianOf(21, [&] { return secondsFor([&] { game.open(sceneOfLevel(level)); }); }), "ms", 16.7);
    }
    report("Building the gift screen", 1000 * secondsFor([&] { game.open(PrizeLayer::PrizeCreator(1)); }), "ms");
}

void reload() {
    Player game;
    game.boot();
    const double oneThread = medianOf(5, [] {
        return secondsFor([] {
            for (const std::string& name : preloadTextureNames()) {
                SDL_FreeSurface(IMG_Load(files().resolve(name).c_str()));
            }
        });
    });
    const double reloading = medianOf(9, [&] {
        // Emptied before each run and outside the clock, so that only the loading is timed.
        textures().removeAll();
        return secondsFor([&] { textures().loadTogether(preloadTextureNames()); });
    });
    report(format("Reloading the 120 pictures, against one thread (%.0f ms)", 1000 * oneThread), reloading / oneThread,
           "times", 0.4);

    report("Garage to level, drawn at the display's pace",
           medianOf(5,
                    [&] {
                        game.open(NewReceivedPrizeScene::create());
                        returnFreeMemory();
                        return secondsFor([] {
                                   director().replaceScene(PrizeQuitScene::getScene(1, PrizeQuitScene::kPlayTag));
                               }) +
                               playUntil(Player::isShowing<MainScene>);
                    }),
           "s", 0.4);
}

void garage() {
    Player game;
    game.boot();
    int stored = 0;
    for (const int prizes : {20, 200, 2000}) {
        // Prizes are added to those already stored, so the three sizes take 20, 180 and 1,800 new
        // ones.
        game.storePrizes(prizes - std::exchange(stored, prizes));
        game.boot();
        game.press(Player::centreOf(*Player::screen<StartScene>().child(15)->children().at(0)));
        const double opening = secondsFor([&] { game.lift(); }) + playUntil(Player::isShowing<NewReceivedPrizeScene>);
        report(format("Opening a garage of %d prizes", prizes), opening, "s", 1);
    }

    double worst = 0;
    for (int page = 0; page < 50; ++page) {
        // Both the tap and the 20 frames after it count, so a stall while the page is changing
        // shows up too.
        worst = std::max(worst, 1000 * secondsFor([&] { game.tap(Vec2{90, 53}); }));
        for (int frame = 0; frame < 20; ++frame) worst = std::max(worst, frameMilliseconds(game));
    }
    report("Worst frame of 50 page turns there", worst, "ms", 16.7);
}

void memory() {
    Player game;
    game.boot();
    game.chooseCard(1);
    double early = 0;
    for (int round = 1; round <= 100; ++round) {
        // One star short of a prize, so each round needs just one won turn to reach the gift.
        stored::wonStarsCount.set(kStarsPerPrize - 1);
        game.winTurn();
        game.picture();
        Node& garage = game.unwrapGift();
        game.picture();
        game.tap(Player::at(garage, {4, PrizeQuitScene::kPlayTag}));
        game.waitFor<LevelScene>();
        game.forgetHistory();
        // Starting from round 5 keeps what is loaded just once out of the growth. From 100 MB to
        // 104 MB is 4 percent, within the goal of 5.
        if (round == 5) early = residentMegabytes();
    }
    report(format("Memory growth from round 5 (%.0f MB) to round 100", early), 100 * (residentMegabytes() / early - 1),
           "%", 5);
}

/// The real launcher with its Java part, in a real window.
class Launched {
public:
    // The shell prints its own process number, and exec then turns it into the game, which keeps
    // that number. The first line read is therefore the game's id, and a signal reaches the game
    // itself. Its error output joins the same pipe.
    explicit Launched(const test::TempFolder& data)
        : log_(::popen(format("echo $$; SDL_VIDEODRIVER=x11 exec '%s' --verbose --data-dir '%s' 2>&1", NIMBERO_LAUNCHER,
                              data.path().c_str())
                           .c_str(),
                       "r")),
          process_(parseInt(nextLine())) {}

    Launched(const Launched&) = delete;
    Launched& operator=(const Launched&) = delete;

    // Reading to the end lets the game finish writing its log, since a full pipe would block it
    // while pclose() waits for it to end.
    ~Launched() {
        ::kill(process_, SIGTERM);
        while (!nextLine().empty()) continue;
        ::pclose(log_);
    }

    void waitFor(const char* words) {
        for (std::string line = nextLine(); line.find(words) == std::string::npos; line = nextLine()) {
            if (line.empty()) throw std::runtime_error(std::string("the game ended before it logged ") + words);
        }
    }

    double processorSeconds() const {
        clockid_t clock{};
        timespec used{};
        ::clock_getcpuclockid(process_, &clock);
        ::clock_gettime(clock, &used);
        return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
    }

    double megabytes() const { return residentMegabytes(std::to_string(process_)); }

private:
    // Gives an empty string only when nothing more can be read, as a blank line still holds its
    // newline. A line longer than 511 characters comes in pieces.
    std::string nextLine() {
        std::array<char, 512> line{};
        return std::fgets(line.data(), line.size(), log_) ? line.data() : "";
    }

    // Must be declared before process_, whose initialiser already reads from it.
    std::FILE* log_;
    pid_t process_;
};

void launcher() {
    const test::TempFolder data;
    report("Launch to first picture",
           medianOf(7,
                    [&] {
                        // Declared outside the timed part, so shutting the game down is not
                        // counted.
                        std::optional<Launched> game;
                        return secondsFor([&] { game.emplace(data).waitFor("First picture shown"); });
                    }),
           "s", 0.45);

    Launched game(data);
    game.waitFor("Nimbero. Main menu");
    std::this_thread::sleep_for(1s);
    // For example, 0.2 seconds of processor time over 10 seconds is 2 percent. The watch itself is
    // timed because a sleep can last longer than asked.
    const double before = game.processorSeconds();
    const double watched = secondsFor([] { std::this_thread::sleep_for(10s); });
    report("Still main menu: share of one core", 100 * (game.processorSeconds() - before) / watched, "%", 2);
    report("Still main menu: resident memory", game.megabytes(), "MB", 220);
}

}  // namespace
}  // namespace nimbero::bench

// Without an argument all groups run in the order listed, and a name that matches none runs
// nothing and still succeeds. An exception in one group ends the whole run with a failure.
int main(int argc, char** argv) try {
    using namespace nimbero::bench;
    engine::keepFreeMemory();
    for (const auto& [name, group] : {std::pair("launcher", &launcher),
                                      {"sprites", &sprites},
                                      {"frames", &frames},
                                      {"reload", &reload},
                                      {"garage", &garage},
                                      {"memory", &memory}}) {
        if (argc < 2 || std::string_view(argv[1]) == name) group();
    }
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
