/*
 * Drives the brand-key screen and the brand overlay as a player would, by taps, drags and typed
 * keys, against a BrandServer that plays the content server. KeyScreen opens its screen in SetUp,
 * while the overlay tests start from the main menu. Brand content comes either through
 * installBrand or from a dictionary written straight to BrandContent::path(). The checks read
 * labels, stored settings, files and recorded Java calls, so they rely on the child tags and
 * screen positions used here.
 */
#include "Classes/brand/BrandDetailsLayer.h"
#include "Classes/brand/BrandKeyEnterLayer.h"
#include "Classes/brand/CustomKeyBoardLayer.h"
#include "Classes/content/BrandContent.h"
#include "Classes/frame/LogoLoadScreen.h"
#include "Classes/frame/Texts.h"
#include "Classes/menus/SettingsLayer.h"
#include "tests/support/Brands.h"
#include "tests/support/GameTest.h"

namespace nimbero::test {
namespace {

class KeyScreen : public BootedTest {
protected:
    // The server is a member, so it already stands when the boot begins.
    void SetUp() override {
        BootedTest::SetUp();
        open(BrandKeyEnterLayer::create());
    }

    static Node& panel(int tag) { return at(screen<ScrollView>().content(), {tag}); }
    // Reads the key from the label on the screen, so it gives the placeholder while nothing has
    // been entered.
    static const std::string& key() { return at<Label>(panel(14), {16}).text(); }
    static Label& display() { return *all<Label>(at(screen<CustomKeyBoardLayer>(), {2})).at(0); }

