/*
 * Boots the game against a scripted brand server and checks that a new version of a brand either
 * arrives whole or can be undone. A typical test publishes a version, makes one reply fail, boots,
 * and taps Retry or Restore in the dialog, then compares the data folder with a copy taken
 * earlier. The content file, its .backUp copies and the stored settings together decide what the
 * next start fetches, asks or puts back, so tests that go through several cases quit the game
 * before they replace the folder. Further faults come from the disk and from switching the
 * connection off.
 */
#include "Classes/brand/BrandKeyEnterLayer.h"
#include "Classes/content/BrandBackup.h"
#include "Classes/content/BrandContent.h"
#include "Classes/content/BrandSpriteController.h"
#include "Classes/content/NetConnector.h"
#include "Classes/content/UpdateBrandVersionDialog.h"
#include "Classes/frame/LogoLoadScreen.h"
#include "Classes/frame/Preload.h"
#include "Classes/frame/Texts.h"
#include "engine/platform/ImageFile.h"
#include "tests/support/Brands.h"
#include "tests/support/GameTest.h"
#include "tests/support/Pictures.h"

namespace nimbero::test {
namespace {

// Each test starts with the brand installed and its files remembered in installed, the state that
// a restore is measured against.
class Update : public BootedTest {
protected:
    void SetUp() override {
        BootedTest::SetUp();
        stored::deviceId.store("ID-7");
        installBrand(*this);
        installed = brandFiles();
        // Drops the requests of the installation, so that a test counts only those it causes
        // itself.
        server.takeRequests();
    }

    // Leaves out the settings, which change from start to start and stay when a brand goes. Any
    // stray .backUp file makes the comparison with installed fail.
    TempFolder::Contents brandFiles() const {
        TempFolder::Contents contents = data.contents();
        contents.erase("settings.plist");
        return contents;
    }

    // The names come in byte order, capitals first, so BrandVersionInfo.plist stands before
    // logo.png. The ElementsAre lists in the tests depend on that order.
    Texts namesInData() const {
        Texts names;
        for (const auto& [name, bytes] : data.contents()) names.push_back(name);
        return names;
    }

    /// Of a brand installed with a logo and picnic.jpg, to a version that adds painting.jpg and sandpit.jpg.
    void bootIntoFailedUpdateThatAddsPhotos() {
        reinstallBrandThatLaterAddsPhotos(*this, server);
        bootIntoFailedUpdate();
    }

    // Only painting.jpg fails, and just one error may be reported. The server goes on failing
    // until behave() is called, so later boots in the same test meet the same fault.
    void bootIntoFailedUpdate(const std::string& key = BrandServer::kKey) {
        server.publishUpdate(key);
        server.misbehave("painting.jpg");
        boot();
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("status 500")));
    }

    void expectUpdated() {
        EXPECT_EQ(BrandContent::load().text("YourWish"), "A new wish");
        for (const char* photo : BrandServer::kPhotos) EXPECT_TRUE(data.read(photo) == server.photo(photo)) << photo;
        // The new version lists as many photos as the installed one, so a higher count means that
        // copies were left over.
        EXPECT_EQ(brandFiles().size(), installed.size()) << "no backup is left";
        EXPECT_FALSE(isShowing<UpdateBrandVersionDialog>());
    }

    /// Types the key again after a roll-back, and closes the game once picnic.jpg has arrived.
    void installBrandCutShort() {
        rollBackBrand(*this);
        open(BrandKeyEnterLayer::create());
        typeBrandKey(BrandServer::kKey);
        sendBrandKey();
        // Switched off around the loop and the quit, so that the game closes with photos still
        // under way, and switched on again for the starts that follow.
        waitsForWorkers = false;
        while (!data.has("picnic.jpg")) http().deliverReplies();
        quit();
        waitsForWorkers = true;
    }

    // Empties the server's record as it reads it, so a second call reports only what was asked
    // since the first.
    Texts endpointsAsked() {
        Texts asked;
        for (const BrandServer::Request& request : server.takeRequests()) asked.push_back(request.endpoint);
        return asked;
    }

    void tapRetry() { tap(at(screen<UpdateBrandVersionDialog>(), {1, 2})); }
    void tapRestore() { tap(at(screen<UpdateBrandVersionDialog>(), {1, 3})); }
    // Returns a counted reference, which keeps the old texture alive while a test holds it. A new
    // texture therefore can't reuse its address and pass for the old one.
    Ref<Texture> brandCardTexture() { return shown<Sprite>(menuCard(0)).at(0)->frame()->texture; }

    BrandServer server;
    TempFolder::Contents installed;
};

TEST_F(Update, ANewerVersionArrivesAtBootWithTheAgreedRequests) {
    server.publishUpdate();
    boot();
    expectUpdated();
    EXPECT_EQ(stored::updateTime.get(), "2");

    Texts requests;
    for (const BrandServer::Request& request : server.takeRequests()) {
        EXPECT_EQ(request.contentType, "application/json; charset=utf-8");
        requests.push_back(request.endpoint + " " + request.body);
    }
    // One check, one version request and one request for each of the four photos.
    ASSERT_EQ(requests.size(), 6);
    EXPECT_EQ(requests[0], "CheckForUpdate {'UpdateDate': '1', 'BrandKey': '14SUNNY'}");
    EXPECT_EQ(requests[1], "GetBrandVersion {'IMEI': 'ID-7', 'TypeOS': 'Android', 'BrandKey': '14SUNNY'}");
    EXPECT_EQ(requests[2],
              "GetBrandPhotos {'BrandKey': '14SUNNY', 'TypeOS': 'Android', 'IMEI': 'ID-7', "
              "'FileName': 'logo.png', 'FileType': 'logo', 'UpdateDate': ''}");
}

