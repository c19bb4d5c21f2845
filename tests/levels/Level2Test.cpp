/*
 * Plays the level in which numbers are laid on matching cards, by dragging or by tapping a number
 * and then a card. Level2Turn opens a turn and hands over while all is still moving; Level2 waits
 * until it rests. The tests read the verdict from the sounds, and then from where the number lies
 * or how far it swings. The last two suites answer while the cards still slide, at several moments
 * and where two cards overlap.
 */
#include "Classes/levels/Stars.h"
#include "tests/support/GameTest.h"

namespace nimbero::test {
namespace {

/// A turn from its first moment, while the cards slide in and the numbers drop.
class Level2Turn : public BootedTest {
protected:
    void SetUp() override {
        BootedTest::SetUp();
        open(CardScene::scene());
        // These pointers do not own the cards, so they may be used only while this scene is open.
        cards = all<CardItem>();
    }

    static float distanceFromItsPoint(const Node& number, const CardItem& card) {
        // The point belongs to the card and is turned into screen coordinates at each call, so the
        // distance is right for a sliding card too.
        return (number.position() - card.toWorld({153, 407})).length();
    }

    static bool liesOn(const Node& number, const CardItem& card) { return distanceFromItsPoint(number, card) < 0.1f; }

    /// Drags a number onto the middle of a card that may be moving, and lets go there.
    void dragOnto(const Node& number, const CardItem& card) {
        // The target is read again in each frame, so the finger follows a moving card. Five moves
        // cover 1/6 to 5/6 of the way; the last one and the lift share a frame, so the card cannot
        // slide away between them.
        constexpr int kFrames = 6;
        const Vec2 from = centreOf(number);
        press(from);
        for (int frame = 1; frame < kFrames; ++frame, step()) {
            move(lerp(from, centreOf(card), static_cast<float>(frame) / kFrames));
        }
        move(centreOf(card));
        lift();
        step();
    }

    /// How far a number strays from its place in the row within a second.
    float swingOf(const CardScene::Number& number) {
        float swing = 0;
        // The 60 steps are real game time: a second has passed when this returns. The wobble after
        // a wrong answer reaches 5, and a resting number gives 0.
        for (int frame = 0; frame < 60; ++frame, step()) {
            swing = std::max(swing, (number.position() - number.getDefaultPosition()).length());
        }
        return swing;
    }

