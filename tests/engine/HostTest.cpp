#include <SDL.h>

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

    /// The left button, over a point of the screen.
    void sendMouse(bool down, Vec2 point) const {
        const Size screen = visibleSize();
        SDL_Event event{.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                                   .button = SDL_BUTTON_LEFT,
                                   .state = static_cast<Uint8>(down ? SDL_PRESSED : SDL_RELEASED),
                                   .x = static_cast<int>(std::lround(point.x / screen.width * device.width)),
                                   .y = static_cast<int>(std::lround((1 - point.y / screen.height) * device.height))}};
        send(event);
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

}  // namespace
}  // namespace nimbero::test