TEST_F(Update, ACheckThatFindsNothingNewerChangesNothing) {
    // An equal time, an earlier one, a number in place of text, text that is no number, and an
    // error status. Each must end after the check itself, with no version request behind it.
    for (const auto& reply :
         {BrandServer::Reply{200, "\"1\""}, {200, "\"0.5\""}, {200, "9"}, {200, "\"nan\""}, {500, "\"9\""}}) {
        server.misbehave("CheckForUpdate", reply);
        boot();
        EXPECT_EQ(server.takeRequests().size(), 1) << reply.body;
    }
    // Without a connection not even the check is sent.
    java.online = false;
    boot();
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    EXPECT_EQ(stored::updateTime.get(), "1");
    EXPECT_TRUE(brandFiles() == installed);
    EXPECT_FALSE(isShowing<UpdateBrandVersionDialog>());
    takeErrors();
}

TEST_F(Update, TheBootScreenWaitsForASlowServer) {
    launch();
    while (textures().isLoading()) textures().deliverAnswers();
    // Steps the scheduler for eight seconds without delivering any reply, which is how the server
    // appears slow. The textures were finished beforehand, so they can't be what holds the screen
    // back.
    for (int frame = 0; frame < 8 * Engine::kStepsPerSecond; ++frame) director().scheduler().step(Engine::kStepSeconds);
    EXPECT_FALSE(director().isReplacingScene());
    // Once the replies do come, the screen must leave within half a second and two frames.
    EXPECT_LE(waitForNextScreen(), 0.5 + kTwoFrames);
}

TEST_F(Update, AFailedMiddlePhotoOpensTheDialogAndARetryMendsIt) {
    bootIntoFailedUpdate();
    const Ref<Texture> stalePicture = brandCardTexture();
    // Neither tap may close the dialog, because tapRetry() looks for its buttons on the screen.
    tapTopRightCorner();
    tap(Vec2{569, 40});

    java.online = false;
    tapRetry();
    EXPECT_THAT(readMessages(), ElementsAre(localized(text::kNoNetwork)));
    wait(0.5f);
    java.online = true;
    // The connection is back but painting.jpg still fails, so the dialog passes through its
    // loading text and returns to the question instead of closing.
    tapRetry();
    EXPECT_TRUE(showsText(localized(text::kLoading)));
    wait(0.5f);
    EXPECT_TRUE(showsText(localized(text::kRetryOrRestore)));
    takeErrors();

    server.behave();
    tapRetry();
    waitFor<LogoLoadScreen>();
    waitFor<StartScene>();
    expectUpdated();
    // The photos changed under the same file names, so a texture kept from before the update would
    // show the old picture.
    EXPECT_NE(brandCardTexture(), stalePicture);
}

TEST_F(Update, AnUnresolvedFailureIsRememberedAndRestoreAlwaysEndsInAUsableMenu) {
    bootIntoFailedUpdate();
    // Clears the stored flag by hand: the next start must still find the update due and meet the
    // same failure again.
    stored::updateFailed.store(false);
    boot();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("status 500"))) << "the update is fetched again";
    const Ref<Texture> stalePicture = brandCardTexture();

    // Even a version newer than the failed one may not be asked about in the start that follows
    // Restore.
    server.set("UpdateDate", "3");
    server.takeRequests();
    tapRestore();
    waitFor<StartScene>();
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    EXPECT_TRUE(brandFiles() == installed);
    EXPECT_NE(brandCardTexture(), stalePicture);
    // A menu that only looks right is not enough; a card must still open the game.
    chooseCard(1);
    EXPECT_TRUE(isShowing<MainScene>());
}

TEST_F(Update, ARestoredVersionLeavesTheUpdateDueUntilItHasArrivedWhole) {
    // The whole version is fetched each time: photos that had arrived before the failure are asked
    // for again, because Restore has put the older ones back.
    const Texts download{"CheckForUpdate", "GetBrandVersion", "GetBrandPhotos",
                         "GetBrandPhotos", "GetBrandPhotos",  "GetBrandPhotos"};
    const TempFolder::Contents before = data.contents();
    for (const bool offline : {false, true}) {
        SCOPED_TRACE(offline ? "restored at a start without a connection" : "restored after the failed update");
        quit();
        data.replaceContents(before);
        bootIntoFailedUpdate();
        if (offline) {
            java.online = false;
            // The failure is remembered across a start without a connection, so the dialog comes
            // up although nothing could be asked.
            boot();
            tapRetry();
            EXPECT_THAT(readMessages(), ElementsAre(localized(text::kNoNetwork)));
            wait(0.5f);
        }
        server.takeRequests();
        tapRestore();
        waitFor<StartScene>();
        // Set back here for both rounds, so that the boots below reach the server.
        java.online = true;
        EXPECT_THAT(endpointsAsked(), IsEmpty()) << "the start right after Restore";
        EXPECT_TRUE(brandFiles() == installed);

        // The parent has answered for this version: while it fails, the older one is put back without a word.
        for (int start = 0; start < 2; ++start) {
            boot();
            EXPECT_EQ(endpointsAsked(), download) << "the server still fails";
            EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("status 500")));
            EXPECT_FALSE(isShowing<UpdateBrandVersionDialog>());
            EXPECT_TRUE(brandFiles() == installed) << testing::PrintToString(namesInData());
        }

        // A newer version that fails is asked about again.
        server.set("UpdateDate", "3");
        boot();
        EXPECT_EQ(endpointsAsked(), download);
        takeErrors();
        ASSERT_TRUE(isShowing<UpdateBrandVersionDialog>());
        tapRestore();
        waitFor<StartScene>();
        EXPECT_TRUE(brandFiles() == installed);

        server.behave();
        boot();
        EXPECT_EQ(endpointsAsked(), download);
        expectUpdated();
    }
}

