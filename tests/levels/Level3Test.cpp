/*
 * Plays the level in which a number card is laid on a road to match the cars: the right number
 * lets them cross, a smaller one sinks the road and a bigger one raises it. start() opens a turn
 * with chosen cars and cards, lets it settle and clears the records, and dropOnSquare() gives the
 * answer. pause() works the panel that can hold, replay or leave a turn. The last suite presses
 * each of its buttons when a gift is already due.
 */
#include <set>

#include "Classes/levels/PauseMenuLayer.h"
#include "Classes/levels/Stars.h"
#include "Classes/prizes/PrizeLayer.h"
#include "tests/support/GameTest.h"

namespace nimbero::test {
namespace {

class Level3 : public BootedTest {
protected:
    // The returned level belongs to the screen, so the reference must not be used once another
    // turn has replaced it.
    BalanceScene& start(int cars, std::vector<int> numbers) {
        BalanceScene& level = open(BalanceScene::layer(cars, std::move(numbers)));
        wait(2.5f);
        forgetHistory();
        return level;
    }

    void dropOnSquare(int number) { drag(centreOf(numberCard(number)), centreOf(at(screen<BalanceScene>(), {11, 1}))); }
    // The road rests at y = 351. At 251 it has sunk by 100; at 451 the result is -100, a raised
    // road.
    static float roadSunkBy() { return 351 - at(screen<BalanceScene>(), {11}).position().y; }
    static std::uint8_t shadowOpacity() { return at(screen<BalanceScene>(), {11, 2}).opacity(); }

    /// Gives the level a pause panel, and lets it down.
    PauseMenuLayer& pause(BalanceScene& level) {
        // The panel is found by its tag 125, so a second pause of the same level uses the same
        // panel again.
        auto* panel = level.child<PauseMenuLayer>(125);
        if (!panel) panel = &level.addChild(PauseMenuLayer::LayerCreator(level), 1011, 125);
        // The callback is called directly, with a stand-alone item that carries the tag 1; no
        // button is touched on the screen.
        MenuItem button;
        button.setTag(1);
        level.menuCloseCallback(button);
        wait(0.3f);
        return *panel;
    }

    static bool starsFall() {
        return std::ranges::any_of(all<Sprite>(), [](const Sprite* sprite) { return sprite->z() == 103; });
    }