    BrandServer server;
};

TEST_F(KeyScreen, ATypedKeyBringsThePhotosOneByOneAndRestartsAsTheBrand) {
    typeBrandKey(BrandServer::kKey);
    sendBrandKey();
    const BrandKeyEnterLayer& layer = screen<BrandKeyEnterLayer>();
    EXPECT_EQ(layer.statusLabel().text(), localized(text::kCheckingKey));
    // Presses Ok a second time while the first request is still open; the request count below
    // shows whether that sent anything.
    press(centreOf(*panel(15).children().at(0)));
    lift();

    // Starts with one empty text so that back() is valid. After that only changes are recorded,
    // which makes the list independent of how many rounds the replies take.
    Texts counts{""};
    while (http().isBusy()) {
        http().deliverReplies();
        if (layer.counterLabel().text() != counts.back()) counts.push_back(layer.counterLabel().text());
    }
    EXPECT_THAT(counts, ElementsAre("", " 0/4", "Loading: 2/4", "Loading: 3/4", "Loading: 4/4"));
    // One request for the key and four for the photos; a second Ok that got through would raise
    // the number.
    EXPECT_EQ(server.takeRequests().size(), 5) << "Ok is frozen while a key is on its way";
    EXPECT_TRUE(shows(at<Sprite>(waitFor<LogoLoadScreen>(), {1}), data.path("picnic.jpg")));
    EXPECT_TRUE(stored::keyEntered.get());
}

TEST_F(KeyScreen, ARefusedKeyLeavesTheScreenAsItWas) {
    // Nothing has been typed yet, so the screen itself must object, without asking the server.
    sendBrandKey();
    EXPECT_THAT(readMessages(), ElementsAre(localized(text::kEnterValidKey)));
    EXPECT_THAT(server.takeRequests(), IsEmpty());

    // This key is well formed enough to be sent, so here the refusal comes from the server.
    typeBrandKey("24NOBODY");
    sendBrandKey();
    wait(0.1f);
    EXPECT_THAT(readMessages(), ElementsAre(localized(text::kEnterValidKey), localized(text::kKeyRefused)));
    EXPECT_FALSE(screen<BrandKeyEnterLayer>().overlay().isVisible() || BrandContent::exists());

    // The second button of this panel clears the key back to the placeholder.
    tap(*panel(15).children().at(1));
    EXPECT_EQ(key(), localized(text::kKeyPlaceholder));
    tapTopRightCorner();
    EXPECT_TRUE(isShowing<SettingsLayer>());
}

TEST_F(KeyScreen, FailedPhotosAreCountedOnScreenBeforeTheRestart) {
    server.misbehave("picnic.jpg");
    typeBrandKey(BrandServer::kKey);
    sendBrandKey();
    wait(0.1f);
    EXPECT_TRUE(showsText(localized(text::kPhotosFailed) + " 1!"));
    // The message stays up for about 0.7 seconds, and a failed photo does not stop the brand from
    // being entered.
    EXPECT_NEAR(waitForNextScreen(), 0.7, kTwoFrames);
    EXPECT_TRUE(stored::keyEntered.get());
    takeErrors();
}

TEST_F(KeyScreen, ABrandWithoutPhotosIsDoneAtOnce) {
    server.set("PhotosData", "");
    typeBrandKey(BrandServer::kKey);
    sendBrandKey();
    wait(0.1f);
    EXPECT_TRUE(showsText(localized(text::kDone)));
    waitFor<StartScene>();
    EXPECT_EQ(all<CustomMenuItem>().size(), 4);
}

TEST_F(KeyScreen, ADownloadOutlivesTheScreen) {
    typeBrandKey(BrandServer::kKey);
    sendBrandKey();
    // Leaves the key screen with the download under way. The photo and the stored flag must still
    // arrive, so the download may not depend on that screen.
    open(StartScene::scene());
    wait(2);
    EXPECT_TRUE(isShowing<StartScene>() && stored::keyEntered.get() && data.has("sandpit.jpg"));
}

TEST_F(KeyScreen, TheKeyboardEditsWholeCharactersUpToTwelve) {
    tap(at(panel(14), {16}));
    wait(0.6f);
    pressKey("A");
    tap(Vec2{20, 600});
    wait(0.5f);
    EXPECT_EQ(display().text(), localized(text::kEnterValidKey)) << "nothing reacts while it slides in";

    pressKey("<");
    pressKey("<");
    pressKey("Q");
    pressKey("ok");
    EXPECT_THAT(readMessages(), ElementsAre(localized(text::kKeyHasWrongForm)));
    EXPECT_EQ(display().text(), localized(text::kKeyPlaceholder));

    // Twelve letters of two bytes each in UTF-8 fill the display. M finds no room, two deletions
    // leave ten letters, 7 and 8 make twelve again, and 9 is turned away. Counting or deleting by
    // bytes would give another result.
    display().setText("ЖЖЖЖЖЖЖЖЖЖЖЖ");
    for (const char* name : {"M", "<", "<", "7", "8", "9"}) pressKey(name);
    EXPECT_EQ(display().text(), "ЖЖЖЖЖЖЖЖЖЖ78");

    // A tap outside closes the keyboard without taking over what was typed, so the screen still
    // shows the placeholder.
    tap(Vec2{20, 600});
    EXPECT_FALSE(isShowing<CustomKeyBoardLayer>());
    EXPECT_EQ(key(), localized(text::kKeyPlaceholder));
}

TEST_F(KeyScreen, ADragOnStepOneScrollsOnceAndOnlyATapAsksForTheWebSite) {
    const float start = screen<ScrollView>().offset();
    press(centreOf(panel(13)));
    move(centreOf(panel(13)) + Vec2{0, 30});
    lift();
    // The panel and the scroll view both get this drag; counted twice, it would give start + 60.
    EXPECT_FLOAT_EQ(screen<ScrollView>().offset(), start + 30);
    EXPECT_FALSE(isShowing<CustomMessageBoxLayer>());

    tap(panel(13));
    tapTopRightCorner();
    answerCheck();
    EXPECT_THAT(java.calls, Contains("sendTracker Nimbero. Brand Goto Website"));
    EXPECT_THAT(java.links(), ElementsAre("openUrl www.example.org/Brand?gameCode=4&brandType=1"));
}

TEST_F(KeyScreen, OnlyARightAnswerRollsTheBrandBack) {
    installBrand(*this);
    // The screen from SetUp was built before there was a brand, so a new one is needed to show the
    // personal edition.
    open(BrandKeyEnterLayer::create());
    drag({100, 50}, {100, 600});
    // Lets the glide after the drag die down, so that the panel keeps still for the taps below.
    wait(2);
    EXPECT_TRUE(showsText(localized(text::kPersonalEdition)));

    tap(panel(21));
    answerCheck(false);
    tap(panel(21));
    typeFigures(askedSum());
    // The right sum is typed but the check is closed and not confirmed, which must leave the brand
    // in place just as the wrong answer did.
    closeCheck();
    wait(1);
    EXPECT_TRUE(BrandContent::exists());

    tap(panel(21));
    answerCheck();
    EXPECT_TRUE(isShowing<LogoLoadScreen>());
    // The roll-back removes every brand file and leaves just the settings.
    EXPECT_THAT(data.contents(), ElementsAre(testing::Key("settings.plist")));
    EXPECT_FALSE(stored::keyEntered.get());
}

class BrandOverlay : public BootedTest {
protected:
    BrandServer server;
};

TEST_F(BrandOverlay, ShowsTheContentInOrderAndItsWebSiteLiesBehindTheCheck) {
    installBrand(*this);
    EXPECT_NEAR(menuCard(0).height() * menuCard(0).scale(), 454, 0.01);
    // The tilt gives the cards a reason to move, so the later comparison with parked shows that
    // the open overlay holds them still.
    input().setTilt(0.1f);
    press(centreOf(menuCard(0)));
    // A second finger taps the card that the first still holds; together they may open only one
    // overlay.
    tap(menuCard(0), 1);
    lift();
    const Vec2 parked = menuCard(0).position();
    ASSERT_EQ(all<BrandDetailsLayer>().size(), 1);

    Node& content = screen<ScrollView>().content();
    std::vector<Label*> labels = all<Label>(content);
    // Sorts by height on the screen, topmost first as y grows upwards, so the expected words
    // follow reading order and not the order of creation.
    std::ranges::sort(labels, std::greater(), [](const Label* label) { return centreOf(*label).y; });
    Texts words;
    for (const Label* label : labels) words.push_back(label->text().substr(0, 9));
    EXPECT_THAT(words, ElementsAre("Sunny Mea", "Happy cou", "With love", "We sing, ", "sunny-mea", "01632 960",
                                   "01632 960", "5 Butterc"));
    EXPECT_NEAR(content.toWorld({0, content.height()}).y, 640, 0.01);

    for (int swipe = 0; swipe < 4; ++swipe) drag({50, 50}, {50, 500});
    wait(2);
    tap(at(content, {5}));
    // The check lies on top and keeps this tap from the overlay. The same tap after the answer
    // does close the overlay.
    tap(Vec2{55, 585});
    answerCheck();
    EXPECT_THAT(java.links(), ElementsAre("openUrl sunny-meadow.example.org"));
    EXPECT_EQ(menuCard(0).position(), parked);

    tap(Vec2{55, 585});
    EXPECT_FALSE(isShowing<BrandDetailsLayer>());
    tapTopRightCorner();
    EXPECT_TRUE(isShowing<SettingsLayer>());
}

TEST_F(BrandOverlay, WithoutChildPhotosThereIsNoWishAndShortContentStaysAtTheTop) {
    Dictionary content;
    content.set("Adress", "Lane");
    // The wish is present in the content, but without child photos it must not appear; the address
    // stays the only label.
    content.set("YourWish", "Unseen");
    files().writeDictionary(BrandContent::path(), content);
    auto& menu = screen<StartScene>();
    menu.addChild(BrandDetailsLayer::getSLayer(menu, SceneName::MainMenu), 100);

    const std::vector<Label*> labels = shown<Label>();
    ASSERT_EQ(labels.size(), 1);
    // 620 is 20 below the content's top edge at 640. Short content resting at the bottom would put
    // the label far lower.
    EXPECT_NEAR(labels[0]->toWorld({0, labels[0]->height()}).y, 620, 0.01);
}

TEST_F(BrandOverlay, AMissingBackgroundIsLoggedAndTheContentStillShows) {
    disk.hide("BG_for_Brand.jpg");
    // Boots again so that the start runs with the picture already hidden.
    boot();
    Dictionary content;
    content.set("Adress", "Lane");
    files().writeDictionary(BrandContent::path(), content);
    auto& menu = screen<StartScene>();
    menu.addChild(BrandDetailsLayer::getSLayer(menu, SceneName::MainMenu), 100);

    // Scaling to fit divides by a picture's size, and a missing picture with no size could turn
    // that into infinity or NaN.
    EXPECT_TRUE(everyScaleIsFinite());
    EXPECT_TRUE(showsText("Lane"));
    EXPECT_THAT(takeErrors(), Contains(HasSubstr("/BG_for_Brand.jpg: No such file or directory")));
}

TEST_F(BrandOverlay, AStrokeOutlinesASpriteAndLeavesItAsItWas) {
    const Ref<Sprite> sprite = Sprite::fromFile("hd/brand/BG.jpg");
    sprite->setAnchor({});
    sprite->setPosition({200, 200});
    const Ref<Canvas> stroke = BrandDetailsLayer::createStroke(*sprite, 16, {255, 0, 0}, 255);
    // Position and colour are compared because drawing the outline must not leave its mark on the
    // sprite itself.
    EXPECT_EQ(sprite->position(), (Vec2{200, 200}));
    EXPECT_EQ(sprite->color(), kWhite);

    open(stroke);
    const Image image = picture();
    // The sprite's left edge is at 200. 190 lies 10 outside it, within the stroke of 16, and 180
    // lies 20 outside, beyond it. The factor 9/8 turns these into picture columns 213 and 202.
    EXPECT_EQ(image.at(190 * 9 / 8, 100), (Color{255, 0, 0}));
    EXPECT_EQ(image.at(180 * 9 / 8, 100), kBlack);
}

}  // namespace
}  // namespace nimbero::test