TEST_F(Update, AnUpdateThatARestoreOnceGaveUpIsFetched) {
    // As earlier versions of the game left a restore.
    server.publishUpdate();
    // This is the time of the published version, so the stored time alone would say that nothing
    // newer exists. The update must be found due all the same.
    stored::updateTime.set("2");
    stored::updateBrandContent.store(false);
    boot();
    expectUpdated();
}

TEST_F(Update, AnUpdateThatHasArrivedWholeIsNotFetchedAgain) {
    const TempFolder::Contents before = data.contents();
    for (const bool byRetry : {false, true}) {
        SCOPED_TRACE(byRetry ? "by Retry" : "at the start");
        quit();
        data.replaceContents(before);
        if (byRetry) {
            bootIntoFailedUpdate();
            server.behave();
            tapRetry();
            waitFor<LogoLoadScreen>();
            waitFor<StartScene>();
        } else {
            server.publishUpdate();
            boot();
        }
        expectUpdated();
        server.takeRequests();
        boot();
        // Had the arrival not been recorded, by either way, the version and its photos would be
        // asked for again here.
        EXPECT_THAT(endpointsAsked(), ElementsAre("CheckForUpdate"));
        expectUpdated();
    }
}

TEST_F(Update, AKeyInstallCutShortIsStillFetchedWholeAfterARestore) {
    installBrandCutShort();

    // The next start fetches the rest, and painting.jpg fails.
    server.misbehave("painting.jpg");
    boot();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("status 500")));
    ASSERT_TRUE(isShowing<UpdateBrandVersionDialog>());
    tapRestore();
    waitFor<StartScene>();
    // It fails again, and is put back by itself; it stays due all the same.
    boot();
    takeErrors();
    EXPECT_FALSE(isShowing<UpdateBrandVersionDialog>());

    server.behave();
    boot();
    // No newer version was published, so a complete fetch ends in exactly the files of the first
    // installation, with no copies beside them.
    EXPECT_TRUE(brandFiles() == installed) << testing::PrintToString(namesInData());
}

TEST_F(Update, AVersionWithoutATimeIsAskedAboutUntilItArrives) {
    // With no time in the version there is nothing to remember the parent's answer by. The dialog
    // therefore comes at each start, where a version with a time would be put back silently the
    // second time.
    server.set("UpdateDate", "");
    installBrandCutShort();
    server.misbehave("painting.jpg");
    for (int start = 0; start < 2; ++start) {
        boot();
        takeErrors();
        ASSERT_TRUE(isShowing<UpdateBrandVersionDialog>()) << "start " << start;
        tapRestore();
        waitFor<StartScene>();
    }
}

TEST_F(Update, ARollBackLeavesNothingOfTheBrandSoItsKeyLaterBringsTheServersVersion) {
    server.publishUpdate();
    // The new list drops sandpit.jpg, and painting.jpg fails, so the roll-back meets old photos,
    // new photos and the set of copies at once. All of them must go.
    server.set("PhotosData", "{Name:logo.png,Type:logo}@{Name:picnic.jpg,Type:child}@{Name:painting.jpg,Type:child}@");
    server.misbehave("painting.jpg");
    boot();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("status 500")));

    rollBackBrand(*this);
    EXPECT_THAT(namesInData(), ElementsAre("settings.plist"));

    server.behave();
    installBrand(*this);
    boot();
    EXPECT_FALSE(isShowing<UpdateBrandVersionDialog>());
    EXPECT_EQ(BrandContent::load().text("YourWish"), "A new wish");
    // No sandpit.jpg, since the key brings the server's present list and not the one installed
    // first.
    EXPECT_THAT(namesInData(),
                ElementsAre("BrandVersionInfo.plist", "logo.png", "painting.jpg", "picnic.jpg", "settings.plist"));
}

TEST_F(Update, PhotosThatAVersionDropsGoAndNoneStandsInForAPhotoOfAnotherBrand) {
    server.publishUpdate();
    server.set("PhotosData", "{Name:logo.png,Type:logo}@{Name:picnic.jpg,Type:child}@");
    boot();
    EXPECT_THAT(namesInData(), ElementsAre("BrandVersionInfo.plist", "logo.png", "picnic.jpg", "settings.plist"));
    rollBackBrand(*this);
    EXPECT_THAT(namesInData(), ElementsAre("settings.plist"));

    // As earlier versions of the game left it after such an update and its roll-back.
    data.write("sandpit.jpg", installed.at("sandpit.jpg"));
    server.addOtherBrand();
    server.set("PhotosData", "{Name:logo.png,Type:logo}@{Name:sandpit.jpg,Type:child}@", BrandServer::kOtherKey);
    // The other brand lists a photo of the same name and it fails to arrive. The file planted
    // above would then be taken for that brand's own if the installation left it in place.
    server.misbehave("sandpit.jpg");
    open(BrandKeyEnterLayer::create());
    typeBrandKey(BrandServer::kOtherKey);
    sendBrandKey();
    // No other brand's child, and the brand's own logo in place of the child whose photo did not arrive.
    EXPECT_TRUE(shows(at<Sprite>(waitFor<LogoLoadScreen>(), {1}), data.path("logo.png")));
    EXPECT_THAT(namesInData(), ElementsAre("BrandVersionInfo.plist", "logo.png", "settings.plist"));
    takeErrors();
}