    static Node& panelButton(PauseMenuLayer& panel, int tag) { return at(*all<Menu>(panel).at(0), {tag}); }
};

TEST_F(Level3, DealsThreeDifferentCardsWithTheAnswerAmongThem) {
    for (int turn = 0; turn < 300; ++turn) {
        const Ref<BalanceScene> level = BalanceScene::layer();
        std::set<int> numbers;
        for (const auto* card : all<BalanceScene::Card>(*level)) numbers.insert(card->getNumIndex());
        // The set drops repeated numbers, so a size of 3 also proves that the cards differ.
        ASSERT_THAT(numbers, testing::AllOf(testing::SizeIs(3), testing::IsSubsetOf({1, 2, 3, 4, 5})));
        ASSERT_THAT(numbers, Contains(all<CarsLayer>(*level).at(0)->childCount()));
    }
}

TEST_F(Level3, ATappedRightCardFliesToTheRoadAndTheCarsCross) {
    start(3, {1, 3, 5});
    const Vec2 other = centreOf(numberCard(5));
    tap(numberCard(3));
    // The answer has been given, so a tap on another card must have no effect; the sounds below
    // hold one "numTaken".
    tap(other);
    EXPECT_NEAR(waitUntil(wonStars), 1.5, 2 * kTwoFrames);
    EXPECT_EQ(all<BalanceScene::Card>().size(), 1);
    wait(4.1f);
    EXPECT_EQ(roadSunkBy(), 0);
    EXPECT_EQ(carsInSight(), 0);
    EXPECT_THAT(takeSounds(), ElementsAre("numTaken", "ok4", "carStart"));

    wait(2);
    EXPECT_THAT(numberCard(3).position(), IsAt(visibleSize().width / 2, 374));
    // The next turn comes 4 + 9.3 s after the star. The waits of 4.1 and 2 s reach 2.1 s past the
    // first 4, which leaves 7.2 s.
    EXPECT_NEAR(waitForNextScreen(), 9.3 - 2.1, 2 * kTwoFrames);
    EXPECT_EQ(sound.effectStops, 1);
}

TEST_F(Level3, TooSmallANumberSinksTheRoadAndTheCarsTumble) {
    start(5, {2, 5, 4});
    // This copy keeps the cars alive, since their rotation is read after the next screen has come.
    const auto cars = screen<CarsLayer>().getCarsArray();
    dropOnSquare(2);
    wait(2);
    EXPECT_EQ(roadSunkBy(), 100);
    EXPECT_EQ(shadowOpacity(), 255);
    // On a level road the card sits at 301 + 64 = 365. It sinks with the road by 100, to 265.
    EXPECT_THAT(numberCard(2).position(), IsAt(visibleSize().width / 2 + 299, 301 + 64 - 100));

    waitForNextScreen();
    for (const Ref<Sprite>& car : cars) EXPECT_NEAR(car->rotation(), 180, 4);
    EXPECT_THAT(takeSounds(),
                ElementsAre("numTaken", "no04", "carCrash", "carCrash", "carCrash", "carCrash", "carCrash"));
    EXPECT_EQ(wonStars(), 0);
    EXPECT_TRUE(isShowing<BalanceScene>());
}

TEST_F(Level3, TooBigANumberRaisesTheRoadAndTheCarBrakesInSmoke) {
    for (const auto& [picture, smokingWheels] : {std::pair("car_1-1.png", 4), {"car_1-2.png", 3}}) {
        do {
            // The car's picture is chosen at random and decides how many wheels smoke, so turns
            // are opened until the wanted one comes.
            start(1, {1, 2, 4});
        } while (screen<CarsLayer>().getCarProperties().at(0).getCarName() != picture);
        const Ref<Sprite> car = screen<CarsLayer>().getCarsArray().at(0);
        dropOnSquare(4);
        waitUntil(isShowing<Particles>);
        EXPECT_EQ(roadSunkBy(), -100);
        EXPECT_EQ(shadowOpacity(), 0);
        EXPECT_EQ(all<Particles>(*car).size(), smokingWheels);
        // Checks the car's front edge, taken from its own coordinates to the screen's, and not its
        // centre.
        EXPECT_NEAR(car->toWorld({car->width(), 0}).x, 816, 17);
        EXPECT_NEAR(waitForNextScreen(), 3, kTwoFrames);
        EXPECT_THAT(takeSounds(), ElementsAre("numTaken", "no04", "carBraking"));
    }
}

TEST_F(Level3, ACardSnatchedInMidDropStillSitsOnTheRoad) {
    // Opened without start(), which would wait until the cards rest; here the card is taken after
    // 0.7 s, while it still drops.
    open(BalanceScene::layer(2, {1, 2, 3}));
    wait(0.7f);
    dropOnSquare(2);
    waitUntil(wonStars);
    wait(2);
    // The usual place on a level road. A drop that went on after the card was taken would pull it
    // away from here.
    EXPECT_THAT(numberCard(2).position(), IsAt(visibleSize().width / 2 + 299, 365));
}

TEST_F(Level3, TheHandPointsUntilACardIsLetGoAndANearMissCallsItOff) {
    start(2, {1, 2, 3});
    EXPECT_NEAR(waitUntil(isShowing<HelpingHand>), 8.5 - 2.5, kTwoFrames);
    EXPECT_THAT(takeSounds(), ElementsAre("helpHand"));
    tap(numberCard(1));
    wait(0.5f);
    EXPECT_FALSE(isShowing<HelpingHand>());

    start(2, {1, 2, 3});
    // Just below the card: nothing is picked up, yet the hand must not come during the next 20 s.
    tap(centreOf(numberCard(1)) - Vec2{0, 85});
    wait(20);
    EXPECT_THAT(takeSounds(), IsEmpty());
}

TEST_F(Level3, ThePausePanelHoldsTheRoadAndReplaysTheSameTurnAfterCarsHaveFinished) {
    BalanceScene& level = start(4, {1, 4, 5});
    dropOnSquare(1);
    // Stops the turn while the road is still sinking, so the equal depth after the pause shows
    // that it was held. Once released, the road goes on down to 125.
    wait(1);
    const float sunk = roadSunkBy();
    Node& menu = *all<Menu>(pause(level)).at(0);
    EXPECT_EQ(roadSunkBy(), sunk);
    tap(at(menu, {1}));
    wait(1 + 2.2f);
    EXPECT_EQ(roadSunkBy(), 125);

    pause(level);
    // The menu is still valid here because pause() brought back the same panel.
    tap(at(menu, {2}));
    wait(2);
    EXPECT_EQ(carsInSight(), 4);
    // The tags count from 500 in the order dealt, so the 5 in {1, 4, 5} has 502 again: the same
    // turn has been set up.
    EXPECT_EQ(numberCard(5).tag(), 502);

    // The replay has replaced the level, so the new one is asked for; the old references are no
    // longer usable.
    tap(at(*all<Menu>(pause(screen<BalanceScene>())).at(0), {0}));
    EXPECT_TRUE(isShowing<StartScene>());
}

// The panel's back only leaves; the level's own back button asks for an ad once a card has been let go.
TEST_F(Level3, OnlyTheBackButtonAsksForAnAdAndOnlyAfterACardIsLetGo) {
    for (const bool byPanel : {false, true}) {
        for (const bool letGo : {false, true}) {
            SCOPED_TRACE(format("%s, %s", byPanel ? "the panel" : "the back button", letGo ? "after" : "before"));
            clock.now += std::chrono::minutes(5);
            BalanceScene& level = start(2, {1, 2, 3});
            // A wrong number for two cars: letting go is enough, and no win is needed.
            if (letGo) dropOnSquare(1);
            if (byPanel) {
                tap(panelButton(pause(level), 0));
            } else {
                tapTopRightCorner();
            }
            EXPECT_TRUE(isShowing<StartScene>());
            EXPECT_EQ(java.callsOf("showFullScreenAd"), !byPanel && letGo ? Texts{"showFullScreenAd 0 0"} : Texts());
        }
    }
}

TEST_F(Level3, AMissingCardIsLoggedAndTheTurnPlaysOnWithoutIt) {
    for (const char* name : {"num2-1.png", "num2-2.png", "shadow_car.png"}) disk.hide(name);
    boot();
    takeErrors();

    start(3, {1, 2, 3});
    EXPECT_EQ(all<BalanceScene::Card>().size(), 2);
    // The 3 keeps the tag of its place in {1, 2, 3} although the card before it is missing.
    EXPECT_EQ(numberCard(3).tag(), 502);
    EXPECT_TRUE(everyScaleIsFinite());

    dropOnSquare(3);
    // The four seconds in which the cars cross come first, then the same 9.3 s as after any win
    // here.
    EXPECT_NEAR(waitForNextScreen(), 4 + 9.3, 2 * kTwoFrames);
    EXPECT_EQ(wonStars(), 1);
    EXPECT_TRUE(isShowing<BalanceScene>());

    const Texts errors = takeErrors();
    for (const char* path : {"/num2-", "/shadow_car.png: "}) {
        EXPECT_THAT(errors, Contains(AllOf(HasSubstr(path), HasSubstr("No such file or directory"))));
    }
}

enum class Paused { WhileTheCarsCross, WhileTheStarsFall };

class PausedWithAGiftDue : public Level3, public testing::WithParamInterface<std::tuple<Paused, int>> {};

// GoogleTest finds this function through the namespace of the enum and uses it to print the
// parameter.
void PrintTo(Paused paused, std::ostream* out) {
    *out << (paused == Paused::WhileTheCarsCross ? "while the cars cross" : "while the stars fall");
}

// Joins the moment and the button, whose tag picks the word: the falling stars with tag 2 give
// RainingReplay.
std::string nameOfCase(const testing::TestParamInfo<PausedWithAGiftDue::ParamType>& info) {
    const bool crossing = std::get<Paused>(info.param) == Paused::WhileTheCarsCross;
    return std::string(crossing ? "Crossing" : "Raining") +
           std::array{"Back", "Play", "Replay"}.at(std::get<int>(info.param));
}

// The fifth star has been won. Every turn that a button leads to is played on, and must not count a sixth.
TEST_P(PausedWithAGiftDue, EveryButtonOfThePanelLeadsToTheGift) {
    const auto [paused, button] = GetParam();
    stored::wonStarsCount.set(kStarsPerPrize - 1);
    BalanceScene& level = start(2, {1, 2, 3});
    // Shows later whether the button ended this turn or let it go on, without keeping the turn
    // alive.
    const std::weak_ptr<Node> turn = level.weak_from_this();
    dropOnSquare(2);
    waitUntil(isPrizeDue);
    if (paused == Paused::WhileTheStarsFall) waitUntil(starsFall);

    tap(panelButton(pause(level), button));
    // Only a new turn has to be won here. After the play button the old one is still running, and
    // it leads to the gift by itself.
    if (turn.expired() && isShowing<BalanceScene>()) winTurn();
    int most = wonStars();
    waitUntil([&] {
        // The highest count is kept from each frame, because a sixth star could be gone again by
        // the end. The wait also stops at the start screen or above five, so a wrong path ends
        // here and fails below.
        most = std::max(most, wonStars());
        return isShowing<PrizeLayer>() || isShowing<StartScene>() || most > kStarsPerPrize;
    });
    EXPECT_TRUE(isShowing<PrizeLayer>());
    EXPECT_LE(most, kStarsPerPrize);
}

INSTANTIATE_TEST_SUITE_P(Level3, PausedWithAGiftDue,
                         testing::Combine(testing::Values(Paused::WhileTheCarsCross, Paused::WhileTheStarsFall),
                                          testing::Values(0, 1, 2)),
                         nameOfCase);

}  // namespace
}  // namespace nimbero::test
