/*
 * Plays at random with five fingers from a number of starting screens, and checks that nothing
 * breaks and that no link opens unless the right answer to the check was showing. Each game minute
 * opens the start, plays frame by frame, finds the way back to the main menu as a grown-up would
 * and enters a level, to show that the game still works. The random generator is seeded from the
 * start's name, and the fixture remembers which fingers are down, so that presses, moves and lifts
 * follow in a possible order.
 */
#include <random>

#include "Classes/brand/BrandDetailsLayer.h"
#include "Classes/brand/BrandKeyEnterLayer.h"
#include "Classes/brand/CustomKeyBoardLayer.h"
#include "Classes/content/UpdateBrandVersionDialog.h"
#include "Classes/frame/Screen.h"
#include "Classes/levels/Stars.h"
#include "Classes/menus/MoreGamesScene.h"
#include "Classes/menus/SettingsLayer.h"
#include "Classes/prizes/LoadScreen.h"
#include "Classes/prizes/PrizeLayer.h"
#include "tests/support/Brands.h"
#include "tests/support/GameTest.h"

namespace nimbero::test {
namespace {

struct Start {
    const char* name;
    void (*open)();
};

const std::array kStarts{
    Start{"MainMenu", [] { director().replaceScene(StartScene::scene()); }},
    Start{"Level1", [] { director().replaceScene(sceneOfLevel(1)); }},
    Start{"Level2", [] { director().replaceScene(sceneOfLevel(2)); }},
    Start{"Level3", [] { director().replaceScene(sceneOfLevel(3)); }},
    Start{"GiftBox", [] { showScreen(PrizeLayer::PrizeCreator(2)); }},
    Start{"Garage", [] { showScreen(LoadScreen::create(SceneEnum::Garage, 3)); }},
    Start{"Settings", [] { showScreen(SettingsLayer::getSLayer()); }},
    Start{"MoreGames", [] { showScreen(MoreGamesScene::moreGamesSceneLayer()); }},
    Start{"KeyScreen", [] { stored::keyEntered.set(std::rand() % 2 == 0), showScreen(BrandKeyEnterLayer::create()); }},
    Start{"RetryDialog", [] { stored::updateFailed.set(true), director().replaceScene(StartScene::scene()); }},
};

void PrintTo(const Start& start, std::ostream* out) {
    *out << start.name;
}

/// Five restless fingers. NIMBERO_TODDLER_MINUTES sets the game time spent from each start.
class Toddler : public BootedTest, public testing::WithParamInterface<Start> {
protected:
    bool chance(double probability) { return std::bernoulli_distribution(probability)(whim); }
    float upTo(float limit) { return std::uniform_real_distribution<float>(0, limit)(whim); }

    /// Often something that can be touched, else anywhere. The way out is less tempting, so that play gets somewhere.
    Vec2 fancy() {
        // The top right corner holds the way out, so a toy there stays in the choice only 3 times
        // in 100. Points chosen freely mostly stay below 530 for the same reason.
        std::vector<Node*> toys = shown<Node>();
        std::erase_if(toys, [&](Node* node) {
            const bool isCorner = centreOf(*node).y > 560 && centreOf(*node).x > visibleSize().width - 100;
            const bool isToy = dynamic_cast<MenuItem*>(node) || dynamic_cast<BaseTouchSprite*>(node) ||
                               dynamic_cast<CardItem*>(node) || dynamic_cast<ControlButton*>(node);
            return !isToy || (isCorner && !chance(0.03));
        });
        if (!toys.empty() && chance(0.6)) return centreOf(*toys[whim() % toys.size()]);
        return {upTo(visibleSize().width), upTo(chance(0.2) ? 640 : 530)};
    }

