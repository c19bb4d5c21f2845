/*
 * Follows the game from launch through the title and its preloading to the start screen, then
 * checks what surrounds the screens: advertisements, the background, texts and sounds. The Boot
 * tests launch the game themselves, some several times over the same stored values, while the
 * Frame tests begin in a game already booted. Time comes from the fixture's clock and steps, and
 * calls to the Java side are gathered in java.calls, so both can be compared exactly.
 */
#include <set>

#include "Classes/brand/BrandKeyEnterLayer.h"
#include "Classes/frame/LogoLoadScreen.h"
#include "Classes/frame/MusicPlistParser.h"
#include "Classes/frame/Preload.h"
#include "tests/support/GameTest.h"

namespace nimbero::test {
namespace {

using Boot = GameTest;

TEST_F(Boot, ShowsTheTitlePreloadsAndHandsOverOnItsTimer) {
    launch();
    EXPECT_TRUE(shows(at<Sprite>(screen<LogoLoadScreen>(), {1}), "Default.jpg"));
    // This is 640 points of height at a ratio of 16 to 9.
    EXPECT_NEAR(visibleSize().width, 1137.8, 0.1);
    EXPECT_NEAR(waitForNextScreen(), 5.5, 0.001);
    EXPECT_TRUE(isShowing<StartScene>());
    EXPECT_THAT(java.calls, ElementsAre("onCreate", "sendTracker Nimbero Start App", "showFullScreenAd 3 0",
                                        "showAdMob", "sendTracker Nimbero. Main menu"));

    const std::vector<std::string>& names = preloadTextureNames();
    // The list may repeat a name, so the distinct ones are counted.
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), 120);
    for (const std::string& name : names) EXPECT_TRUE(textures().find(name)) << name;
}

TEST_F(Boot, WaitsForALatePicture) {
    launch();
    // Only the scheduler moves, for 8 seconds, well past the 5.5 the title takes. The pictures
    // have not come in, so the timer alone may not change the screen; the full step after it does.
    for (int frame = 0; frame < 8 * Engine::kStepsPerSecond; ++frame) director().scheduler().step(Engine::kStepSeconds);
    EXPECT_FALSE(director().isReplacingScene());
    step();
    EXPECT_TRUE(isShowing<StartScene>());
}

TEST_F(Boot, GoesOnThroughEveryScreenWithoutAnyAssets) {
    device.assetFolder = data.path("nothing/");
    boot();
    EXPECT_TRUE(isShowing<StartScene>());
    for (int level = 1; level <= kLevelCount; ++level) {
        open(sceneOfLevel(level));
        wait(10);
        tap(visibleSize().centre());
        stored::wonStarsCount.set(5);
        screen<LevelScene>().quit();
        unwrapGift();
        picture();
    }
    EXPECT_THAT(takeErrors(), Contains(HasSubstr("Default.jpg: No such file")));
}

TEST_F(Boot, ResetsTheCountersButKeepsTheFirstStart) {
    launch();
    EXPECT_EQ(stored::firstStartMinute.get(), 30'000'000);
    stored::wonStarsCount.store(4);
    stored::receivedPrizeCount.store(2);
    // The clock moves so that a first start written anew would show as 60 minutes more.
    clock.now += std::chrono::hours(1);
    launch();
    EXPECT_EQ(stored::firstStartMinute.get(), 30'000'000);
    EXPECT_EQ(stored::wonStarsCount.get(), 0);
    EXPECT_EQ(stored::receivedPrizeCount.get(), 0);
}

TEST_F(Boot, ChangeSceneAsksForAnAdOnlyAfterTheFirstHalfHour) {
    // The minutes add up over the rounds: 0, 30 and 31 after the first start. At exactly 30 there
    // is still no ad.
    for (const auto& [minutesLater, ads] : {std::pair(0, 0), {30, 0}, {1, 1}}) {
        clock.now += std::chrono::minutes(minutesLater);
        launch();
        screen<LogoLoadScreen>().changeScene();
        waitFor<StartScene>();
        EXPECT_EQ(java.callsOf("showFullScreenAd").size(), ads);
    }
}

TEST_F(Boot, CanLeadToTheBrandKeyScreenOnce) {
    launch({.brandKey = true});
    waitForNextScreen();
    screen<BrandKeyEnterLayer>().changeScene();
    step();
    // The second wait must end at the start screen and not at the brand key screen again.
    waitForNextScreen();
    EXPECT_TRUE(isShowing<StartScene>());
}

using Frame = BootedTest;

TEST_F(Frame, TheBackgroundStopsTimeAndMusic) {
    EXPECT_TRUE(sound.musicAudible);
    EXPECT_FLOAT_EQ(sound.musicVolume, 0.07f);
    chooseCard(1);
    Engine::current().enterBackground();
    EXPECT_FALSE(sound.musicAudible);
    // Had this minute counted for the game, cars would be in sight afterwards.
    wait(60);
    Engine::current().enterForeground();
    EXPECT_TRUE(sound.musicAudible);
    step();
    EXPECT_EQ(carsInSight(), 0);
}

TEST_F(Frame, AtMostOneFullScreenAdIsRequestedInTwoMinutes) {
    const std::int64_t now = secondsSince1970();
    // Exactly 120 seconds is still too soon and 121 is enough. A last time in the future blocks as
    // well, and INT64_MAX would overflow if the two minutes were added to it.
    for (const auto& [last, passes] :
         {std::pair(now - 120, false), {now + 500, false}, {INT64_MAX, false}, {now - 121, true}}) {
        forgetHistory();
        stored::lastTimeAdShown.set(last);
        NativeInterface::ShowFullScreenAd(AdType::BetweenScreens, AdLocation::Default, true);
        EXPECT_EQ(java.calls, passes ? Texts{"showFullScreenAd 0 0"} : Texts());
        // A refused request leaves the stored time alone, or repeated asking would push the next
        // ad ever further away.
        EXPECT_EQ(stored::lastTimeAdShown.get(), passes ? now : last);
    }
}

TEST_F(Frame, OnlyAScreenThatShowedTheBannerHidesIt) {
    open(MainScene::scene());
    java.online = false;
    open(StartScene::scene());
    open(MainScene::scene());
    // Of the calls, only those for the banner end in AdMob, and their order is kept.
    std::erase_if(java.calls, [](const std::string& call) { return !call.ends_with("AdMob"); });
    EXPECT_THAT(java.calls, ElementsAre("hideAdMob", "showAdMob", "hideAdMob"));
}

TEST_F(Frame, UnknownTextsAndSoundKeysAreEmpty) {
    const std::string english = localized(1330);
    platform().language = Language::Russian;
    // The same number gives another text at once, so the language is looked up for each text and
    // not fixed at boot.
    EXPECT_NE(localized(1330), english);
    EXPECT_EQ(localized(-1), "");
    playEffect("no such key");
    EXPECT_THAT(takeSounds(), IsEmpty());
}

}  // namespace
}  // namespace nimbero::test