TEST_F(Update, APhotoThatCannotBeStoredIsMissingAndNoOlderOneStandsInForIt) {
    server.publishUpdate();
    // A photo is written under a .tmp name first, so this fault hits painting.jpg before the
    // finished file exists.
    disk.failNextWriteOf("painting.jpg.tmp");
    boot();
    EXPECT_THAT(readMessages(), ElementsAre(HasSubstr("painting.jpg")));
    EXPECT_TRUE(isShowing<UpdateBrandVersionDialog>());
    // The older painting.jpg must not stay either, or it would pass for the new version's photo.
    EXPECT_FALSE(data.has("painting.jpg"));
    EXPECT_TRUE(data.read("picnic.jpg") == server.photo("picnic.jpg"));
    takeErrors();
}

TEST_F(Update, APhotoReplyThatIsNoPictureIsAPhotoThatDidNotArrive) {
    const TempFolder::Contents before = data.contents();
    // Both photos serve as material to cut. A PNG's closing chunk is 12 bytes long, four each for
    // length, type and checksum, and a JPEG closes with a two-byte marker, so cutting 12 or 2
    // bytes takes away the end and leaves the picture data whole.
    const std::string logo = server.photo("logo.png");
    const std::string picnic = server.photo("picnic.jpg");
    const std::string cut = "it is cut short";
    const std::string endless = "its end is missing";
    const std::string tooManyScans = "it has more scans than any tool writes";
    // A network that signs its guests in answers so, and so can a server in trouble, or one that holds a file half
    // uploaded. The library decodes the first part of a JPEG without a word.
    const struct {
        const char* what;
        std::string reply;
        std::string reason;
    } replies[]{{"a page", "<html><body>Sign in to go on</body></html>", "not a PNG or JPEG picture"},
                {"nothing", "", "not a PNG or JPEG picture"},
                {"half a PNG", logo.substr(0, logo.size() / 2), cut},
                {"a PNG without its end chunk", logo.substr(0, logo.size() - 12), endless},
                {"half a JPEG", picnic.substr(0, picnic.size() / 2), endless},
                {"a JPEG without its end marker", picnic.substr(0, picnic.size() - 2), endless},
                {"a PNG cut inside a chunk before its image data", cutInsideChunk(toolMadePng(), "cHRM", 20), cut},
                {"a PNG cut right after an empty image-data chunk",
                 cutInsideChunk(withEmptyImageData(toolMadePng()), "IDAT", 12, 1), cut},
                {"a JPEG of more scans than any tool writes", withScanRepeated(progressiveJpeg(), kMostScans + 1),
                 tooManyScans},
                {"a JPEG of as many scans behind a stray byte",
                 withStrayByte(withScanRepeated(progressiveJpeg(), kMostScans + 1)), tooManyScans}};
    for (const auto& [what, reply, reason] : replies) {
        SCOPED_TRACE(what);
        quit();
        data.replaceContents(before);
        server.publishUpdate();
        server.misbehave("GetBrandPhotos", {200, reply});
        boot();
        // Every error must give the reason of its row, so a fault that is refused for some other
        // cause fails the test.
        EXPECT_THAT(takeErrors(), AllOf(Not(IsEmpty()), testing::Each(HasSubstr("not a picture: " + reason))));
        ASSERT_TRUE(isShowing<UpdateBrandVersionDialog>());
        // The copies must be there before Restore is tapped; the photos themselves are all gone,
        // as no reply was a picture.
        EXPECT_THAT(namesInData(), testing::IsSupersetOf({"logo.png.backUp", "BrandVersionInfo.plist.backUp"}));
        for (const char* photo : BrandServer::kPhotos) EXPECT_FALSE(data.has(photo)) << photo;
        tapRestore();
        waitFor<StartScene>();
        EXPECT_TRUE(brandFiles() == installed);

        // The same reply is now met while a key is typed in. There is no older version to go back
        // to here: the brand stays installed without photos, and the text counts all four as
        // failed.
        rollBackBrand(*this);
        open(BrandKeyEnterLayer::create());
        typeBrandKey(BrandServer::kKey);
        sendBrandKey();
        waitUntil([] { return showsText(localized(text::kPhotosFailed)); });
        EXPECT_TRUE(showsText(format("%s 4!", localized(text::kPhotosFailed).c_str())));
        waitFor<LogoLoadScreen>();
        EXPECT_THAT(namesInData(), ElementsAre("BrandVersionInfo.plist", "settings.plist"));
        takeErrors();
    }
}

