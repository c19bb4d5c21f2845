#include <SDL.h>

#include "Classes/menus/Banner.h"
#include "Classes/menus/SettingsLayer.h"
#include "Classes/prizes/PrizeLayer.h"
#include "engine/platform/Host.h"
#include "tests/support/GameTest.h"

namespace nimbero::test {
namespace {

using namespace std::chrono_literals;

/// The host's own loop over the main menu, fed with the events that the desktop would send to its window, on a
/// clock that moves only when the loop waits for it.
class HostLoopTest : public BootedTest {
protected:
    struct SteppedFrames : FrameClock {
        Time::time_point at;

        Time::time_point now() override { return at; }
        void sleepUntil(Time::time_point due) override { at = std::max(at, due); }
    };

    /// Counts the engine's steps.
    struct StepCounter : Node {
        void count(float /*seconds*/) { ++steps; }
        int steps = 0;
    };

    void SetUp() override {
        BootedTest::SetUp();
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // What the window said of itself as it opened.
        director().runningScene()->addChild(counter);
        counter->schedule(&StepCounter::count);
        loop.emplace(Engine::current(), frames);
    }

    void TearDown() override {
        loop.reset();
        BootedTest::TearDown();
    }

    /// Gives the steps that they made.
    int turn(int turns = 1) {
        const int before = counter->steps;
        for (int done = 0; done < turns; ++done) loop->turn();
        return counter->steps - before;
    }

    static void send(SDL_Event event) {
        if (SDL_PushEvent(&event) != 1) throw std::runtime_error(SDL_GetError());
    }

    static void sendWindow(SDL_WindowEventID what) {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
        send(event);
    }

    static void sendKey(SDL_Scancode key, bool down) {
        SDL_Event event{.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP,
                                .state = static_cast<Uint8>(down ? SDL_PRESSED : SDL_RELEASED),
                                .keysym = {.scancode = key}}};
        send(event);
    }

    /// The pixel of the window under a point of the screen.
    Vec2 pixelAt(Vec2 point) const {
        const Size screen = visibleSize();
        return {std::round(point.x / screen.width * static_cast<float>(device.width)),
                std::round((1 - point.y / screen.height) * static_cast<float>(device.height))};
    }

    /// The left button, over a point of the screen.
    void sendMouse(bool down, Vec2 point) const {
        const Vec2 pixel = pixelAt(point);
        SDL_Event event{.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                                   .button = SDL_BUTTON_LEFT,
                                   .state = static_cast<Uint8>(down ? SDL_PRESSED : SDL_RELEASED),
                                   .x = static_cast<int>(pixel.x),
                                   .y = static_cast<int>(pixel.y)}};
        send(event);
    }

    /// The mouse, moved to a point of the screen.
    void sendMotion(Vec2 point) const {
        const Vec2 pixel = pixelAt(point);
        send(SDL_Event{
            .motion = {.type = SDL_MOUSEMOTION, .x = static_cast<int>(pixel.x), .y = static_cast<int>(pixel.y)}});
    }

    /// A finger that comes down at `from` in one turn, makes each frame's moves in a turn of their own and lifts with
    /// the last frame's moves, where they end.
    void slide(Vec2 from, const std::vector<std::vector<Vec2>>& frames) {
        sendMouse(true, from);
        turn();
        Vec2 at = from;
        for (const std::vector<Vec2>& moves : frames) {
            for (const Vec2 point : moves) sendMotion(at = point);
            if (&moves == &frames.back()) sendMouse(false, at);
            turn();
        }
    }

    float xOf(int order) { return centreOf(menuCard(order)).x; }

    SteppedFrames frames;
    Ref<StepCounter> counter = std::make_shared<StepCounter>();  // Kept when a tap leaves the menu.
    std::optional<HostLoop> loop;
};

TEST_F(HostLoopTest, TheArrowKeysLeanTheRowOfCardsTheirWay) {
    for (const auto& [key, way] : {std::pair(SDL_SCANCODE_RIGHT, 1.0f), {SDL_SCANCODE_LEFT, -1.0f}}) {
        const float start = xOf(1);
        sendKey(key, true);
        turn(30);
        sendKey(key, false);
        turn(12);
        EXPECT_GT((xOf(1) - start) * way, 200) << "in half a second";

        const float rest = xOf(1);
        turn(30);
        EXPECT_EQ(xOf(1), rest) << "once the key is up";
    }
}

