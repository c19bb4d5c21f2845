/*
 * Stores prizes, opens the garage over them and works it by taps: turning pages, zooming cars and
 * leaving. Cars are told apart by the name of their body picture, and the names returned on
 * storing are compared with those on the shelves, four to a page. The later tests put bad records
 * into the prize files, step the loading screen by hand and pin down the order that the sort gives
 * to equal records.
 */
#include "Classes/prizes/LoadScreen.h"
#include "tests/support/GameTest.h"

namespace nimbero::test {
namespace {

// Holds the bodies of the stored prizes in the order in which the pages should show them.
class Garage : public BootedTest {
protected:
    // The prizes must be stored before the visit, as the garage is filled on the way in. The
    // history is dropped so that a test hears only its own taps.
    void fillAndVisit(int prizes) {
        bodies = storePrizes(prizes);
        visitGarage();
        forgetHistory();
    }

    Texts onShelves() {
        Texts shownBodies;
        for (const CarModelClass* car : carsOnShelves()) shownBodies.push_back(car->bodyFrameName);
        return shownBodies;
    }

    // What a page should hold. With nine prizes page 2 starts at the ninth and has just that one.
    // The index must belong to a page that exists.
    Texts page(int index) const {
        const auto first = bodies.begin() + 4L * index;
        return {first, first + std::min(4L, bodies.end() - first)};
    }

    static Vec2 leftArrow() { return {90, 53}; }
    static Vec2 rightArrow() { return {visibleSize().width - 90, 53}; }

    // The wait lets the slide end, so that the new page is in place for the next look or tap.
    void turn(Vec2 arrow) {
        tap(arrow);
        wait(0.3f);
    }

    // Checks a whole zoom: the car grows from 340 to 680, and the corner then closes the zoom
    // instead of leaving the garage. On return the width is taken times the scale, because only
    // the product says how large the car appears.
    void expectZoomAndReturn(CarModelClass& car) {
        const Vec2 place = centreOf(car);
        tap(car);
        wait(0.7f);
        EXPECT_EQ(car.width(), 680);
        EXPECT_THAT(car.position(), IsAt(visibleSize().width / 2, 320 - 85));
        tapTopRightCorner();
        wait(0.7f);
        EXPECT_EQ(car.width() * car.scale(), 340);
        EXPECT_THAT(centreOf(car), IsAt(place.x, place.y));
    }

