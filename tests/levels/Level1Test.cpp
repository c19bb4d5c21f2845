/*
 * Plays the counting level in game time and checks it by sounds, stars, positions and the screen
 * shown. Most tests begin with startWith(), which opens turns until one has the wanted number of
 * cars, lets it settle and clears the records; they then touch numerals and wait. Others examine
 * one part alone: deals that are created but not opened, the grid of the cars, or the strip of
 * stars.
 */
#include <set>

#include "Classes/levels/StarLayer.h"
#include "Classes/levels/Stars.h"
#include "Classes/prizes/PrizeLayer.h"
#include "tests/support/GameTest.h"

namespace nimbero::test {
namespace {

class Level1 : public BootedTest {
protected:
    // The deal is random, so scenes are opened until one fits. The number must be one that the
    // level can deal, or the loop does not end.
    void startWith(int cars) {
        do {
            open(MainScene::scene());
        } while (screen<NumsLayer>().getValidNum() != cars);
        wait(1.5f);
        forgetHistory();
    }

    // The stars are told from other sprites by their z of 101. The list is built anew at each
    // call, so an index means another star once one has burst.
    static std::vector<Sprite*> stars() {
        std::vector<Sprite*> found = all<Sprite>();
        std::erase_if(found, [](const Sprite* sprite) { return sprite->z() != 101; });
        return found;
    }
};

TEST_F(Level1, DealsThreeDifferentNumeralsWithTheAnswerMostOftenLast) {
    constexpr int kTurns = 1500;
    int last = 0;
    for (int turn = 0; turn < kTurns; ++turn) {
        const Ref<MainScene> level = MainScene::create();
        const int cars = at(*level, {100, 101}).childCount();
        std::vector<int> numbers;
        for (const Node* choice : all<NumItemSprite>(*level)) numbers.push_back(choice->tag());
        ASSERT_EQ(std::set(numbers.begin(), numbers.end()).size(), 3);
        ASSERT_THAT(numbers, Contains(cars));
        // A wrong answer comes from 1 to 4; a 5 can appear only when it is the answer.
        ASSERT_THAT(numbers, testing::Each(testing::AnyOf(1, 2, 3, 4, cars)));
        ASSERT_FALSE(shows(*all<Sprite>(*level).at(0), "BG_1.png"));
        last += numbers.back() == cars;
    }
    // Expects 799.5 of the 1500 turns, give or take 60. An even choice among three places would
    // give about 500 and fail.
    EXPECT_NEAR(last, 0.533 * kTurns, 0.04 * kTurns);
}

TEST_F(Level1, TheCarsShareTheScreenInAGrid) {
    // Row n - 1 holds the centres for n cars, as fractions of the visible width and height. Five
    // cars stand three above and two below.
    const std::vector<std::vector<Vec2>> places{
        {{0.5f, 0.33333f}},
        {{0.285f, 0.33333f}, {0.715f, 0.33333f}},
        {{0.285f, 0.5f}, {0.715f, 0.5f}, {0.5f, 0.27167f}},
        {{0.285f, 0.5f}, {0.715f, 0.5f}, {0.27f, 0.27167f}, {0.73f, 0.27167f}},
        {{0.20333f, 0.5f}, {0.5f, 0.5f}, {0.79667f, 0.5f}, {0.27f, 0.27167f}, {0.73f, 0.27167f}},
    };
    // The last car fills its cell's width less 10. On a screen 1000 wide, the second of two cars
    // would be 0.43 * 1000 - 10 = 420 wide.
    const std::array lastCellWidths{0.9088f, 0.43f, 0.46f, 0.46f, 0.32667f};
    const auto [w, h] = visibleSize();
    for (std::size_t row = 0; row < places.size(); ++row) {
        CarsLayer& cars = open(CarsLayer::layer(static_cast<int>(row) + 1, 1, 0, 0, false));
        cars.movingCars();
        wait(1.5f);
        for (std::size_t car = 0; car <= row; ++car) {
            EXPECT_THAT(cars.getCarsArray().at(car)->position(), IsAt(places[row][car].x * w, places[row][car].y * h));
        }
        const Sprite& last = *cars.getCarsArray().back();
        EXPECT_NEAR(last.width() * last.scale(), lastCellWidths.at(row) * w - 10, 0.1);
    }
}

TEST_F(Level1, WrongNumeralsSpinAwayAndTheRightOneCountsTheCarsOut) {
    startWith(3);
    for (int wrong = 0; wrong < 2; ++wrong) {
        tap(numeral(false));
        wait(0.7f);
    }
    EXPECT_EQ(all<NumItemSprite>().size(), 1);
    EXPECT_EQ(wonStars(), 0);
    // A copy of the list, because the cars leave the layer while they are counted and are still
    // examined afterwards.
    const auto cars = screen<CarsLayer>().getCarsArray();

    // Compared at the end: neither the win nor the change to the next turn may read from the disk.
    const int reads = disk.reads();
    const Vec2 answer = centreOf(numeral(true));
    tap(answer);
    // The second tap hits the same point and must not win again. It adds only the last "numTaken"
    // to the sounds below.
    tap(answer);
    EXPECT_EQ(wonStars(), 1);
    wait(1.5f);
    EXPECT_TRUE(shows(*cars[0], "old_num_1.png") && shows(*cars[1], "old_num_2.png") &&
                !shows(*cars[2], "old_num_3.png"));
    wait(3);
    EXPECT_EQ(screen<CarsLayer>().childCount(), 1);
    EXPECT_THAT(cars[2]->position(), IsAt(visibleSize().width / 2, 320));
    EXPECT_NEAR(cars[2]->height() * cars[2]->scale(), 640, 0.1);
    EXPECT_THAT(takeSounds(), ElementsAre("numTaken", "no04", "numTaken", "no04", "numTaken", "ok4", "numTaken",
                                          "cartoon-pop_01", "cartoon-pop_01", "cartoon-pop_01", "playerWin"));

    // The next turn comes 3.5 + 9.3 = 12.8 s after the answer, and the two waits above have used
    // 1.5 + 3 = 4.5 s of that.
    EXPECT_NEAR(waitForNextScreen(), 3.5 + 9.3 - 4.5, 2 * kTwoFrames);
    EXPECT_TRUE(isShowing<MainScene>());
    EXPECT_EQ(disk.reads(), reads);
}

TEST_F(Level1, ATouchOrASweepBurstsOneStarAtATime) {
    startWith(1);
    tap(numeral(true));
    wait(1.5f + 4);
    takeSounds();
    ASSERT_EQ(stars().size(), 20);

    tap(*stars()[8]);
    // The finger lands outside the picture and slides onto a star, which must burst it just as a
    // tap does.
    press({-500, 0});
    move(centreOf(*stars()[8]));
    lift();
    EXPECT_EQ(stars().size(), 18);
    EXPECT_THAT(takeSounds(), ElementsAre("star", "star"));
    EXPECT_EQ(all<Particles>().size(), 2);
    wait(1);
    EXPECT_THAT(all<Particles>(), IsEmpty());
}

TEST_F(Level1, OnlyTheFirstFingerGrabsAnywhereOnThePictureAndACancelLetsGo) {
    startWith(2);
    NumItemSprite& wrong = numeral(false);
    const float restingScale = wrong.scale();
    const int restingZ = wrong.z();
    const Vec2 nearItsTop = centreOf(wrong) + Vec2{0, 75};

    // Finger 5 rests on an empty spot and is the first one down, so the tap of finger 6 on the
    // numeral must do nothing.
    press({600, 20}, 5);
    tap(nearItsTop, 6);
    lift(5);
    EXPECT_THAT(takeSounds(), IsEmpty());

    press(nearItsTop);
    EXPECT_FLOAT_EQ(wrong.scale(), restingScale + 0.1f);
    EXPECT_EQ(wrong.z(), restingZ + 1010);
    // A cancel counts as letting go: the numeral returns to its size and depth, and the wrong
    // answer is still judged, as "no04" shows.
    input().cancelAll();
    EXPECT_EQ(wrong.scale(), restingScale);
    EXPECT_EQ(wrong.z(), restingZ);
    EXPECT_THAT(takeSounds(), ElementsAre("numTaken", "no04"));
}

TEST_F(Level1, TheHandComesOnceToAChildWhoHesitates) {
    startWith(2);
    EXPECT_NEAR(waitUntil(isShowing<HelpingHand>), 2, kTwoFrames);
    EXPECT_TRUE(std::ranges::any_of(
        all<NumItemSprite>(), [](Node* choice) { return choice->position() == screen<HelpingHand>().position(); }));
    tap(numeral(false));
    wait(10);
    EXPECT_FALSE(isShowing<HelpingHand>());
}

TEST_F(Level1, LeavingAsksForAnAdOnlyAfterAWin) {
    for (const bool won : {false, true}) {
        clock.now += std::chrono::minutes(5);
        startWith(2);
        if (won) tap(numeral(true));
        tapTopRightCorner();
        EXPECT_TRUE(isShowing<StartScene>());
        EXPECT_EQ(java.callsOf("showFullScreenAd").size(), won ? 1 : 0);
    }
}

TEST_F(Level1, TwoTapsInOneFrameNeitherLoseTheGiftNorPushTheStarsPastFive) {
    const Vec2 backButton{visibleSize().width - 60, 580};
    // Presses and lifts without a step between, so that several touches fall into one frame.
    const auto touch = [this](Vec2 point) { press(point), lift(); };

    // One star short of the prize. In the first round the back button comes before the answer, so
    // the star is not won; in the second the star is won first, and two touches on the back button
    // must still lead to the gift.
    stored::wonStarsCount.set(4);
    startWith(2);
    touch(backButton);
    touch(centreOf(numeral(true)));
    step();
    EXPECT_EQ(wonStars(), 4);

    startWith(2);
    tap(numeral(true));
    touch(backButton);
    touch(backButton);
    step();
    EXPECT_TRUE(isShowing<PrizeLayer>());
}

TEST_F(Level1, ANumeralCanShowItselfAndMoveOn) {
    for (const auto& [before, after] : {std::pair(2, 2), {5, 1}, {4, 0}}) {
        stored::wonStarsCount.set(before);
        startWith(1);
        numeral(true).showValidNum();
        // Far sooner than the 12.8 s that follow a tapped answer.
        EXPECT_NEAR(waitForNextScreen(), 1.2, kTwoFrames);
        EXPECT_EQ(wonStars(), after);
        EXPECT_EQ(isShowing<PrizeLayer>(), before == 4);
    }
}

TEST_F(Level1, MissingPicturesAreLoggedAndTheTurnPlaysOnWithoutThem) {
    // Both variants of the numeral 2 are hidden, so whichever the turn picks is missing. The files
    // must be hidden before boot().
    for (const char* name : {"num2-1.png", "num2-2.png", "car_3-1.png", "car_3-2.png", "old_num_3.png"}) {
        disk.hide(name);
    }
    boot();
    takeErrors();

    // Three cars, and the wrong answers are those that can be shown, so the hand has three numerals to point at.
    startWith(3);
    std::set<int> choices;
    for (const NumItemSprite* choice : all<NumItemSprite>()) {
        choices.insert(choice->tag());
        EXPECT_NEAR(choice->height() * choice->scale(), 160, 0.1);
    }
    // Of the possible wrong answers 1 to 4, the 2 has no picture and 3 is the answer, which leaves
    // 1 and 4.
    EXPECT_EQ(choices, std::set({1, 3, 4}));
    // A scale worked out from the size of a picture that is not there would divide by zero.
    EXPECT_TRUE(everyScaleIsFinite());
    EXPECT_NEAR(waitUntil(isShowing<HelpingHand>), 2, kTwoFrames);

    tap(numeral(true));
    EXPECT_EQ(wonStars(), 1);
    // A weak pointer, since an owning one would keep the scene alive and the wait below would not
    // see it end.
    const std::weak_ptr<Node> turn = director().runningScene()->weak_from_this();
    bool finite = true;
    waitUntil([&] {
        finite = finite && everyScaleIsFinite();
        return turn.expired();
    });
    EXPECT_TRUE(finite);
    EXPECT_TRUE(isShowing<MainScene>());

    // Each missing picture that the turn asked for: the numeral and the cars are of its own variant.
    const Texts errors = takeErrors();
    for (const char* path : {"/num2-", "/car_3-", "/old_num_3.png: "}) {
        EXPECT_THAT(errors, Contains(AllOf(HasSubstr(path), HasSubstr("No such file or directory"))));
    }
}

TEST_F(Level1, TheStarStripColoursItsBoxesFromTheFirst) {
    stored::wonStarsCount.set(2);
    open(StarLayer::LayerCreator(100, 50, StarPositionEnum::BottomCentre, StarAligmentEmun::Column));
    // Five boxes of 76 make a column 380 high. It stands on y = 50, so its middle is at 50 + 190 =
    // 240.
    EXPECT_THAT(centreOf(screen<Sprite>()), IsAt(100, 50 + 5 * 76 / 2));

    const Image image = picture();
    const auto isColourful = [&](int box) {
        // The picture has 9 pixels to 8 units and counts its 720 rows from the top. For box 0 the
        // point (85, 70) becomes column 95 and row 720 - 78 = 642.
        const Color pixel = image.at(85 * 9 / 8, 720 - (50 + 76 * box + 20) * 9 / 8);
        // Grey has equal channels, so a wide gap between the strongest and the weakest means
        // colour.
        return std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b}) > 80;
    };
    EXPECT_THAT((std::array{isColourful(0), isColourful(1), isColourful(2), isColourful(4)}),
                ElementsAre(true, true, false, false));
}

}  // namespace
}  // namespace nimbero::test
