/*
 * Moves the start screen's row of cards by finger, tilt and arrow button, and measures the effect
 * as the shift of one card's centre between frames. Other tests choose cards and follow them to
 * their screens, count the prize boxes, or feed the menu a faulty list. The ad tests write a list
 * of ads into the data folder first and then ask the start screen for its ad card. Many
 * expectations are exact distances per frame, so an extra step or wait between two readings
 * changes the result.
 */
#include "Classes/frame/Screen.h"
#include "Classes/menus/CMenuButton.h"
#include "Classes/menus/MoreGamesScene.h"
#include "tests/support/GameTest.h"

namespace nimbero::test {
namespace {

// Shares the points and the measure that the scrolling tests need; the ad tests build on it too.
class MainMenu : public BootedTest {
protected:
    // The row has no reading of its own here, so the centre of one card stands for how far it has
    // scrolled.
    float xOf(int order) { return centreOf(menuCard(order)).x; }

    // Where the card in focus rests at the default width, so a press here lands on that card.
    static constexpr Vec2 kMiddle{569, 320};
    static constexpr float kBelowCards = 95;
};

// The levels come in the order 2, 3, 1, so the card centred on return differs from round to round
// and cannot be right by standing still.
TEST_F(MainMenu, EachCardOpensItsScreenAndALevelsCardIsCentredNextTime) {
    for (const auto& [order, started] : {std::pair(2, "Level 2 Sart"), {3, "Level 3 Start"}, {1, "Level 1 Start"}}) {
        forgetHistory();
        chooseCard(order);
        EXPECT_THAT(takeSounds(), ElementsAre("menuBtn"));
        EXPECT_THAT(java.callsOf("sendTracker"), ElementsAre(format("sendTracker Nimbero. Level %d", order),
                                                             format("sendTracker Nimbero. %s", started)));

        // The back button ignores a tap after 1.4 seconds and takes one 0.1 seconds later.
        wait(1.4f);
        tapTopRightCorner();
        EXPECT_TRUE(isShowing<LevelScene>()) << "the back button sleeps at first";
        wait(0.1f);
        tapTopRightCorner();
        EXPECT_NEAR(xOf(order), kMiddle.x, 1.5);
    }
    chooseCard(4);
    EXPECT_TRUE(isShowing<MoreGamesScene>());
    // The more-games card leaves the stored focus at the last level chosen, which was 1. The music
    // has started once in spite of all the changes of screen.
    EXPECT_EQ(stored::focusItemIndex.get(), 1);
    EXPECT_EQ(sound.musicStarts, 1);
}

// The row moves only by what a drag has beyond 154: at 154 it stands still, and at 174.6 it has
// moved 20.6.
TEST_F(MainMenu, AStrayingFingerStillTapsButALongerDragScrolls) {
    const float start = xOf(1);
    press(kMiddle);
    move(kMiddle + Vec2{154, 0});
    EXPECT_EQ(xOf(1), start);
    move(kMiddle + Vec2{174.6f, 0});
    EXPECT_NEAR(xOf(1), start + 20.6, 0.01) << "in the same frame";
    lift();

    // After the release the row glides on. The first frame repeats the last move of 20.6 in full,
    // and the following ones get shorter.
    for (const float glide : {20.6f, 19.87f, 18.87f}) {
        const float before = xOf(1);
        step();
        EXPECT_NEAR(xOf(1) - before, glide, 0.01);
    }
    wait(1);
    // A drag of 100 stays under the 154 and still counts as a tap, so it opens level 1.
    drag(centreOf(menuCard(1)), centreOf(menuCard(1)) + Vec2{100, 0});
    EXPECT_TRUE(isShowing<MainScene>());
}

// Runs the row at full tilt both ways and looks for gaps in each frame. Cards lie 690 apart, and a
// card must change ends only while it is out of sight.
TEST_F(MainMenu, TheRingWrapsOutOfSightAtEveryWidth) {
    for (const int width : {960, 1280, 1600}) {
        device.width = width;
        // The new width needs a fresh boot to lay the menu out for it.
        boot();
        for (const float direction : {1.0f, -1.0f}) {
            input().setTilt(direction);
            for (int frame = 0; frame < 400; ++frame, step()) {
                std::vector<float> lefts;
                for (const Node* card : all<CustomMenuItem>()) lefts.push_back(card->position().x);
                // Keeps the cards that can be seen: further left than -690 a card's whole stretch
                // is off the screen, and beyond the visible width it has not yet come in.
                std::erase_if(lefts, [](float x) { return x < -690 || x > visibleSize().width; });
                std::ranges::sort(lefts);
                // The first card starts no further in than 70, and the last one's stretch reaches
                // the right edge, so no place for a card is empty.
                ASSERT_LE(lefts.at(0), 70);
                ASSERT_GE(lefts.back() + 690, visibleSize().width);
                for (std::size_t i = 1; i < lefts.size(); ++i) ASSERT_NEAR(lefts[i] - lefts[i - 1], 690, 0.5);
            }
        }
    }
}

// The second finger moves 200, more than the 154 that would let a first finger scroll. When the
// first finger lifts, its card must still react.
TEST_F(MainMenu, ASecondFingerNeitherScrollsNorActivates) {
    const float start = xOf(1);
    press(kMiddle);
    press({100, kBelowCards}, 1);
    move({300, kBelowCards}, 1);
    lift(1);
    step();
    EXPECT_EQ(xOf(1), start);
    EXPECT_THAT(takeSounds(), IsEmpty());
    lift();
    EXPECT_THAT(takeSounds(), ElementsAre("menuBtn"));
}

TEST_F(MainMenu, TiltScrollsUnlessTheMenuIsPausedOrTiltIsOff) {
    // Lets the row settle into its speed before measuring half a second. At a tilt of 0.25 the
    // result is 120, that is 240 a second.
    const auto drift = [this] {
        wait(0.2f);
        const float before = xOf(1);
        wait(0.5f);
        return xOf(1) - before;
    };
    input().setTilt(0.25f);
    EXPECT_NEAR(drift(), 120, 0.1);

    screen<StartScene>().pauseOn();
    EXPECT_EQ(drift(), 0);
    screen<StartScene>().pauseOff();
    // The finger goes down before the pause and comes up during it, the order in which a release
    // could slip through.
    press(centreOf(menuCard(1)));
    screen<StartScene>().pauseOn();
    lift();
    EXPECT_EQ(drift(), 0) << "a release neither activates nor wakes a paused row";

    // The scene is opened anew after the setting changes, while the tilt stays at 0.25.
    stored::accelerometerOn.set(false);
    open(StartScene::scene());
    EXPECT_EQ(drift(), 0);
}

TEST_F(MainMenu, ArrowButtonsGlideTheRowOrEndTheApp) {
    auto& layer = screen<MenuContentLayer>();
    // Builds a button by hand, activates it and returns the shift of the next frame. The picture
    // is the left arrow for every tag, so the tag alone decides: 2 moves the row right, 4 moves it
    // left, and 6 ends the app.
    const auto pressArrow = [&](int tag) {
        CMenuButton::getNewMenuButton(tag, ButtonEnum::LeftArrow, "",
                                      std::bind_front(&MenuContentLayer::menuArrowCallBack, &layer), true)
            ->activate();
        const float before = xOf(1);
        step();
        return xOf(1) - before;
    };
    EXPECT_NEAR(pressArrow(2), 34.13, 0.01);
    EXPECT_NEAR(pressArrow(4), -34.13, 0.01);
    pressArrow(6);
    EXPECT_TRUE(director().hasEnded());
    EXPECT_FALSE(CMenuButton::getNewMenuButton(0, ButtonEnum::Exit, "", nullptr, true));
}

// The row has five boxes at least and grows with the stars, one coloured box for each star. Both 5
// and 7 are odd, so there is a middle box that has to sit at the centre of the screen.
TEST_F(MainMenu, ThePrizeBoxesShowTheStarsAndStayLiveWhilePaused) {
    for (const auto& [stars, boxes] : {std::pair(0, 5), {3, 5}, {7, 7}}) {
        stored::wonStarsCount.set(stars);
        const std::vector<Sprite*> row = all<Sprite>(at(open(StartScene::create()), {15}));
        EXPECT_EQ(row.size(), boxes);
        EXPECT_EQ(std::ranges::count_if(row, [](Sprite* box) { return shows(*box, "PrizeBoxColor.png"); }), stars);
        EXPECT_THAT(centreOf(*row[row.size() / 2]), IsAt(visibleSize().width / 2, 40));
    }
    screen<StartScene>().pauseOn();
    visitGarage();
}

// Of the four entries, "x" is no number and "2" names a picture that cannot be found. Both are
// dropped with an error that names the key, and the other two still form a row.
TEST_F(MainMenu, BadEntriesAndABadFocusAreIgnored) {
    Dictionary list;
    for (const auto& [key, picture] :
         {std::pair("3", "level_3.png"), {"x", "level_1.png"}, {"2", "gone.png"}, {"1", "level_1.png"}}) {
        Dictionary entry;
        entry.set("path", picture);
        list.set(key, entry);
    }
    files().writeDictionary(data.path("MenuItems.plist"), list);
    // The data folder comes first, so the list written there wins over the one among the assets,
    // while the pictures are still found in "hd".
    files().setLookupOrder({std::filesystem::relative(data.path(), NIMBERO_ASSETS), "hd"});
    // No card has the order 9, so the row falls back to centring card 1.
    stored::focusItemIndex.set(9);
    open(StartScene::scene());

    EXPECT_EQ(all<CustomMenuItem>().size(), 2);
    EXPECT_NEAR(xOf(1), kMiddle.x, 1);
    EXPECT_NEAR(xOf(3), kMiddle.x + 720, 1);
    EXPECT_THAT(takeErrors(), testing::IsSupersetOf({HasSubstr("\"x\""), HasSubstr("\"2\"")}));
}

// Offers have to be made before the card is asked for, since it takes its ads from the list file.
class AdCard : public MainMenu {
protected:
    // Adds one ad and writes the whole list again. The times are seconds from now: -5 and 100 make
    // an ad that began five seconds ago and runs for another hundred.
    void offer(const char* picture, const char* address, int from, int to) {
        Dictionary entry;
        entry.set("from", std::to_string(secondsSince1970() + from));
        entry.set("to", std::to_string(secondsSince1970() + to));
        entry.set("pngPath", files().resolve(picture));
        entry.set("actionUrl", address);
        list.set(std::to_string(list.size()), entry);
        files().writeDictionary(data.path("CustomAdSettings.plist"), list);
    }

