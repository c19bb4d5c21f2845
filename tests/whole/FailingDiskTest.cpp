/*
 * Runs work on the game's files while the disk fails at one step after another, and checks after
 * each failure that later starts still find whole data. A helper in the base fixture puts the same
 * files back, starts the game, plans the fault, runs the work and quits, and then mends the disk
 * for the test's check. The fixtures built on it prepare a brand with an update waiting, an update
 * that has failed halfway, or a game without a brand. Only the files are put back between runs, so
 * a check that changes the server or the connection has to undo that itself.
 */
#include "Classes/brand/BrandKeyEnterLayer.h"
#include "Classes/content/BrandContent.h"
#include "Classes/content/UpdateBrandVersionDialog.h"
#include "Classes/frame/LogoLoadScreen.h"
#include "Classes/frame/Texts.h"
#include "Classes/prizes/PrizeLayer.h"
#include "tests/support/Brands.h"
#include "tests/support/GameTest.h"

namespace nimbero::test {

// Lets GoogleTest name the fault in its messages instead of printing a raw value. Whatever is not
// FailOnce prints as StopDead.
void PrintTo(FaultyDisk::Fault fault, std::ostream* out) {
    *out << (fault == FaultyDisk::Fault::FailOnce ? "FailOnce" : "StopDead");
}

namespace {

class FailingDisk : public BootedTest, public testing::WithParamInterface<FaultyDisk::Fault> {
protected:
    /// Does `work` from the present files again and again, with the fault at each step in turn, and each time
    /// starts the game afresh for `check`.
    void atEveryStep(const std::function<void()>& work, const std::function<void()>& check) {
        const TempFolder::Contents before = data.contents();
        int failing = 1;
        // Goes on until a run ends without meeting its fault, because the work had fewer steps
        // than the number planned. Work of 12 steps makes 13 runs: the fault strikes in runs 1 to
        // 12, and run 13 goes undisturbed and is checked too. A failed expectation also ends the
        // loop.
        for (bool reached = true; reached && !HasFailure(); ++failing) {
            SCOPED_TRACE(format("fault at step %d", failing));
            quit();
            data.replaceContents(before);
            launch();
            // Planned after launch(), so the launch itself meets no fault. The plan still holds
            // during the quit() after the work, so the fault can strike there too.
            disk.plan(GetParam(), failing);
            work();
            quit();
            reached = disk.hasFailed();
            disk.mend();
            // Errors reported under the fault are expected and dropped. Those of the check are
            // not: a check whose own starts may report errors has to take them itself, or the
            // expectation after it fails.
            takeErrors();
            check();
            EXPECT_THAT(takeErrors(), IsEmpty());
        }
        // Guards against work that hardly touches the disk, for which the loop would prove little.
        // The counter ends one above the number of runs, so at least ten runs are needed, nine of
        // them with a fault.
        EXPECT_GT(failing, 10);
    }

    // Each entry joins the car key, the code and the date, so a prize that is stored again under
    // its old code with another date counts as a different one.
    static Texts prizes() {
        Texts found;
        for (const std::string& key : carKeys()) {
            for (const auto& [code, record] : files().readDictionary(PrizeStore::pathOf(key))) {
                found.push_back(key + code + record.dictionary().text("winDate"));
            }
        }
        return found;
    }

    /// The wish and the photos, which tell one version of the brand from another.
    Texts brand() const {
        Texts version{BrandContent::load().text("YourWish")};
        for (const char* photo : BrandServer::kPhotos) version.push_back(data.read(photo));
        return version;
    }

    Texts namesInData() const {
        Texts names;
        for (const auto& [name, bytes] : data.contents()) names.push_back(name);
        return names;
    }