    Texts bodies;
};

TEST_F(Garage, WhenEmptyItOffersOnlyTheWayOut) {
    fillAndVisit(0);
    EXPECT_EQ(shown<MenuItem>().size(), 1);
    tapTopRightCorner();
    waitFor<StartScene>();
}

// One page holds all four, so the way out is the only button. The lower right corner of the first
// car fixes where the shelves lie.
TEST_F(Garage, FourCarsNeedNoArrows) {
    fillAndVisit(4);
    EXPECT_EQ(onShelves(), bodies);
    EXPECT_THAT(carsOnShelves()[0]->toWorld({340, 0}), IsAt(visibleSize().width / 2 - 80, 358.5));
    EXPECT_EQ(shown<MenuItem>().size(), 1);
}

// Nine cars make three pages. The list pairs each tap with the page expected after it, including a
// tap at either end that changes nothing.
TEST_F(Garage, ItOpensOnTheNewestPageAndEveryPageComesBackWithItsOwnCars) {
    fillAndVisit(9);
    const Node& thumb = at(screen<NewReceivedPrizeScene>(), {120, 121, 122});
    EXPECT_EQ(onShelves(), page(2));
    for (const auto& [arrow, index] : {std::pair(rightArrow(), 2),
                                       {leftArrow(), 1},
                                       {leftArrow(), 0},
                                       {leftArrow(), 0},
                                       {rightArrow(), 1},
                                       {rightArrow(), 2}}) {
        turn(arrow);
        EXPECT_EQ(onShelves(), page(index));
        // The thumb moves a third of 490 for each page: 0, 163.3 and 326.7.
        EXPECT_NEAR(thumb.position().x, 490.0 * index / 3, 0.01);
    }
    // Six taps but four sounds: the two at the ends are silent.
    EXPECT_EQ(takeSounds(), Texts(4, "btn"));
}

TEST_F(Garage, AZoomBeepsTwiceFreezesTheButtonsAndNeverAddsAHood) {
    // Wins cars until the newest, the last on the shelves, is one that shows no hood. The start
    // screen is opened again each time because the visit begins there.
    do {
        open(StartScene::scene());
        fillAndVisit(1);
    } while (showsHood(carsOnShelves().back()->carName));
    CarModelClass& car = *carsOnShelves().back();

    tap(car);
    // This tap falls into the zoom already under way and adds no beep of its own.
    tap(car);
    wait(1);
    EXPECT_THAT(takeSounds(), ElementsAre("beep", "beep"));
    EXPECT_EQ(at(screen<NewReceivedPrizeScene>(), {7}).opacity(), 180);
    EXPECT_GT(at(car, {1}).rotation(), 0);
    EXPECT_FALSE(at(car, {7}).isVisible());

    tapTopRightCorner();
    wait(0.7f);
    // Back on the shelf the hood is still hidden and the wheel has stopped. Only then does the
    // corner lead out of the garage.
    EXPECT_FALSE(at(car, {7}).isVisible() || at(car, {1}).hasActions());
    tapTopRightCorner();
    waitFor<StartScene>();
}

// The fifth car is alone on the last page, but the cars of the page before still exist unseen once
// it has been shown.
TEST_F(Garage, AHiddenLeftOverCarDoesNotShieldAVisibleOne) {
    fillAndVisit(5);
    expectZoomAndReturn(*carsOnShelves().at(0));
    turn(leftArrow());
    turn(rightArrow());
    // Below the first car, in the middle of the left column: a car is 340 wide and ends 80 from
    // the screen's middle, and 80 + 170 is 250. On this page no car is visible there.
    tap(Vec2{visibleSize().width / 2 - 250, 200});
    for (int time = 0; time < 2; ++time) expectZoomAndReturn(*carsOnShelves().at(0));
    EXPECT_EQ(takeSounds().size(), 2 + 3 * 2) << "two page turns and three zooms; the hidden car made none";
}

// With 201 cars the last page, 50, holds one. One turn back shows page 49, whose first car bears
// the tag in question; the next turn must still reach page 48.
TEST_F(Garage, ACarWithTheArrowsTagZoomsLikeAnyOther) {
    fillAndVisit(201);
    turn(leftArrow());
    ASSERT_EQ(carsOnShelves().at(0)->tag(), 501);
    expectZoomAndReturn(*carsOnShelves().at(0));
    turn(leftArrow());
    EXPECT_EQ(onShelves(), page(48));
}

// Eight cars fill two pages, so the point pressed has a car under it before and after the turn. A
// second finger turns the page while the first is held, and the first lifts in mid-slide.
TEST_F(Garage, AReleaseDuringASlideOrACancelZoomsNothing) {
    fillAndVisit(8);
    const Vec2 onACar = centreOf(*carsOnShelves().at(1));
    press(onACar);
    tap(leftArrow(), 1);
    wait(0.25f);
    lift();
    wait(1);
    press(onACar);
    input().cancelAll();
    wait(1);
    EXPECT_THAT(takeSounds(), ElementsAre("btn"));
    expectZoomAndReturn(*carsOnShelves().at(1));
}

TEST_F(Garage, ABadRecordIsLeftOutButKeptInItsFile) {
    // One record has the right form but names parts with the number 77, and the other is text
    // where a dictionary belongs. Both go into the file of every car, hence two errors for each
    // file.
    Dictionary records;
    Dictionary lost;
    for (const Part part : kAllParts) lost.set(recordKeyOf(part), frameOf("policeCar", part, 77));
    records.set("77", lost);
    records.set("78", "no record at all");
    for (const std::string& key : carKeys()) files().writeDictionary(PrizeStore::pathOf(key), records);

    fillAndVisit(1);
    EXPECT_EQ(onShelves(), bodies);
    EXPECT_EQ(takeErrors().size(), 2 * carKeys().size());
    // The two bad records and the new prize: storing a prize must not drop what could not be read.
    EXPECT_EQ(files().readDictionary(PrizeStore::pathOf(carsOnShelves().at(0)->carName)).size(), 3);
}

// Calls by hand what the screen otherwise does by itself. One of three records brings the bar to a
// third, and after the third record the next frame shows the garage.
TEST_F(Garage, TheLoadingScreenCanAlsoBeSteppedRecordByRecord) {
    bodies = storePrizes(3);
    LoadScreen& loading = open(LoadScreen::create(SceneEnum::Garage));
    loading.generateElement();
    EXPECT_NEAR(screen<ProgressBar>().percent(), 33.3, 0.1);
    loading.generateElement();
    loading.generateElement();
    step();
    EXPECT_EQ(onShelves(), bodies);
    EXPECT_TRUE(at(screen<NewReceivedPrizeScene>(), {4, 4}).isVisible());
}

// The smallest, R, changes places with P, which so lands behind Q. Q and P are equal and are not
// swapped again, so the order they came in is lost.
TEST_F(Garage, ASwapCanCarryARecordPastItsEquals) {
    Texts order;
    for (const auto& prize : NewReceivedPrizeScene::_mySelectSort({{5, "P", {}}, {5, "Q", {}}, {3, "R", {}}})) {
        order.push_back(prize.carKey);
    }
    EXPECT_THAT(order, ElementsAre("R", "Q", "P"));
}

}  // namespace
}  // namespace nimbero::test
