/*
 * Checks how brand content, photo lists and ad lists are parsed, which stored brand picture is
 * shown at a given moment, and what an ad download leaves behind. The first tests parse literal
 * strings; the fixtures call launch() first, because they need the running game's files, clock and
 * http. Brand pictures are planted in the data folder and then found again by asking which file a
 * sprite shows. Ad replies are handed straight to a NetConnector, whose ready flag tells that the
 * work has ended.
 */
#include "Classes/content/BrandContent.h"
#include "Classes/content/BrandSpriteController.h"
#include "Classes/content/NetConnector.h"
#include "Classes/content/ServerReplies.h"
#include "Classes/frame/LogoLoadScreen.h"
#include "tests/support/GameTest.h"

namespace nimbero::test {
namespace {

TEST(BrandVersion, MembersAreRenamedAndWhatIsNoTextReadsAsEmpty) {
    const Dictionary content =
        parseBrandVersion(R"({"ResponseBrandKey": "k", "Ads": "Lane", "ExpireDate": "9", "Phone1": 5, "Text": null})")
            .value();
    // Five members go in and 17 come out, so the members a reply lacks are entered too.
    EXPECT_EQ(content.size(), 17);
    // Ads arrives as Adress and ExpireDate as UpdateTime, which gives "Lane" + "9". The number 5
    // and the null add nothing, since neither is text.
    EXPECT_EQ(content.text("Adress") + content.text("UpdateTime") + content.text("Phone1") + content.text("Text"),
              "Lane9");
}

TEST(BrandVersion, ThePhotoListIsSplitWithoutTrimming) {
    // A member is split at its first colon only, so Name is "a:b", and the later Type wins with
    // its space kept. The empty entry between the two @ still takes number 2, while the last entry
    // has no closing @ and is dropped.
    const Dictionary photos = parsePhotosData("{Name:a:b,Type:x,Type: y,bare}@@[Name:c]@{Name:unended}");
    EXPECT_THAT(photos.keys(), ElementsAre("Photo_1", "Photo_2", "Photo_3"));
    const Dictionary& first = photos.dictionary("Photo_1");
    EXPECT_THAT(first.keys(), ElementsAre("Name", "Type", "bare"));
    EXPECT_EQ(first.text("Name") + first.text("Type"), "a:b y");
    EXPECT_TRUE(photos.dictionary("Photo_2").empty());
    EXPECT_EQ(photos.dictionary("Photo_3").text("Name"), "c");
}

class BrandPictures : public GameTest {
protected:
    void SetUp() override { launch(); }

    // Every listed photo gets the same bytes, so only its path tells one from another.
    void store(const char* type, const std::string& photos, const char* picture = "star_1.png") {
        Dictionary content;
        content.set("ResponseBrandKey", "14TEST");
        content.set("ResponseBrandType", type);
        content.set("Photos", parsePhotosData(photos));
        files().writeDictionary(BrandContent::path(), content);
        for (const std::string& path : BrandContent::photoPathsOf(content)) {
            files().write(path, files().read(picture).value());
        }
    }

    // Gives the name of the data file on show, or "none" when there is no sprite or it lacks the
    // tag 11022.
    std::string chosen(SpriteTypeEnum type = SpriteTypeEnum::ChildPhoto) {
        const Ref<Sprite> sprite = BrandSpriteController::getBrandFileName("Default.jpg", type);
        for (const auto& [name, bytes] : data.contents()) {
            if (sprite && sprite->tag() == 11022 && shows(*sprite, data.path(name))) return name;
        }
        return "none";
    }
};

TEST_F(BrandPictures, AChildsPhotoHoldsForAQuarterOfAnHour) {
    store("1", "{Name:a,Type:child}@{Name:b,Type:child}@{Name:old,Type:logo}@{Name:logo,Type:logo}@");
    Texts shownInTurn;
    // The looks fall at seconds 0, 900, 901, 1801 and 1802. After exactly 900 seconds the photo
    // still holds; one second more moves on to the next, and after the last child the turn goes
    // back to the first.
    for (const int seconds : {0, 900, 1, 900, 1}) {
        clock.now += std::chrono::seconds(seconds);
        shownInTurn.push_back(chosen());
    }
    EXPECT_THAT(shownInTurn, ElementsAre("a", "a", "b", "b", "a"));
    EXPECT_EQ(chosen(SpriteTypeEnum::Logo), "logo");
}

TEST_F(BrandPictures, ACorporateBrandShowsAChildOnlyStrictlyWithinItsDates) {
    store("2",
          "{Name:logo,Type:logo}@{Name:a,Type:child,StartDate:1800000000,EndDate:1800000002}@"
          "{Name:endless,Type:child}@{Name:house,Type:CorpPhoto}@");
    // The clock stands at the start date, then one second inside, then at the end date. Both dates
    // are themselves excluded, and the child without dates is not shown at any of the three.
    for (const char* expected : {"logo", "a", "logo"}) {
        EXPECT_EQ(chosen(), expected);
        clock.now += std::chrono::seconds(1);
    }
    EXPECT_FALSE(BrandSpriteController::getBrandFilesName(SpriteTypeEnum::ChildPhoto));
    EXPECT_FALSE(BrandSpriteController::getBrandFilesName(SpriteTypeEnum::Logo));
    EXPECT_THAT(BrandSpriteController::getBrandFilesName(SpriteTypeEnum::CorporatePhotos).value().keys(),
                ElementsAre("house"));
}

TEST_F(BrandPictures, TheBootScreenShrinksALargePhotoAndSurvivesABrokenOne) {
    store("1", "{Name:a,Type:child}@", "hd/Prize/New/BackGroundPrizeLayer.jpg");
    const Ref<LogoLoadScreen> withPhoto = LogoLoadScreen::create();
    EXPECT_TRUE(shows(at<Sprite>(*withPhoto, {11022}), "DefaultBrand.jpg"));
    // The picture is scaled down to about 0.8.
    EXPECT_NEAR(at(*withPhoto, {1}).scale(), 1137.8 / 1422, 0.001);

    BrandContent::writeFile("a", "no picture");
    const Ref<LogoLoadScreen> withBrokenPhoto = LogoLoadScreen::create();
    EXPECT_THAT(all<Sprite>(*withBrokenPhoto), testing::SizeIs(1)) << "no brand picture, nor the brand's background";
    EXPECT_TRUE(shows(at<Sprite>(*withBrokenPhoto, {1}), "Default.jpg"));
    EXPECT_EQ(takeErrors().size(), 1);
}

class CustomAdList : public GameTest {
protected:
    void SetUp() override { launch(); }