    /// Taps the retry dialog's Retry (2) or Restore (3), if it is offered.
    void answerDialogIfAsked(int button) {
        if (!isShowing<UpdateBrandVersionDialog>()) return;
        readMessages();
        tap(at(screen<UpdateBrandVersionDialog>(), {1, button}));
        // The logo screen comes first because the answer starts the loading again. Waiting for it
        // ensures that the start scene awaited next is the one after the answer.
        waitFor<LogoLoadScreen>();
        waitFor<StartScene>();
    }
    void restoreIfAsked() { answerDialogIfAsked(3); }
    void retryIfAsked() { answerDialogIfAsked(2); }
};

TEST_P(FailingDisk, LosesNoEarlierPrize) {
    // Stores prizes until each car key has its file, so that there is something to lose under each
    // of them.
    while (!std::ranges::all_of(carKeys(), [](const auto& key) { return files().exists(PrizeStore::pathOf(key)); })) {
        storePrizes(1);
    }
    const Texts earlier = prizes();
    atEveryStep(
        [&] {
            stored::wonStarsCount.set(5);
            open(PrizeLayer::PrizeCreator(1));
            tapTopRightCorner();
            waitFor<NewReceivedPrizeScene>();
        },
        [&] {
            launch();
            // A superset, because the new prize may or may not outlive the fault. Only the earlier
            // ones must.
            EXPECT_THAT(prizes(), testing::IsSupersetOf(earlier));
        });
}

// Starts from an installed brand whose update is published but not yet fetched. The launch() in
// atEveryStep then sets the update going, and the work often has only to wait for the start scene.
class FailingUpdate : public FailingDisk {
protected:
    void SetUp() override {
        FailingDisk::SetUp();
        disk.countReadsIn(data.path());
        // Counted before the brand is installed, since an installed brand adds a card of its own.
        plainCards = all<CustomMenuItem>().size();
        installBrand(*this);
        old = brand();
        server.publishUpdate();
        // In the same order as brand() gives them, the wish and then the photos, because the two
        // lists are compared element by element.
        updated = {"A new wish"};
        for (const char* photo : BrandServer::kPhotos) updated.push_back(server.photo(photo));
    }

    // Whole lists are compared, so a mixture fails: the new wish beside one old photo equals
    // neither version.
    void expectOneWholeVersion() {
        boot();
        takeErrors();
        restoreIfAsked();
        EXPECT_TRUE(brand() == old || brand() == updated);
    }

    // Without a connection the game has only the files in the folder to restore from, so nothing
    // fetched can hide a gap. The connection is put back before the expectation, ready for the
    // next step.
    void expectAnOfflineRestoreAndARollBackToLeaveNothing() {
        java.online = false;
        boot();
        restoreIfAsked();
        rollBackBrand(*this);
        java.online = true;
        EXPECT_THAT(namesInData(), ElementsAre("settings.plist"));
    }

    /// Fails the update at painting.jpg, and then taps Restore with the fault at each step in turn.
    void restoreAtEveryStep(const std::function<void()>& check) {
        server.misbehave("painting.jpg");
        boot();
        takeErrors();
        // The files that atEveryStep puts back are those after the failed update, so the fault
        // strikes the restore and not the first download. The server goes on failing painting.jpg
        // during the check, unless the check changes that.
        atEveryStep(
            [&] {
                waitFor<StartScene>();
                restoreIfAsked();
            },
            check);
    }