TEST_F(Update, PhotosInTheFolderThatCannotBeDecodedAreMissingPicturesAtAStart) {
    // Damaged from outside the game; a photo that cannot be shown is left out.
    const TempFolder::Contents before = data.contents();
    const std::string png = toolMadePng();
    const std::pair<std::string, const char*> photos[]{
        {cutInsideChunk(png, "cHRM", 20), "cut short"},
        {cutInsideChunk(png, "IDAT", 40), "cut short"},
        {cutInsideChunk(withEmptyImageData(png), "IDAT", 12, 1), "cut short"},
        {withScanRepeated(progressiveJpeg(), kMostScans + 1), "more scans than any tool writes"},
        {withStrayByte(withScanRepeated(progressiveJpeg(), kMostScans + 1)), "more scans than any tool writes"}};
    for (const auto& [damaged, reason] : photos) {
        SCOPED_TRACE(testing::Message() << reason << ", " << damaged.size() << " bytes");
        quit();
        data.replaceContents(before);
        for (const char* photo : BrandServer::kPhotos) data.write(photo, damaged);
        // Keeps the server out of it, so the damaged files can't be replaced before they are
        // shown.
        java.online = false;
        boot();
        EXPECT_THAT(takeErrors(), AllOf(Not(IsEmpty()), testing::Each(HasSubstr(reason))));
        waitFor<StartScene>();
        // Damage on the disk is not a failed update, so nothing is offered to retry or restore.
        EXPECT_FALSE(isShowing<UpdateBrandVersionDialog>());
        takeErrors();
    }
}

TEST_F(Update, ARollBackCutShortShowsNothingOfTheBrandAtTheNextStart) {
    const TempFolder::Contents before = data.contents();
    // The game is closed once the content names no brand, before its photos have gone.
    const auto disowned = [&] {
        return data.has("BrandVersionInfo.plist") && data.has("picnic.jpg") &&
               data.read("BrandVersionInfo.plist").find(BrandServer::kKey) == std::string::npos;
    };
    // Stops the disk one step later in each round until the roll-back breaks off in that state.
    // The limit of 50 ends the search if no step produces it.
    for (int step = 1; !disowned(); ++step) {
        ASSERT_LT(step, 50);
        quit();
        data.replaceContents(before);
        launch();
        disk.plan(FaultyDisk::Fault::StopDead, step);
        rollBackBrand(*this);
        quit();
        disk.mend();
    }
    takeErrors();
    launch();
    EXPECT_TRUE(shows(at<Sprite>(waitFor<LogoLoadScreen>(), {1}), kTitlePicture)) << "the plain edition's title";
    waitFor<StartScene>();
    // The start after the interruption must finish the deletion, not merely show the plain title.
    EXPECT_THAT(namesInData(), ElementsAre("settings.plist"));
}

TEST_F(Update, RestoreGivesBackNoPhotoThatTheSavedVersionLacked) {
    rollBackBrand(*this);
    // picnic.jpg is listed but never arrives, so the version to be saved has no such file.
    server.misbehave("picnic.jpg");
    installBrand(*this);
    takeErrors();
    const TempFolder::Contents withoutPicnic = brandFiles();
    ASSERT_FALSE(data.has("picnic.jpg"));

    // The newer version's picnic.jpg arrives, its painting.jpg does not.
    bootIntoFailedUpdate();
    // The failed update brings the photo that was missing. Restore must delete it again, since
    // putting the copies back would not touch it.
    ASSERT_TRUE(data.has("picnic.jpg"));
    tapRestore();
    waitFor<StartScene>();
    EXPECT_TRUE(brandFiles() == withoutPicnic) << testing::PrintToString(namesInData());
    EXPECT_FALSE(BrandSpriteController::getBrandFilesName(SpriteTypeEnum::ChildPhoto)->contains("picnic.jpg"));
}

TEST_F(Update, AKeyInstalledOverOtherContentLeavesNoneOfItsPhotos) {
    installBrandCutShort();
    // As earlier versions of the game left a key install cut short: neither the way back nor a fetch offered.
    startEngine();
    stored::keyEntered.set(false);
    stored::updateBrandContent.store(false);
    quit();

    boot();
    server.addOtherBrand();
    server.set("PhotosData", "{Name:logo.png,Type:logo}@{Name:sandpit.jpg,Type:child}@", BrandServer::kOtherKey);
    installBrand(*this, BrandServer::kOtherKey);
    EXPECT_THAT(namesInData(), ElementsAre("BrandVersionInfo.plist", "logo.png", "sandpit.jpg", "settings.plist"));
    // Both brands have a sandpit.jpg, so only the bytes tell whose it is.
    EXPECT_EQ(data.read("sandpit.jpg"), server.photo("sandpit.jpg", BrandServer::kOtherKey));
}

TEST_F(Update, AKeyInstallWithAPhotoThatFailsAsksForNoUpdate) {
    rollBackBrand(*this);
    server.misbehave("painting.jpg");
    installBrand(*this);
    takeErrors();
    EXPECT_FALSE(isShowing<UpdateBrandVersionDialog>()) << "an update that failed, right after the key was typed";
    Texts asked;
    for (const BrandServer::Request& request : server.takeRequests()) asked.push_back(request.endpoint);
    // A second version request would mean that the missing photo was taken for a failed update and
    // fetched again right away.
    EXPECT_EQ(std::ranges::count(asked, "GetBrandVersion"), 1) << testing::PrintToString(asked);
}