    void fidget() {
        // Finger 0 does most of the work: 0.6 directly and a fifth of the remaining 0.4, about
        // 0.68 in all.
        const int finger = chance(0.6) ? 0 : static_cast<int>(whim() % down.size());
        if (chance(0.002)) {
            Engine::current().enterBackground();
            step(3);
            Engine::current().enterForeground();
            // The fingers are forgotten together with their touches, or a later turn would move or
            // lift a touch that has ended.
            down = {};
        } else if (chance(0.004)) {
            input().cancelAll();
            down = {};
        } else if (chance(0.01)) {
            input().setTilt(upTo(2) - 1);
        } else if (!down.at(finger)) {
            press(fancy(), finger);
            down.at(finger) = true;
        } else if (chance(0.3)) {
            move(fancy(), finger);
        } else {
            lift(finger);
            down.at(finger) = false;
        }
    }

    static bool checkIsUp() {
        return isShowing<CustomMessageBoxLayer>() && screen<CustomMessageBoxLayer>().childCount() > 0;
    }

    bool rightAnswerShows() {
        return checkIsUp() && at<Label>(screen<CustomMessageBoxLayer>(), {11033}).text() == std::to_string(askedSum());
    }

    void play(int frames) {
        DrawList list;
        for (int frame = 0, busyness = 0; frame < frames; ++frame) {
            if (frame % 300 == 0) busyness = static_cast<int>(whim() % 4);
            while (chance(std::array{0.0, 0.05, 0.2, 0.6}.at(busyness))) fidget();
            ASSERT_THAT(java.links(), IsEmpty());

            // Read before the step, because the step that accepts the answer may also take the
            // check off the screen.
            const bool earned = rightAnswerShows();
            step();
            ASSERT_TRUE(earned || java.links().empty());
            ASSERT_LE(wonStars(), kStarsPerPrize);
            director().render(list);
            // Clears the record, so that a link that was earned does not fail the next frame's
            // check.
            forgetHistory();
        }
        input().cancelAll();
        input().setTilt(0);
        down = {};

        // A lucky last answer may still have its verdict to come.
        const bool earned = rightAnswerShows();
        wait(0.5f);
        ASSERT_TRUE(earned || java.links().empty());
        forgetHistory();
    }

    /// As a grown-up would: by the buttons that close and go back.
    void findTheMainMenu() {
        for (int tries = 0; tries < 20; ++tries) {
            wait(2);
            readMessages();
            // What may lie over the start scene is asked about first, so the search ends only when
            // the menu is free. Each try does one thing and then looks again.
            if (checkIsUp()) {
                closeCheck();
            } else if (isShowing<UpdateBrandVersionDialog>()) {
                tap(at(screen<UpdateBrandVersionDialog>(), {1, 3}));
            } else if (isShowing<BrandDetailsLayer>()) {
                tap(at(screen<BrandDetailsLayer>(), {50, 1}));
            } else if (isShowing<StartScene>()) {
                return;
            } else {
                tapTopRightCorner();
            }
        }
        FAIL() << "the main menu is out of reach";
    }

    BrandServer server;
    std::mt19937 whim;
    std::array<bool, 5> down{};
};

TEST_P(Toddler, BreaksNothingAndOpensNoLink) {
    const char* chosen = std::getenv("NIMBERO_TODDLER_MINUTES");
    const int minutes = chosen ? parseInt(chosen) : 3;
    whim.seed(std::hash<std::string_view>()(GetParam().name));
    storePrizes(10);
    installBrand(*this);

    for (int minute = 0; minute < minutes && !HasFailure(); ++minute) {
        SCOPED_TRACE(format("minute %d", minute));
        // Varies how near the next prize is from minute to minute, but leaves a prize that is
        // already due.
        if (!isPrizeDue()) stored::wonStarsCount.set(minute % kStarsPerPrize);
        GetParam().open();
        // Makes the change of scene at once, so that play begins on the chosen screen.
        director().changeScene();
        play(60 * Engine::kStepsPerSecond);
        findTheMainMenu();
        chooseCard(minute % kLevelCount + 1);
        ASSERT_TRUE(isShowing<LevelScene>());
    }
}

INSTANTIATE_TEST_SUITE_P(From, Toddler, testing::ValuesIn(kStarts));

}  // namespace
}  // namespace nimbero::test