    BrandServer server;
    std::size_t plainCards = 0;
    Texts old;
    Texts updated;
    // Sorted by name and compared as a whole, so a leftover backup or temporary file fails a test
    // just as a missing photo does.
    const Texts brandNames{"BrandVersionInfo.plist", "logo.png", "painting.jpg", "picnic.jpg", "sandpit.jpg",
                           "settings.plist"};
};

TEST_P(FailingUpdate, LeavesTheBrandWholeOrRestorable) {
    atEveryStep([&] { waitFor<StartScene>(); }, [&] { expectOneWholeVersion(); });
}

TEST_P(FailingUpdate, ARestoreThatIsCutShortCanBeRepeated) {
    restoreAtEveryStep([&] { expectOneWholeVersion(); });
}

TEST_P(FailingUpdate, AFetchAfterARestoreCutShortStillLeavesTheOlderVersionToPutBack) {
    restoreAtEveryStep([&] {
        const TempFolder::Contents cut = data.contents();
        // Both rounds start from the same cut-short files, once with Retry and once with a newer
        // date on the server. As painting.jpg arrives in neither, the older version is the only
        // whole one to end with.
        for (const bool publishedAgain : {false, true}) {
            SCOPED_TRACE(publishedAgain ? "the nursery has published again" : "Retry");
            quit();
            data.replaceContents(cut);
            if (publishedAgain) server.set("UpdateDate", "3");
            boot();
            if (!publishedAgain && isShowing<UpdateBrandVersionDialog>()) {
                tap(at(screen<UpdateBrandVersionDialog>(), {1, 2}));
                // The retry fails as well, and the question has to come back before Restore can be
                // chosen.
                waitUntil([] { return showsText(localized(text::kRetryOrRestore)); });
            }
            takeErrors();
            restoreIfAsked();
            EXPECT_TRUE(brand() == old);
            // Puts the date back, so that the next round or step does not find a version published
            // again.
            server.set("UpdateDate", "2");
        }
    });
}

TEST_P(FailingUpdate, ARestoreCutShortLeavesTheUpdateDueAndNoPhotoThatNothingNames) {
    // The update adds painting.jpg, which fails, and sandpit.jpg.
    reinstallBrandThatLaterAddsPhotos(*this, server);
    server.set("UpdateDate", "3");
    restoreAtEveryStep([&] {
        const TempFolder::Contents cut = data.contents();
        expectAnOfflineRestoreAndARollBackToLeaveNothing();

        // The second half starts again from the cut-short files, now with a server that delivers.
        // The first start may still ask about the failed update, and a restore then puts the older
        // version back. The second start has to fetch the update all the same, which shows that
        // the restore left it due.
        quit();
        data.replaceContents(cut);
        server.behave();
        boot();
        restoreIfAsked();
        boot();
        EXPECT_TRUE(brand() == updated);
        EXPECT_EQ(namesInData(), brandNames);
        server.misbehave("painting.jpg");
    });
}

TEST_P(FailingUpdate, APutBackByItselfCutShortEndsInTheOlderVersionOrTheNewOneWhole) {
    // The parent has answered the failed update with Restore; each later start that fetches it puts the older
    // version back by itself.
    server.misbehave("painting.jpg");
    boot();
    takeErrors();
    restoreIfAsked();
    atEveryStep([&] { waitFor<StartScene>(); },
                [&] {
                    const TempFolder::Contents cut = data.contents();
                    // Each round must end in the older version without asking the parent again,
                    // whether the download fails or cannot even begin.
                    for (const bool online : {true, false}) {
                        SCOPED_TRACE(online ? "online, the server still failing" : "offline");
                        quit();
                        data.replaceContents(cut);
                        java.online = online;
                        boot();
                        takeErrors();
                        EXPECT_FALSE(isShowing<UpdateBrandVersionDialog>());
                        EXPECT_TRUE(brand() == old);
                        EXPECT_EQ(all<CustomMenuItem>().size(), plainCards + 1) << "the brand card";
                        // Offline, what a removal cut short left of a set that names no brand waits for the next
                        // set to replace it.
                        if (online) {
                            EXPECT_EQ(namesInData(), brandNames);
                        }
                    }
                    // The loop ended offline. From the files of that last round, a server that
                    // delivers must still bring the new version whole.
                    java.online = true;
                    server.behave();
                    boot();
                    EXPECT_TRUE(brand() == updated);
                    EXPECT_EQ(namesInData(), brandNames);
                    server.misbehave("painting.jpg");
                });
}

TEST_P(FailingUpdate, AnUpdateCutShortArrivesAtALaterStart) {
    atEveryStep([&] { waitFor<StartScene>(); },
                [&] {
                    boot();
                    // No errors are taken in this check, so one that is left over from this start
                    // or its retry fails in atEveryStep.
                    retryIfAsked();
                    EXPECT_FALSE(isShowing<UpdateBrandVersionDialog>());
                    EXPECT_TRUE(brand() == updated);
                    EXPECT_EQ(namesInData(), brandNames);
                });
}

TEST_P(FailingUpdate, ARestoreAfterAFailedDownloadBringsTheOlderVersionBack) {
    // Set before the steps begin, so here the fault strikes the failing download itself. The new
    // version can never be whole, and only the older one is accepted.
    server.misbehave("painting.jpg");
    atEveryStep([&] { waitFor<StartScene>(); },
                [&] {
                    boot();
                    takeErrors();
                    restoreIfAsked();
                    EXPECT_TRUE(brand() == old);
                });
}

TEST_P(FailingUpdate, ARestoreAfterARefetchThatFailsBringsAWholeVersionBack) {
    atEveryStep([&] { waitFor<StartScene>(); },
                [&] {
                    // The server fails only from here on, after the faulted run. That run may have
                    // stored the whole update already, so either version is accepted.
                    server.misbehave("painting.jpg");
                    boot();
                    takeErrors();
                    restoreIfAsked();
                    server.behave();
                    Texts which{BrandContent::load().text("YourWish")};
                    for (const char* photo : BrandServer::kPhotos) {
                        // Only for the failure message. A photo that is there but differs from the
                        // server's is called old, even if it is only a part of one.
                        which.push_back(std::string(photo) + (!data.has(photo)                          ? " missing"
                                                              : data.read(photo) == server.photo(photo) ? " new"
                                                                                                        : " old"));
                    }
                    EXPECT_TRUE(brand() == old || brand() == updated) << testing::PrintToString(which);
                });
}

TEST_P(FailingUpdate, PhotosThatAnUpdateDropsAreGoneAfterARollBack) {
    // The new list leaves out painting.jpg and sandpit.jpg, which the installed version has. A
    // roll back that went by the new list alone would leave them behind.
    server.set("PhotosData", "{Name:logo.png,Type:logo}@{Name:picnic.jpg,Type:child}@");
    atEveryStep([&] { waitFor<StartScene>(); },
                [&] {
                    boot();
                    takeErrors();
                    retryIfAsked();
                    rollBackBrand(*this);
                    EXPECT_THAT(namesInData(), ElementsAre("settings.plist"));
                });
}

TEST_P(FailingUpdate, AnOfflineStartThenARestoreAndARollBackLeaveNothingOfTheBrand) {
    atEveryStep([&] { waitFor<StartScene>(); }, [&] { expectAnOfflineRestoreAndARollBackToLeaveNothing(); });
}

// Starts from an update that failed at painting.jpg and has not been answered, so the folder holds
// backups beside the new files. The new list also drops sandpit.jpg, whose backup is then a file
// that the new version does not name.
class FailingRollBack : public FailingUpdate {
protected:
    void SetUp() override {
        FailingUpdate::SetUp();
        server.set("PhotosData",
                   "{Name:logo.png,Type:logo}@{Name:picnic.jpg,Type:child}@"
                   "{Name:painting.jpg,Type:child}@");
        server.misbehave("painting.jpg");
        boot();
        takeErrors();
    }