    // The connector must report ready after each reply passed here, usable or not.
    static void deliver(const HttpResponse& response) {
        const auto connector = std::make_shared<NetConnector>();
        connector->onCustomAdDownload(http(), &response);
        EXPECT_TRUE(connector->customAdReady);
    }

    // The time-zone difference is 2 without a Java part.
    static constexpr const char* kList =
        "\xEF\xBB\xBF"
        R"([
        {"id": "early", "from": "1799999999", "to": "1900000000", "lang": ["gr"]},
        {"id": "ad", "actionUrl": "a.example.org", "from": "1799999998", "to": "1799999999", "lang": ["en", "gr"]},
        {"id": "undated", "lang": ["gr"]}, 7,
        {"id": "../up", "from": "0", "to": "99999999999999999999", "lang": 1}])";
};

// The difference of 2 is added to an ad's dates: "ad" starts at 1799999998 + 2 = 1800000000, which
// is the clock's time and already counts, while "early" starts a second too late.
TEST_F(CustomAdList, OnlyCurrentAdsAreKeptWithPicturesInTheDevicesLanguage) {
    for (const auto& [language, code] : {std::pair(Language::German, "gr"), {Language::Spanish, "en"}}) {
        platform().language = language;
        EXPECT_THAT(parseCustomAds(kList).value().picturePlaces, ElementsAre(format("content/ads/ad/%s/ad.png", code)));
    }
    deliver({{}, true, kList});
    const Dictionary ads = files().readDictionary(data.path("CustomAdSettings.plist"));
    EXPECT_THAT(ads.keys(), ElementsAre("0", "1"));
    EXPECT_EQ(ads.dictionary("0").text("from"), "1800000000");
    EXPECT_EQ(ads.dictionary("0").text("pngPath"), data.path("ad.png"));
    EXPECT_FALSE(ads.dictionary("1").contains("pngPath"));
}

TEST_F(CustomAdList, AnUnusableReplyEndsTheWorkInItsOwnWay) {
    struct Case {
        HttpResponse response;
        bool keepsList;
        bool stillShown;
    };
    // The dots fill the place of the three-byte mark that opens kList. A failed reply keeps the
    // old list but stops showing it; a list that holds no usable ad removes the old one.
    for (const Case& c : {Case{{{}, false, ""}, true, false}, Case{{{}, true, ""}, false, false},
                          Case{{{}, true, "...[]"}, false, true}, Case{{{}, true, R"([{"id": "a"}])"}, false, true},
                          Case{{{}, true, "...[{}]"}, true, true}}) {
        stored::showLoadedCustomAd.set(true);
        data.write("CustomAdSettings.plist", "old");
        deliver(c.response);
        EXPECT_EQ(data.read("CustomAdSettings.plist"), c.keepsList ? "old" : "") << c.response.body;
        EXPECT_EQ(stored::showLoadedCustomAd.get(), c.stillShown) << c.response.body;
    }
}

TEST_F(CustomAdList, PicturesAreCountedWhetherOrNotTheyArrive) {
    const auto connector = std::make_shared<NetConnector>();
    const HttpResponse list{
        {},
        true,
        R"(...[{"id":"a","from":"0","to":"1900000000","lang":[]},{"id":"b","from":"0","to":"1900000000","lang":[]}])"};
    connector->onCustomAdDownload(http(), &list);
    // Cleared by hand, so that the checks below see only what the two picture replies do: the
    // first must leave it false, and the second, though null, must complete the count.
    connector->customAdReady = false;

    const HttpResponse picture{{.tag = "a.png"}, true, "bytes"};
    connector->onCustomAdSourceDownload(http(), &picture);
    EXPECT_EQ(data.read("a.png"), "bytes");
    EXPECT_FALSE(connector->customAdReady);
    connector->onCustomAdSourceDownload(http(), nullptr);
    EXPECT_TRUE(connector->customAdReady);
}

}  // namespace
}  // namespace nimbero::test