TEST_F(Update, AKeyRefusedBecauseItsListCannotBeStoredLeavesTheKeyToTypeAgain) {
    rollBackBrand(*this);
    // The content file also goes through a .tmp name, and without it the brand doesn't exist: the
    // key is refused and may be typed again.
    disk.failNextWriteOf("BrandVersionInfo.plist.tmp");
    open(BrandKeyEnterLayer::create());
    typeBrandKey(BrandServer::kKey);
    sendBrandKey();
    wait(5);
    EXPECT_THAT(readMessages(), Contains(localized(text::kKeyRefused)));
    takeErrors();
    EXPECT_FALSE(BrandContent::exists());
    open(BrandKeyEnterLayer::create());
    EXPECT_EQ(screen<ScrollView>().content().child(21), nullptr) << "a roll-back of a brand that is not there";
}

TEST_F(Update, PhotosThatOnlyAFailedUpdateBroughtGoWithARestoreAndARollBack) {
    bootIntoFailedUpdateThatAddsPhotos();
    tapRestore();
    waitFor<StartScene>();
    EXPECT_THAT(namesInData(), ElementsAre("BrandVersionInfo.plist", "logo.png", "picnic.jpg", "settings.plist"))
        << "the restored version lists no sandpit.jpg";
    rollBackBrand(*this);
    EXPECT_THAT(namesInData(), ElementsAre("settings.plist"));
}

TEST_F(Update, PhotosThatOnlyAFailedUpdateListedGoWhenTheVersionThatArrivesDropsThem) {
    bootIntoFailedUpdateThatAddsPhotos();
    // Kept to recognise the first brand's photo later, under a name that the other brand uses as
    // well.
    const std::string sunnysChild = data.read("sandpit.jpg");

    // The brand is changed again before the update is fetched once more, and no longer lists sandpit.jpg.
    server.behave();
    // Version 3 lists neither what was installed nor what the failed version brought. sandpit.jpg
    // is known only from that failed version's list, yet must still be cleared away.
    server.set("UpdateDate", "3");
    server.set("PhotosData", "{Name:logo.png,Type:logo}@{Name:picnic.jpg,Type:child}@{Name:painting.jpg,Type:child}@");
    boot();
    EXPECT_FALSE(isShowing<UpdateBrandVersionDialog>());
    EXPECT_THAT(namesInData(),
                ElementsAre("BrandVersionInfo.plist", "logo.png", "painting.jpg", "picnic.jpg", "settings.plist"));
    rollBackBrand(*this);
    EXPECT_THAT(namesInData(), ElementsAre("settings.plist"));

    // Another nursery's key, whose list names a sandpit.jpg; the game is closed before that photo arrives.
    server.addOtherBrand();
    server.set("PhotosData", "{Name:logo.png,Type:logo}@{Name:sandpit.jpg,Type:child}@", BrandServer::kOtherKey);
    open(BrandKeyEnterLayer::create());
    typeBrandKey(BrandServer::kOtherKey);
    sendBrandKey();
    waitsForWorkers = false;
    while (BrandContent::brandKeyOf(BrandContent::load()) != BrandServer::kOtherKey) http().deliverReplies();
    quit();
    waitsForWorkers = true;
    launch();
    const Sprite& shown = at<Sprite>(waitFor<LogoLoadScreen>(), {1});
    // Showing the name is allowed and so is having the file; only both together with the first
    // brand's bytes is wrong.
    EXPECT_FALSE(shows(shown, data.path("sandpit.jpg")) && data.read("sandpit.jpg") == sunnysChild)
        << "the first nursery's child on the second's boot screen";
    takeErrors();
}

TEST_F(Update, CopiesOfASetCutShortAreGoneAfterARollBackAndNeverPassForAnotherBrandsPhotos) {
    server.publishUpdate();
    const TempFolder::Contents before = data.contents();
    // The game is closed while the boot screen copies the photos, before the set's list is written.
    for (int step = 1; !data.has("sandpit.jpg.backUp") || data.has("BrandVersionInfo.plist.backUp"); ++step) {
        ASSERT_LT(step, 100);
        quit();
        data.replaceContents(before);
        launch();
        disk.plan(FaultyDisk::Fault::StopDead, step);
        waitFor<StartScene>();
        quit();
        disk.mend();
    }
    takeErrors();
    // Offline, so that this start can't fetch the update and make a complete set. The roll-back
    // has to clear copies that no list describes.
    java.online = false;
    boot();
    rollBackBrand(*this);
    java.online = true;
    EXPECT_THAT(namesInData(), ElementsAre("settings.plist"));

    // Another nursery, whose sandpit.jpg does not arrive, and whose update fails; the parent taps Restore.
    server.addOtherBrand();
    server.set("PhotosData", "{Name:logo.png,Type:logo}@{Name:sandpit.jpg,Type:child}@", BrandServer::kOtherKey);
    // Leaves the second brand with a listed photo that has no file, the one gap that a leftover
    // sandpit.jpg.backUp could fill on Restore.
    server.misbehave("sandpit.jpg");
    installBrand(*this, BrandServer::kOtherKey);
    server.publishUpdate(BrandServer::kOtherKey);
    boot();
    ASSERT_TRUE(isShowing<UpdateBrandVersionDialog>());
    tapRestore();
    const bool shown = shows(at<Sprite>(waitFor<LogoLoadScreen>(), {1}), data.path("sandpit.jpg"));
    waitFor<StartScene>();
    EXPECT_FALSE(shown && data.read("sandpit.jpg") == before.at("sandpit.jpg"))
        << "the first nursery's child on the second's boot screen";
    takeErrors();
    readMessages();
}