    // Opens the key screen to look for the button and leaves it open. A missing child means that
    // no roll back is offered.
    bool offersRollBack() {
        open(BrandKeyEnterLayer::create());
        return screen<ScrollView>().content().child(kRollBackButton) != nullptr;
    }

    static constexpr int kRollBackButton = 21;
};

TEST_P(FailingRollBack, CanBeRepeatedUntilNothingOfTheBrandIsLeft) {
    // Without this backup the steps below would not show that a roll back removes it.
    ASSERT_THAT(namesInData(), Contains("sandpit.jpg.backUp"));
    atEveryStep([&] { rollBackBrand(*this); },
                [&] {
                    boot();
                    takeErrors();
                    if (isShowing<UpdateBrandVersionDialog>()) {
                        restoreIfAsked();
                        EXPECT_TRUE(brand() == old) << "a parent may put the older version back instead";
                    }
                    // A faulted roll back may have finished already, and then there is no button
                    // to tap.
                    if (offersRollBack()) rollBackBrand(*this);
                    EXPECT_THAT(namesInData(), ElementsAre("settings.plist"));
                    EXPECT_FALSE(offersRollBack()) << "a key can be entered";
                    boot();
                    EXPECT_EQ(all<CustomMenuItem>().size(), plainCards) << "no brand card";
                    EXPECT_FALSE(isShowing<UpdateBrandVersionDialog>());
                });
}

TEST_P(FailingRollBack, ShowsThePlainEditionOnlyOnceNothingOfTheBrandIsLeft) {
    atEveryStep([&] { rollBackBrand(*this); },
                [&] {
                    boot();
                    takeErrors();
                    // Checks one direction only: if the game looks plain, no brand file may be
                    // left. A start that still shows the brand or the dialog passes here.
                    if (!isShowing<UpdateBrandVersionDialog>() && all<CustomMenuItem>().size() == plainCards) {
                        EXPECT_THAT(namesInData(), ElementsAre("settings.plist"));
                    }
                });
}

// Built on FailingDisk and not on FailingUpdate, because it has to start without a brand.
class FailingKeyInstall : public FailingDisk {
protected:
    void SetUp() override {
        FailingDisk::SetUp();
        disk.countReadsIn(data.path());
        plainCards = all<CustomMenuItem>().size();
    }

