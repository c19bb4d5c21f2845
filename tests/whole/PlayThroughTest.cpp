/*
 * Plays the three levels to their gifts and checks that the cars won are still on the shelves
 * after a restart. Each round ends in the garage, which the next helper needs in order to leave it
 * by a button.
 */
#include "Classes/levels/Stars.h"
#include "tests/support/GameTest.h"

namespace nimbero::test {
namespace {

class PlayThrough : public BootedTest {
protected:
    template <class Level>
    void playToTheGarage() {
        for (int star = 1; star <= kStarsPerPrize; ++star) {
            ASSERT_TRUE(isShowing<Level>());
            winTurn();
            waitForNextScreen();
        }
        unwrapGift();
    }

    void leaveTheGarageBy(int button) {
        tap(at(screen<NewReceivedPrizeScene>(), {4, button}));
        waitForNextScreen();
    }

    Texts cars() {
        Texts descriptions;
        for (const CarModelClass* car : carsOnShelves()) {
            descriptions.push_back(car->bodyFrameName + car->doorFrameName + car->frontWheelFrameName);
        }
        return descriptions;
    }
};

TEST_F(PlayThrough, EveryLevelToItsGiftAndTheCarsAreThereAfterARestart) {
    constexpr int kPlay = 4;
    constexpr int kExit = 6;

    chooseCard(1);
    playToTheGarage<MainScene>();
    leaveTheGarageBy(kExit);

    chooseCard(2);
    playToTheGarage<CardScene>();
    leaveTheGarageBy(kPlay);
    playToTheGarage<CardScene>();
    leaveTheGarageBy(kPlay);

    playToTheGarage<BalanceScene>();
    // One car from the first level, two from the second and one from the third make four. Play led
    // back to the second level once, and then on to the third.
    const Texts won = cars();
    EXPECT_EQ(won.size(), 4);

    boot();
    visitGarage();
    EXPECT_EQ(cars(), won);
    EXPECT_THAT(java.links(), IsEmpty());
}

}  // namespace
}  // namespace nimbero::test