TEST_F(Update, ADamagedContentFileLeavesTheSetAsItIsAndMakesNone) {
    const TempFolder::Contents installedData = data.contents();
    for (const bool withSet : {true, false}) {
        SCOPED_TRACE(withSet ? "a set of a failed update" : "no set");
        quit();
        data.replaceContents(installedData);
        if (withSet) bootIntoFailedUpdate();
        const TempFolder::Contents before = data.contents();
        // Content that can't be read says nothing about which photos belong to it. An existing set
        // must keep its bytes, and no new set may be made from this state.
        data.write("BrandVersionInfo.plist", "not a list");
        boot();
        takeErrors();
        if (withSet) {
            for (const char* photo : BrandServer::kPhotos) {
                const std::string copy = std::string(photo) + ".backUp";
                EXPECT_TRUE(data.has(copy) && data.read(copy) == before.at(copy)) << copy;
            }
        } else {
            EXPECT_FALSE(isShowing<UpdateBrandVersionDialog>());
            EXPECT_THAT(namesInData(), testing::Each(Not(testing::EndsWith(".backUp"))));
        }
    }
}

TEST_F(Update, AReadErrorKeepsTheSetAndRestoreBringsTheLastWholeVersion) {
    const TempFolder::Contents before = data.contents();
    for (const bool atRetry : {true, false}) {
        for (const char* unreadable : {"BrandVersionInfo.plist.backUp", "BrandVersionInfo.plist"}) {
            SCOPED_TRACE(format("%s at %s", unreadable, atRetry ? "Retry" : "Restore"));
            quit();
            data.replaceContents(before);
            bootIntoFailedUpdate();
            // Only one read fails. At Retry it is used up and the Restore that follows succeeds;
            // at Restore itself it hits the very read that decides whether the set can be put
            // back.
            disk.failNextReadOf(unreadable);
            if (atRetry) {
                tapRetry();
                waitUntil([] { return showsText(localized(text::kRetryOrRestore)); });
            }
            tapRestore();
            waitFor<StartScene>();
            if (!atRetry) {
                EXPECT_TRUE(BrandBackup::exists()) << "a set that could not be read is not put back";
                // The parent has answered for this version, which fails again: the set is put back by itself.
                boot();
                // The update is fetched again, fails again, and the set that was kept is now
                // readable.
                EXPECT_FALSE(isShowing<UpdateBrandVersionDialog>());
            }
            EXPECT_TRUE(brandFiles() == installed);
            takeErrors();
        }
    }
}

TEST_F(Update, AnotherKeyAfterARollBackHasABackupOfItsOwn) {
    bootIntoFailedUpdate();
    // Sunny's version 2 is answered; Acorn's version 2 is another brand's, and is asked about.
    tapRestore();
    waitFor<StartScene>();
    rollBackBrand(*this);
    // The other brand has to be installed whole, so that its files can serve as the state to
    // return to.
    server.behave();
    server.addOtherBrand();
    installBrand(*this, BrandServer::kOtherKey);
    const TempFolder::Contents acorn = brandFiles();

    bootIntoFailedUpdate(BrandServer::kOtherKey);
    tapRestore();
    waitFor<StartScene>();
    EXPECT_EQ(BrandContent::load().text("YourWish"), "Acorn wishes");
    EXPECT_TRUE(brandFiles() == acorn);
}

// Earlier versions of the game left such sets behind at a roll-back.
TEST_F(Update, ASetKeptForOtherContentIsDroppedAndNeverRestored) {
    // Another customer's, with a photo whose name the next brand does not use.
    const auto leaveSunnysSet = [&] {
        // The loop works on copies of name and bytes, so the rename to swings.jpg leaves installed
        // untouched. The list is changed along with the file, which keeps the planted set
        // consistent in itself.
        for (auto [name, bytes] : installed) {
            if (name == "BrandVersionInfo.plist") bytes.replace(bytes.find("sandpit"), 7, "swings");
            data.write((name == "sandpit.jpg" ? "swings.jpg" : name) + ".backUp", bytes);
        }
    };
    rollBackBrand(*this);
    leaveSunnysSet();
    server.addOtherBrand();
    installBrand(*this, BrandServer::kOtherKey);
    const TempFolder::Contents acorn = brandFiles();
    EXPECT_THAT(namesInData(), testing::Each(Not(testing::EndsWith(".backUp"))));

    // Planted a second time after the installation has cleared it, so that the update now makes
    // its own set while the foreign one lies in the folder.
    leaveSunnysSet();
    bootIntoFailedUpdate(BrandServer::kOtherKey);
    tapRestore();
    waitFor<StartScene>();
    EXPECT_EQ(BrandContent::load().text("YourWish"), "Acorn wishes");
    EXPECT_TRUE(brandFiles() == acorn);
}

TEST_F(Update, NoDialogComesWithoutContentOrForAnotherBrandsBackup) {
    BrandBackup::create();
    // Changes the key in the content file behind the back of the set, which still belongs to the
    // first brand. Neither the boot nor a direct restore() may then use the set.
    Dictionary other = BrandContent::load();
    other.set("ResponseBrandKey", "14OTHER");
    files().writeDictionary(BrandContent::path(), other);
    boot();
    EXPECT_FALSE(isShowing<UpdateBrandVersionDialog>());
    BrandBackup::restore();
    EXPECT_EQ(BrandContent::brandKeyOf(BrandContent::load()), "14OTHER");

    BrandContent::remove();
    // A remembered failure has no meaning once the content is gone, so the flag alone may not open
    // the dialog.
    stored::updateFailed.store(true);
    boot();
    EXPECT_FALSE(isShowing<UpdateBrandVersionDialog>());
}