TEST_F(HostLoopTest, MinimisedTheGameSleepsAndLetsGoOfTheFingerTillItIsRestored) {
    for (const SDL_WindowEventID restored : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MAXIMIZED}) {
        sendMouse(true, centreOf(menuCard(1)));
        turn();
        sendWindow(SDL_WINDOWEVENT_MINIMIZED);
        EXPECT_EQ(turn(), 0);
        EXPECT_FALSE(sound.musicAudible);

        frames.at += 1min;
        sendMouse(false, centreOf(menuCard(1)));
        EXPECT_EQ(turn(), 0);
        sendWindow(restored);
        EXPECT_EQ(turn(), 1) << "a minute away is not caught up";
        EXPECT_TRUE(sound.musicAudible);
        EXPECT_TRUE(isShowing<StartScene>());
        EXPECT_THAT(takeSounds(), IsEmpty()) << "the card was not tapped";
    }
}

TEST_F(HostLoopTest, LosingFocusLetsGoOfTheFingerAndPlaysOn) {
    sendMouse(true, centreOf(menuCard(1)));
    turn();
    sendWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    sendMouse(false, centreOf(menuCard(1)));
    EXPECT_EQ(turn(), 1);
    EXPECT_TRUE(sound.musicAudible);
    EXPECT_TRUE(isShowing<StartScene>());
    EXPECT_THAT(takeSounds(), IsEmpty()) << "the card was not tapped";

    sendMouse(true, centreOf(menuCard(1)));
    sendMouse(false, centreOf(menuCard(1)));
    turn();
    EXPECT_THAT(takeSounds(), ElementsAre("menuBtn")) << "a tap after it";
}

TEST_F(HostLoopTest, ALongFrameIsCaughtUpOnlyToATenthOfASecond) {
    for (const auto& [stall, steps] : {std::pair(0ms, 1), {50ms, 3}, {100ms, 6}, {1s, 6}, {1min, 6}}) {
        frames.at += stall;
        EXPECT_EQ(turn(), steps) << stall.count() << " ms";
    }
}

/// A flick across the carousel from the middle of card 1: its first frame moves the finger some points to the right,
/// the next one, after a frame that took as long as `stall`, brings it 300 points from where it came down and lifts it.
struct Flick {
    float firstFrame;
    std::chrono::milliseconds stall = 0ms;

    friend void PrintTo(const Flick& flick, std::ostream* out) {
        *out << flick.firstFrame << " points, then a frame of " << 16 + flick.stall.count() << " ms";
    }
};

class Flicks : public HostLoopTest, public testing::WithParamInterface<Flick> {};

TEST_P(Flicks, ScrollTheRowAndGlideAsFastAsTheirLastStep) {
    const auto [firstFrame, stall] = GetParam();
    const Vec2 from = centreOf(menuCard(1));
    const Vec2 to = from + Vec2{300, 0};
    const float start = xOf(1);

    sendMouse(true, from);
    turn();
    if (firstFrame != 0) sendMotion(from + Vec2{firstFrame, 0});
    turn();
    for (const float share : {0.25f, 0.5f, 0.75f, 1.0f}) sendMotion(lerp(from + Vec2{firstFrame, 0}, to, share));
    sendMouse(false, to);
    frames.at += stall;
    const int lastSteps = turn();

    EXPECT_TRUE(isShowing<StartScene>());
    EXPECT_THAT(takeSounds(), IsEmpty()) << "no card was tapped";
    EXPECT_GT(xOf(1) - start, 300 - firstFrame) << "the row follows the finger to where it lifts, and glides on";
    const float lastStep = (300 - firstFrame) / static_cast<float>(lastSteps);
    const float before = xOf(1);
    turn();
    EXPECT_NEAR(xOf(1) - before, lastStep - static_cast<float>(lastSteps), 1)
        << "a glide as fast as the last step, braked by about a point in each frame since";
}

INSTANTIATE_TEST_SUITE_P(FirstFrame, Flicks,
                         testing::Values(Flick{0}, Flick{10}, Flick{30}, Flick{60}, Flick{30, 50ms}),
                         [](const auto& info) {
                             return format("Moves%dThenLiftsAfter%dms", static_cast<int>(info.param.firstFrame),
                                           static_cast<int>(16 + info.param.stall.count()));
                         });

/// A finger that comes down on a button, moves 10 points in each of two frames and in the third jumps to where it
/// lifts at once, as a parent does who changes their mind.
struct SlideOff {
    const char* name;
    /// Opens the screen, and gives where the finger comes down and where it lifts.
    std::function<std::pair<Vec2, Vec2>(Player&)> ends;
    /// What a press of the button would have done.
    std::function<bool()> pressed;

    friend void PrintTo(const SlideOff& slideOff, std::ostream* out) { *out << slideOff.name; }
};

/// Lifted at once, or after a rest of 0.4 s.
class SlidesOff : public HostLoopTest, public testing::WithParamInterface<std::tuple<SlideOff, bool>> {};