    /// In the place of the more-games card.
    CustomMenuItem& addCard() {
        const Ref<CustomMenuItem> card = screen<StartScene>().getCustomAdMenuItem();
        card->setCustomOrder(4);
        return screen<CustomMenu>().addChild(card, -1);
    }

    Dictionary list;
};

// The third ad ends at the present second and already counts as over, while the first begins at
// that second and already counts as current.
TEST_F(AdCard, RotatesTheCurrentAdsAndOpensTheOneShownBehindTheCheck) {
    offer("level_1.png", "one.example.org", 0, 100);
    offer("level_2.png", "two.example.org", -5, 100);
    offer("level_3.png", "over.example.org", -5, 0);
    CustomMenuItem& card = addCard();
    for (int change = 0; change < 4; ++change) {
        // A copy, because the card replaces its address when it turns to the next ad.
        const std::string shown = card.userObject.value();
        EXPECT_THAT(shown, testing::AnyOf("one.example.org", "two.example.org"));
        EXPECT_LE(waitUntil([&] { return card.userObject != shown; }), 2 + kTwoFrames);
    }
    card.activate();
    answerCheck();
    EXPECT_THAT(java.links(), ElementsAre("openUrl " + card.userObject.value()));
}

// Two ads that share a picture give the card nothing to turn to. Five seconds is more than twice
// the time in which a card with two pictures changes.
TEST_F(AdCard, IsTheMoreGamesCardWithoutAdsAndStopsWithOnlyOnePicture) {
    EXPECT_FALSE(screen<StartScene>().getCustomAdMenuItem()->userObject);
    offer("level_1.png", "one.example.org", 0, 100);
    offer("level_1.png", "two.example.org", 0, 100);
    const CustomMenuItem& card = addCard();
    const std::string shown = card.userObject.value();
    wait(5);
    EXPECT_EQ(card.userObject, shown);
}

}  // namespace
}  // namespace nimbero::test