TEST_F(Update, AnUpdateWhoseReplyNamesAnotherBrandStoresNothing) {
    server.publishUpdate();
    server.addOtherBrand();
    server.misbehave("GetBrandVersion", {200, server.photo("brand.json", BrandServer::kOtherKey)});
    boot();
    // The error names the key that came instead, and the photos are left as they were, because the
    // version is refused before anything is stored.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(BrandServer::kOtherKey)));
    ASSERT_TRUE(isShowing<UpdateBrandVersionDialog>());
    EXPECT_EQ(data.read("BrandVersionInfo.plist"), installed.at("BrandVersionInfo.plist"));
    for (const char* photo : BrandServer::kPhotos) EXPECT_EQ(data.read(photo), installed.at(photo)) << photo;
    tapRestore();
    waitFor<StartScene>();
    EXPECT_TRUE(brandFiles() == installed);

    server.behave();
    boot();
    expectUpdated();
}

TEST_F(Update, ABadVersionReplyStoresNothing) {
    server.publishUpdate();
    // In turn: nothing, an array, no brand key, a type of "0", a key that isn't text, very deep
    // nesting, and a valid start followed by 200,000 spaces.
    for (const std::string& reply :
         {std::string(), std::string("[1]"), std::string(R"({"Message": "An error has occurred."})"),
          std::string(R"({"ResponseBrandKey": "14SUNNY", "ResponseBrandType": "0"})"),
          std::string(R"({"ResponseBrandKey": 14})"), std::string(127'000, '['),
          R"({"ResponseBrandKey": "14SUNNY"})" + std::string(200'000, ' ')}) {
        // Set back in each round, so that the check finds the published version newer every time.
        stored::updateTime.store("1");
        server.misbehave("GetBrandVersion", {200, reply});
        boot();
        EXPECT_TRUE(isShowing<UpdateBrandVersionDialog>()) << reply.substr(0, 60);
        EXPECT_EQ(data.read("BrandVersionInfo.plist"), installed.at("BrandVersionInfo.plist"));
    }
}

TEST_F(Update, NamesFromTheServerReachNoFileOfTheGameOrOutsideItsFolder) {
    const TempFolder outside;
    outside.write("victim", "mine");
    const std::string prizeFile = PrizeStore::winPrize().value().carKey + "_prizeDictionary.plist";
    const std::string prizes = data.read(prizeFile);
    // Names that must be refused: files the game keeps for itself, one of them in other letter
    // case, paths that lead out of the folder, an escaped backslash and an escaped null character,
    // and names with endings such as .backUp and .tmp.
    const Texts names{prizeFile,
                      "SETTINGS.PLIST",
                      std::filesystem::relative(outside.path("victim"), data.path()),
                      "..",
                      "a\\\\b",
                      "a\\u0000b",
                      "logo.png.backUp",
                      "settings.plist.tmp",
                      "x.1.damaged"};

    std::string photos = "@{Type:child}@{Name:untyped}@{Name:one,Type:child}@{Name:two,Type:child}@";
    for (const std::string& name : names) photos += "{Name:" + name + ",Type:child}@";
    server.publishUpdate();
    server.set("PhotosData", photos);
    // A picture still, told from every other by what follows its end.
    const std::string overwriting = server.photo("logo.png") + "overwritten";
    server.misbehave("GetBrandPhotos", {200, overwriting});
    boot();
    // One message for each refused name. The entries without a name or a type, and the two plain
    // names put in front, add none.
    EXPECT_EQ(readMessages().size(), names.size());
    EXPECT_TRUE(isShowing<UpdateBrandVersionDialog>());

    // The file outside becomes a real picture, so a null result comes from its name and not from
    // unreadable bytes. It is set back afterwards for the comparison at the end.
    outside.write("victim", server.photo("logo.png"));
    stored::photoKey.set(names.at(2));
    EXPECT_FALSE(BrandSpriteController::getBrandFileName("", SpriteTypeEnum::ChildPhoto));
    outside.write("victim", "mine");

    // An ad picture is stored under its tag, which makes the tag another way for a foreign name to
    // reach the game's files.
    const HttpResponse adPicture{{.tag = prizeFile}, true, overwriting};
    std::make_shared<NetConnector>()->onCustomAdSourceDownload(http(), &adPicture);
    // Making, restoring and removing also go by the names in the list, so each is run once before
    // the files are compared.
    BrandBackup::remove();
    BrandBackup::create();
    BrandBackup::restore();
    BrandContent::remove();
    EXPECT_EQ(data.read(prizeFile), prizes);
    EXPECT_EQ(outside.contents(), (TempFolder::Contents{{"victim", "mine"}}));
    for (const auto& [name, bytes] : data.contents()) EXPECT_NE(bytes, overwriting) << name;
    takeErrors();
}

TEST_F(Update, ACopyThatIsCutShortIsAbsentAndNoOlderOneStandsInForIt) {
    // An older copy under the name that the failing write would have used. Restore must not take
    // it for the installed logo.
    data.write("logo.png.backUp", "from an earlier set");
    disk.plan(FaultyDisk::Fault::FailOnce, 1);
    BrandBackup::create();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("logo.png.backUp")));
    BrandBackup::restore();
    EXPECT_TRUE(brandFiles() == installed);
}

}  // namespace
}  // namespace nimbero::test