TEST_P(SlidesOff, PressNothing) {
    const auto& [slideOff, rests] = GetParam();
    const auto [from, to] = slideOff.ends(*this);
    const bool soundWasOn = stored::soundOn.get();
    const bool tiltWasOn = stored::accelerometerOn.get();
    forgetHistory();

    const Vec2 step = (to - from) * (10 / (to - from).length());
    std::vector<std::vector<Vec2>> path{{from + step}, {from + step * 2}, {to}};
    if (rests) path.resize(path.size() + 24);
    slide(from, path);
    turn(10);
    EXPECT_FALSE(slideOff.pressed());
    EXPECT_THAT(takeSounds(), IsEmpty());
    EXPECT_EQ(stored::soundOn.get(), soundWasOn);
    EXPECT_EQ(stored::accelerometerOn.get(), tiltWasOn);
}

std::pair<Vec2, Vec2> andAside(const Node& button, Vec2 jump) {
    const Vec2 from = Game::centreOf(button);
    return {from, from + jump};
}

const SlideOff kSlidesOff[] = {
    {"SettingsButton",
     [](Player&) {
         return andAside(Game::at(Game::screen<StartScene>(), {99, 6}), {-270, 0});
     },
     Game::isShowing<SettingsLayer>},
    {"LevelsBackArrow",
     [](Player& player) {
         player.chooseCard(1);
         player.wait(1.5f);
         return andAside(Game::at(Game::screen<MainScene>(), {LevelScene::kBackMenuTag, 3}), {-250, -80});
     },
     [] { return !Game::isShowing<MainScene>(); }},
    {"SoundSwitchOntoTiltSwitch",
     [](Player& player) {
         player.tapTopRightCorner();
         auto& menu = Game::at(Game::screen<SettingsLayer>(), {5});
         return std::pair(Game::centreOf(Game::at(menu, {2})), Game::centreOf(Game::at(menu, {4})));
     },
     [] { return !Game::isShowing<SettingsLayer>(); }},
    {"GiftsMoreGamesPlayButton",
     [](Player& player) {
         player.open(PrizeLayer::PrizeCreator(1));
         player.wait(1.5f);
         Node& strip = Game::at(Game::screen<Banner>(), {222});
         return andAside(*Game::at(strip, {111}).children().at(0), {-400, 0});
     },
     Game::isShowing<CustomMessageBoxLayer>},
};

INSTANTIATE_TEST_SUITE_P(From, SlidesOff, testing::Combine(testing::ValuesIn(kSlidesOff), testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "AfterARest" : "AtOnce");
                         });

TEST_F(HostLoopTest, ASlowTapStillOpensItsCard) {
    const Vec2 card = centreOf(menuCard(1));
    std::vector<std::vector<Vec2>> halfASecond(30);
    halfASecond.front() = {card + Vec2{2, 1}};
    halfASecond.back() = {card + Vec2{3, -1}};
    slide(card, halfASecond);
    EXPECT_TRUE(isShowing<MainScene>());
    EXPECT_THAT(takeSounds(), ElementsAre("menuBtn"));
}

/// A flick from the middle of card 1 whose first frame moves 10 points and whose next frame brings the rest, reported
/// on the way, and the lift, where it ends: between two cards, or above or below the row.
class FlicksThatEndOffTheCards : public HostLoopTest, public testing::WithParamInterface<Vec2> {};

TEST_P(FlicksThatEndOffTheCards, StillScrollTheRow) {
    const Vec2 from = centreOf(menuCard(1));
    const Vec2 to = from + GetParam();
    const float start = xOf(1);

    sendMouse(true, from);
    turn();
    sendMotion(from + Vec2{10, 0});
    turn();
    for (const float share : {0.25f, 0.5f, 0.75f, 1.0f}) sendMotion(lerp(from + Vec2{10, 0}, to, share));
    sendMouse(false, to);
    turn();

    ASSERT_TRUE(isShowing<StartScene>());
    EXPECT_THAT(takeSounds(), IsEmpty()) << "no card was tapped";
    const float way = std::copysign(1.0f, GetParam().x);
    const float lifted = xOf(1);
    turn();
    EXPECT_GT((lifted - start) * way, 0) << "the row follows the finger";
    EXPECT_GT((xOf(1) - lifted) * way, 0) << "and glides on";
}

INSTANTIATE_TEST_SUITE_P(To, FlicksThatEndOffTheCards,
                         testing::Values(Vec2{345, 0}, Vec2{-345, 0}, Vec2{250, 250}, Vec2{300, -250}),
                         [](const auto& info) {
                             const Vec2 way = info.param;
                             return format("%d%s%d%s", static_cast<int>(std::abs(way.x)), way.x < 0 ? "Left" : "Right",
                                           static_cast<int>(std::abs(way.y)), way.y < 0 ? "Down" : "Up");
                         });

}  // namespace
}  // namespace nimbero::test
