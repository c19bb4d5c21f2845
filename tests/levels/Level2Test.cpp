#include "Classes/levels/Stars.h"
#include "tests/support/GameTest.h"

namespace nimbero::test {
namespace {

class Level2 : public BootedTest {
protected:
    void SetUp() override {
        BootedTest::SetUp();
        open(CardScene::scene());
        wait(2.5f);
        cards = all<CardItem>();
    }

    static bool liesOn(const Node& number, const CardItem& card) {
        return (number.position() - card.toWorld({153, 407})).length() < 0.1f;
    }

    /// How far a number strays from its place in the row within a second.
    float swingOf(const CardScene::Number& number) {
        float swing = 0;
        for (int frame = 0; frame < 60; ++frame, step()) {
            swing = std::max(swing, (number.position() - number.getDefaultPosition()).length());
        }
        return swing;
    }

    std::vector<CardItem*> cards;
};

TEST_F(Level2, DraggingEveryNumberOntoItsCardWinsOneStar) {
    for (const CardItem* card : cards) {
        wait(1.2f);
        EXPECT_EQ(wonStars(), 0);
        drag(centreOf(numberFor(*card)), centreOf(*card));
        EXPECT_THAT(takeSounds(), ElementsAre("numTaken", "rightAnswer"));
    }
    EXPECT_EQ(wonStars(), 1);
    wait(1.1f);
    for (const CardItem* card : cards) EXPECT_TRUE(liesOn(numberFor(*card), *card));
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
    drag(centreOf(number), {380, 200});
    EXPECT_THAT(takeSounds(), ElementsAre("numTaken"));
}

TEST_F(Level2, TapThenTapPlacesTheNumberSelectedLast) {
    CardScene::Number& first = numberFor(*cards[0]);
    CardScene::Number& second = numberFor(*cards[1]);
    tap(first);
    tap(second);
    EXPECT_EQ(swingOf(first), 0);
    tap(*cards[0]);
    EXPECT_NEAR(swingOf(second), 5, 0.1);

    press(centreOf(*cards[1]));
    move(centreOf(*cards[1]) + Vec2{2, 2});
    lift();
    wait(1.1f);
    EXPECT_TRUE(liesOn(second, *cards[1]));
    EXPECT_THAT(takeSounds(), ElementsAre("numTaken", "numTaken", "wrongAnswer", "rightAnswer"));
}

TEST_F(Level2, SeveralFingersLiftingMakeOnlyOneWobble) {
    CardScene::Number& number = numberFor(*cards[0]);
    for (int finger = 0; finger < 5; ++finger) press(finger == 0 ? centreOf(number) : Vec2{380, 200}, finger);
    for (int finger = 0; finger < 5; ++finger) lift(finger);
    EXPECT_NEAR(swingOf(number), 5, 0.1);
}

TEST_F(Level2, AfterAMoveOnTheBackgroundANumberIsJudgedByWhereItLies) {
    CardScene::Number& number = numberFor(*cards[0]);
    tap(number);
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
    EXPECT_NEAR(waitUntil(isShowing<HelpingHand>), 8.5 - 2.5, kTwoFrames);
    tap(numberFor(*cards[0]));
    wait(2);
    EXPECT_THAT(takeSounds(), ElementsAre("helpHand", "rightAnswer"));
    EXPECT_TRUE(liesOn(numberFor(*cards[2]), *cards[2]));
    EXPECT_GT(screen<HelpingHand>().position().y, 500);

    for (const std::size_t slot : {0, 1}) drag(centreOf(numberFor(*cards[slot])), centreOf(*cards[slot]));
    EXPECT_FALSE(isShowing<HelpingHand>());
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
    EXPECT_NE(deal(), first);
    std::srand(77);
    boot();
    open(CardScene::scene());
    EXPECT_EQ(deal(), first);
}

}  // namespace
}  // namespace nimbero::test