    BrandServer server;
    std::size_t plainCards = 0;
};

TEST_P(FailingKeyInstall, LeavesThePlainEditionOrTheWholeBrandWithItsWayBack) {
    atEveryStep(
        [&] {
            open(BrandKeyEnterLayer::create());
            typeBrandKey(BrandServer::kKey);
            sendBrandKey();
            wait(10);
        },
        [&] {
            boot();
            takeErrors();
            readMessages();
            // Either there is no brand, and then no file of it may remain and no card may show, or
            // there is one, and the checks below apply.
            if (!BrandContent::exists()) {
                // The settings' own write that stopped dead leaves its temporary file, which the next one replaces.
                EXPECT_THAT(namesInData(), testing::IsSubsetOf({"settings.plist", "settings.plist.tmp"}));
                EXPECT_EQ(all<CustomMenuItem>().size(), plainCards);
                return;
            }
            const bool brandWhole = std::ranges::all_of(BrandServer::kPhotos, [&](const char* photo) {
                return data.has(photo) && data.read(photo) == server.photo(photo);
            });
            open(BrandKeyEnterLayer::create());
            const bool offersRollBack = screen<ScrollView>().content().child(21) != nullptr;
            // A photo that once could not be stored is told of on the key screen, as one that did not arrive; an
            // install cut short is fetched whole.
            if (GetParam() == FaultyDisk::Fault::StopDead) {
                EXPECT_TRUE(brandWhole) << "photos missing: " << testing::PrintToString(namesInData());
            }
            // Expected after both faults, even when a photo is missing, since a brand without this
            // button could not be removed.
            EXPECT_TRUE(offersRollBack) << "only a key to type";
        });
}

TEST_P(FailingKeyInstall, ARollBackLeavesThePlainEditionOrTheWholeBrandWithItsWayBack) {
    installBrand(*this);
    TempFolder::Contents installed = data.contents();
    // The settings may change during a roll back, so only the brand's own files are compared.
    installed.erase("settings.plist");
    atEveryStep([&] { rollBackBrand(*this); },
                [&] {
                    // Offline, so that the start cannot fetch again what the roll back removed and
                    // make a half-removed brand look whole.
                    java.online = false;
                    boot();
                    java.online = true;
                    TempFolder::Contents left = data.contents();
                    left.erase("settings.plist");
                    left.erase("settings.plist.tmp");
                    // Half of a write of the list that stopped dead, which the list's next write or removal takes.
                    if (BrandContent::exists()) left.erase("BrandVersionInfo.plist.tmp");
                    // Nothing between the two ends is accepted: the brand's files are all gone, or
                    // all there with the same bytes. The card, the button and the later start must
                    // agree with whichever it is.
                    const bool plain = left.empty();
                    if (!plain) {
                        EXPECT_TRUE(left == installed) << testing::PrintToString(namesInData());
                    }
                    EXPECT_EQ(all<CustomMenuItem>().size(), plainCards + (plain ? 0 : 1));
                    open(BrandKeyEnterLayer::create());
                    EXPECT_EQ(screen<ScrollView>().content().child(21) == nullptr, plain) << "the way back";

                    // The nursery publishes a newer version.
                    server.publishUpdate();
                    boot();
                    EXPECT_EQ(BrandContent::exists(), !plain) << "the brand came back by itself";
                    // Puts the date back for the next step.
                    server.set("UpdateDate", "1");
                });
}

// Runs each test once for each fault. A derived fixture does not take over the instantiation of
// its base, so each of the four needs its own line.
const auto kFaults = testing::Values(FaultyDisk::Fault::FailOnce, FaultyDisk::Fault::StopDead);
INSTANTIATE_TEST_SUITE_P(At, FailingDisk, kFaults);
INSTANTIATE_TEST_SUITE_P(At, FailingUpdate, kFaults);
INSTANTIATE_TEST_SUITE_P(At, FailingRollBack, kFaults);
INSTANTIATE_TEST_SUITE_P(At, FailingKeyInstall, kFaults);

}  // namespace
}  // namespace nimbero::test