    std::vector<CardItem*> cards;
};

/// A turn whose cards and numbers have come to rest.
class Level2 : public Level2Turn {
protected:
    void SetUp() override {
        Level2Turn::SetUp();
        wait(2.5f);
    }
};

TEST_F(Level2, DraggingEveryNumberOntoItsCardWinsOneStar) {
    for (const CardItem* card : cards) {
        wait(1.2f);
        // Checked before each card, so the star must wait for the last one.
        EXPECT_EQ(wonStars(), 0);
        drag(centreOf(numberFor(*card)), centreOf(*card));
        EXPECT_THAT(takeSounds(), ElementsAre("numTaken", "rightAnswer"));
    }
    EXPECT_EQ(wonStars(), 1);
    wait(1.1f);
    for (const CardItem* card : cards) EXPECT_TRUE(liesOn(numberFor(*card), *card));
    // Numbers that lie on their cards can no longer be picked up.
    for (const Node* number : all<CardScene::Number>()) tap(*number);
    EXPECT_THAT(takeSounds(), Not(Contains("numTaken")));
    EXPECT_NEAR(waitForNextScreen(), 9.3 - 5 * Engine::kStepSeconds, kTwoFrames);
    EXPECT_TRUE(isShowing<CardScene>());
}

TEST_F(Level2, AWrongCardSendsANumberBackWobblingAndElsewhereItGoesBackInSilence) {
    CardScene::Number& number = numberFor(*cards[0]);
    drag(centreOf(number), centreOf(*cards[1]));
    EXPECT_THAT(takeSounds(), ElementsAre("numTaken", "wrongAnswer"));
    EXPECT_NEAR(swingOf(number), 5, 0.1);
    // This point is on the background, so the number goes back without a verdict.
    drag(centreOf(number), {380, 200});
    EXPECT_THAT(takeSounds(), ElementsAre("numTaken"));
}

TEST_F(Level2, TapThenTapPlacesTheNumberSelectedLast) {
    CardScene::Number& first = numberFor(*cards[0]);
    CardScene::Number& second = numberFor(*cards[1]);
    tap(first);
    tap(second);
    EXPECT_EQ(swingOf(first), 0);
    // The second number was chosen last, so it is the one judged, and it does not belong here.
    tap(*cards[0]);
    EXPECT_NEAR(swingOf(second), 5, 0.1);

    // The finger shakes by two units and it must still count as a tap. The number stays chosen
    // after the wrong card, so it is not tapped again.
    press(centreOf(*cards[1]));
    move(centreOf(*cards[1]) + Vec2{2, 2});
    lift();
    wait(1.1f);
    EXPECT_TRUE(liesOn(second, *cards[1]));
    EXPECT_THAT(takeSounds(), ElementsAre("numTaken", "numTaken", "wrongAnswer", "rightAnswer"));
}

TEST_F(Level2, SeveralFingersLiftingMakeOnlyOneWobble) {
    CardScene::Number& number = numberFor(*cards[0]);
    // Only finger 0 holds the number; the others rest on the background. All lift with no step
    // between, and the swing must still be that of a single wobble.
    for (int finger = 0; finger < 5; ++finger) press(finger == 0 ? centreOf(number) : Vec2{380, 200}, finger);
    for (int finger = 0; finger < 5; ++finger) lift(finger);
    EXPECT_NEAR(swingOf(number), 5, 0.1);
}

TEST_F(Level2, AfterAMoveOnTheBackgroundANumberIsJudgedByWhereItLies) {
    CardScene::Number& number = numberFor(*cards[0]);
    tap(number);
    // After this move the tap on the card neither places nor judges the number. The next tap on
    // the number itself is judged at once, which gives the "wrongAnswer" below.
    drag({380, 200}, {380, 100});
    tap(*cards[0]);
    EXPECT_EQ(swingOf(number), 0);
    tap(number);
    EXPECT_THAT(takeSounds(), ElementsAre("numTaken", "numTaken", "wrongAnswer"));

    drag({380, 200}, {380, 100});
    drag(centreOf(number), {500, 600});
    EXPECT_THAT(takeSounds(), ElementsAre("numTaken"));
}

TEST_F(Level2, TheHandSolvesTheLastCardForAnIdleChildAndThenPointsOn) {
    // The hand comes 8.5 s into the turn, and SetUp has waited 2.5 s of them.
    EXPECT_NEAR(waitUntil(isShowing<HelpingHand>), 8.5 - 2.5, kTwoFrames);
    // The tap comes during the demonstration and is ignored: no "numTaken" is heard.
    tap(numberFor(*cards[0]));
    wait(2);
    EXPECT_THAT(takeSounds(), ElementsAre("helpHand", "rightAnswer"));
    EXPECT_TRUE(liesOn(numberFor(*cards[2]), *cards[2]));
    EXPECT_GT(screen<HelpingHand>().position().y, 500);

    for (const std::size_t slot : {0, 1}) drag(centreOf(numberFor(*cards[slot])), centreOf(*cards[slot]));
    EXPECT_FALSE(isShowing<HelpingHand>());
    // The star counts although the hand solved one of the three cards.
    EXPECT_EQ(wonStars(), 1);
}

TEST_F(Level2, AnyTouchCallsTheDemonstrationOff) {
    tap(Vec2{380, 200});
    wait(20);
    EXPECT_THAT(takeSounds(), IsEmpty());
}

TEST_F(Level2, TheFirstDealIsTheSameInEveryLaunch) {
    const auto deal = [] {
        std::vector<int> numbers;
        for (const auto* number : all<CardScene::Number>()) numbers.push_back(number->getNumIndex());
        return numbers;
    };
    const std::vector<int> first = deal();
    open(CardScene::scene());
    // A second deal in the same launch differs, so the equal deals below do not come from a fixed
    // order.
    EXPECT_NE(deal(), first);
    // Disturbs the C library's random numbers, on which the first deal after a boot must not
    // depend.
    std::srand(77);
    boot();
    open(CardScene::scene());
    EXPECT_EQ(deal(), first);
}

/// A small child answers at once, while the cards still slide in: from a moment of the turn, by taps or by drags.
class Level2EarlyAnswers : public Level2Turn, public testing::WithParamInterface<std::tuple<float, bool>> {};

TEST_P(Level2EarlyAnswers, LandOnTheirCardsAndAreJudgedOnce) {
    const auto [seconds, drags] = GetParam();
    wait(seconds);
    for (const CardItem* card : cards) {
        CardScene::Number& number = numberFor(*card);
        if (drags) {
            dragOnto(number, *card);
        } else {
            tap(number);
            tap(*card);
        }
        // One verdict for each number: a second one, given when the card comes to rest, would show
        // here or in the next round.
        EXPECT_THAT(takeSounds(), ElementsAre("numTaken", "rightAnswer"));
    }
    wait(3);
    // The cards have slid on since the answers, and the numbers must have ended on them all the
    // same.
    for (const CardItem* card : cards) EXPECT_LT(distanceFromItsPoint(numberFor(*card), *card), 0.01f);
    EXPECT_EQ(wonStars(), 1);
}

INSTANTIATE_TEST_SUITE_P(From, Level2EarlyAnswers,
                         testing::Combine(testing::Values(0.9f, 1.0f, 1.1f, 1.2f, 1.4f, 1.8f), testing::Bool()),
                         [](const auto& info) {
                             // Gives names such as Dragged900ms. The product is rounded because a
                             // float such as 1.1f is not exact, and the cast alone would cut off a
                             // fraction.
                             return format("%s%dms", std::get<1>(info.param) ? "Dragged" : "Tapped",
                                           static_cast<int>(std::lround(std::get<0>(info.param) * 1000)));
                         });

/// Where two sliding cards overlap, 0.9 s into the turn: dropped or tapped there, the number of the card in front or
/// of the one behind it.
class Level2Overlap : public Level2Turn, public testing::WithParamInterface<std::tuple<bool, bool>> {
protected:
    /// The middle of the strip that the first two cards share.
    Vec2 overlap() const {
        // Takes the middle between the right edge of the first card and the left edge of the
        // second. With centres at 300 and 500 and a half width of 120, the edges are 420 and 380,
        // and the middle is 400.
        const float half = cards[0]->width() / 2;
        const Vec2 point{(cards[0]->position().x + half + cards[1]->position().x - half) / 2, cards[0]->position().y};
        // Should the cards no longer overlap at this moment, the test fails here and does not pass
        // for the wrong reason.
        if (!cards[0]->holds(point) || !cards[1]->holds(point)) throw std::runtime_error("the cards do not overlap");
        return point;
    }
};

TEST_P(Level2Overlap, OnlyTheCardInFrontJudges) {
    const auto [dropped, frontCardsNumber] = GetParam();
    const CardItem& front = *cards[1];
    CardScene::Number& number = numberFor(frontCardsNumber ? front : *cards[0]);
    wait(0.9f);
    if (dropped) {
        // A move on the background comes first, as in the test above, so that the number is judged
        // by where it is dropped.
        const Vec2 background{visibleSize().width - 30, 300};
        press(background);
        move(background + Vec2{0, 20});
        step();
        lift();
        press(centreOf(number));
        step();
        // The cards have moved since the press, so the overlap is worked out only now.
        move(overlap());
        lift();
        step();
    } else {
        tap(number);
        tap(overlap());
    }

    if (frontCardsNumber) {
        EXPECT_THAT(takeSounds(), ElementsAre("numTaken", "rightAnswer"));
        wait(3);
        EXPECT_TRUE(liesOn(number, front));
    } else {
        EXPECT_THAT(takeSounds(), ElementsAre("numTaken", "wrongAnswer"));
        EXPECT_NEAR(swingOf(number), 5, 0.1);
    }
}

INSTANTIATE_TEST_SUITE_P(At, Level2Overlap, testing::Combine(testing::Bool(), testing::Bool()), [](const auto& info) {
    return format("%s%s", std::get<0>(info.param) ? "Dropped" : "Tapped",
                  std::get<1>(info.param) ? "ItsNumber" : "AnotherNumber");
});

}  // namespace
}  // namespace nimbero::test
