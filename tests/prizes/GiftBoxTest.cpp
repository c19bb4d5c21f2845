/*
 * Follows a prize from the taps on the box through the draw to the record in a car's file and the
 * car on the shelves. The draw tests fill or damage the prize files beforehand and call the store
 * directly, while the trouble tests make the disk fail between the last tap and the draw. Prizes
 * are counted in the files themselves, so a car that was shown but not kept is noticed. The last
 * tests draw the car models alone, without a box or a garage.
 */
#include <set>

#include "Classes/prizes/CarItemSprite.h"
#include "Classes/prizes/PrizeLayer.h"
#include "tests/support/GameTest.h"

namespace nimbero::test {
namespace {

// Reads and writes the prize files beside the game, so that the tests can set them up and check
// what was really kept.
class GiftBox : public BootedTest {
protected:
    static std::size_t storedPrizes() {
        std::size_t count = 0;
        for (const std::string& key : carKeys()) count += recordsOf(key).size();
        return count;
    }

    // A car that was never won has no file, which counts as having no records.
    static Dictionary recordsOf(const std::string& key) {
        return files().exists(PrizeStore::pathOf(key)) ? files().readDictionary(PrizeStore::pathOf(key)) : Dictionary();
    }

    /// Every code that a car could have but one, each with a leading zero too many.
    static void ownAllBut(const std::string& key, int spared) {
        // Code 13 is written as "00013" where the store writes "0013", so a variant counts as
        // owned only if codes are compared by value. A spared code of -1 spares none.
        Dictionary records;
        for (int code = 0; code < 10'000; ++code) {
            if (code != spared) records.append(format("%05d", code), "");
        }
        files().writeDictionary(PrizeStore::pathOf(key), records);
    }

    /// Turns the garage's pages back from the newest, as a child would, and counts the cars on them.
    std::size_t carsInGarage() {
        // The back arrow can be used while a shown item covers its place, so the count ends on the
        // first page. It has to start on the newest page, as nothing turns forward.
        const auto canTurnBack = [] {
            return std::ranges::any_of(shown<MenuItem>(),
                                       [](const MenuItem* item) { return item->covers(kBackArrow); });
        };
        std::size_t count = carsOnShelves().size();
        while (canTurnBack()) {
            tap(kBackArrow);
            wait(0.3f);
            count += carsOnShelves().size();
        }
        return count;
    }

    static constexpr Vec2 kAnywhere{100, 300};
    static constexpr Vec2 kBackArrow{90, 53};
    static constexpr const char* kWheelSheet = "hd/Parts/plists/wheels/carWheel.plist";
};

// Of the 17 taps nine count: six cuts, two jumps and the one that opens the box. The burst of
// twelve runs past the last cut, and its surplus falls while the box is moving.
TEST_F(GiftBox, NineTapsOpenItAndThoseWhileItMovesDoNotCount) {
    stored::wonStarsCount.set(5);
    open(PrizeLayer::PrizeCreator(2));
    EXPECT_EQ(stored::wonStarsCount.get(), 0);
    tap(kAnywhere);
    wait(0.8f);
    for (int taps = 0; taps < 12; ++taps) tap(kAnywhere);
    for (int hop = 0; hop < 2; ++hop) {
        wait(0.5f);
        tap(kAnywhere);
        tap(kAnywhere);
    }
    // Nothing is stored yet, although the last tap is done. The draw comes about 1.5 seconds
    // later, together with the car.
    EXPECT_EQ(storedPrizes(), 0);
    EXPECT_NEAR(waitUntil(isShowing<CarModelClass>), 1.5, 2 * kTwoFrames);
    EXPECT_EQ(storedPrizes(), 1);
    EXPECT_THAT(takeSounds(), ElementsAre("prizeSceneApiarence", "paperCut", "paperCut", "paperCut", "paperCut",
                                          "paperCut", "paperCut", "boxJump", "boxJump", "prizeApiarence"));

    // Copied now, because the car goes away with this screen.
    const std::string body = screen<CarModelClass>().bodyFrameName;
    EXPECT_NEAR(waitForNextScreen(), 4, kTwoFrames);
    waitFor<NewReceivedPrizeScene>();
    EXPECT_EQ(carsOnShelves().at(0)->bodyFrameName, body);
}

// The second round shows that a touch does not send the hand away for good: the three seconds run
// anew.
TEST_F(GiftBox, TheHandComesAfterThreeIdleSecondsAndGoesAtATouch) {
    open(PrizeLayer::PrizeCreator(1));
    for (int time = 0; time < 2; ++time) {
        EXPECT_NEAR(waitUntil(isShowing<HelpingHand>), 3, kTwoFrames);
        tap(kAnywhere);
        EXPECT_LE(waitUntil(std::not_fn(isShowing<HelpingHand>)), 0.5);
    }
}

// Closing gives a prize as well, so a release of the close button after the box has opened could
// win a second one. One finger holds the button while another does the tapping.
TEST_F(GiftBox, CloseHeldWhileTheBoxOpensGivesNoSecondPrize) {
    open(PrizeLayer::PrizeCreator(1));
    press({visibleSize().width - 60, 580}, 1);
    while (!isShowing<CarModelClass>()) tap(kAnywhere);
    lift(1);
    waitFor<NewReceivedPrizeScene>();
    EXPECT_EQ(storedPrizes(), 1);
    EXPECT_EQ(stored::receivedPrizeCount.get(), 1);
}

// Closes the box unopened, goes on playing from the garage and notes which level starts. Of seven
// prizes the third and the seventh move on, as both leave 3 when divided by 4: from level 3 round
// to 1, and from level 1 to 2.
TEST_F(GiftBox, CloseKeepsThePrizeAndPlayMovesOnAtEveryThirdOfFour) {
    std::vector<std::string> started;
    for (int prize = 1; prize <= 7; ++prize) {
        open(PrizeLayer::PrizeCreator(prize <= 3 ? 3 : 1));
        tapTopRightCorner();
        tap(at(waitFor<NewReceivedPrizeScene>(), {4, 4}));
        waitFor<LevelScene>();
        // The last call but one names the level. "sendTracker Nimbero. " has 21 characters, so the
        // seven after it are, for example, "Level 3".
        started.push_back(java.calls.at(java.calls.size() - 2).substr(21, 7));
        EXPECT_EQ(storedPrizes(), prize);
    }
    EXPECT_THAT(started, ElementsAre("Level 3", "Level 3", "Level 1", "Level 1", "Level 1", "Level 1", "Level 2"));
}

// Every variant is owned but code 13 of one car, so the draw has a single possible result. The
// last two figures of "0013" are door 1 and wheel 3.
TEST_F(GiftBox, TheDrawFindsTheLastFreshVariantAndEndsWhenThereIsNone) {
    for (const std::string& key : carKeys()) ownAllBut(key, key == "motoCar" ? 13 : -1);
    const VariationStruct prize = PrizeStore::winPrize().value();
    const Dictionary record = recordsOf("motoCar").dictionary("0013");
    EXPECT_EQ(record, prize.prizeRecord);
    EXPECT_THAT(record.keys(), ElementsAre("body", "door", "wheel", "frontWS", "backWS", "winDate"));
    EXPECT_EQ(record.text("body") + record.text("door") + record.text("wheel"),
              "motoCar_body0.pngmotoCar_door1.pngwheel3.png");
    EXPECT_THAT(record.text("frontWS"), testing::MatchesRegex("[0-9]\\.[0-9]{6}"));
    EXPECT_EQ(record.text("winDate"), std::to_string(secondsSince1970()));

    // Now no variant is free. The draw must still return a prize instead of searching on, and it
    // writes nothing, since that prize is already owned.
    const TempFolder::Contents before = data.contents();
    EXPECT_TRUE(PrizeStore::winPrize());
    EXPECT_TRUE(data.contents() == before);
}

// The first car's damaged file cannot be set aside, so it stays as it is and the next car takes the prize.
TEST_F(GiftBox, ADamagedPrizeFileIsSetAsideOrElseLeftAlone) {
    const std::string damaged = "<plist><dict><key>cut short";
    for (const std::string& key : carKeys()) data.write(key + "_prizeDictionary.plist", damaged);
    // The first change on the disk is the one that fails, and that is the attempt to set the first
    // damaged file aside.
    disk.plan(FaultyDisk::Fault::FailOnce, 1);
    const std::string key = PrizeStore::winPrize().value().carKey;
    EXPECT_THAT(takeErrors(), Contains(HasSubstr("planned fault")));

    // The damaged bytes are kept under a new name, and the car's own file starts afresh with the
    // one new record.
    EXPECT_EQ(data.read(key + "_prizeDictionary.plist.1.damaged"), damaged);
    EXPECT_EQ(recordsOf(key).size(), 1);
    std::size_t stillInPlace = 0;
    // The files set aside end in ".damaged" and are not counted. Only the winner's file was
    // replaced, so one fewer than the number of cars is left.
    for (const auto& [name, bytes] : data.contents()) stillInPlace += name.ends_with(".plist") && bytes == damaged;
    EXPECT_EQ(stillInPlace, carKeys().size() - 1);
    takeErrors();
}

// The first two strike while the prize files are read, the other two while they are written.
enum class Trouble { OneFileCannotBeRead, NoFileCanBeRead, AWriteFailsOnce, TheDiskStopsDead };

// In the order of the enumerators, whose values serve as the index; a new trouble needs its name
// at the same place.
constexpr std::array kTroubles{"OneFileCannotBeRead", "NoFileCanBeRead", "AWriteFailsOnce", "TheDiskStopsDead"};

void PrintTo(Trouble trouble, std::ostream* out) {
    *out << kTroubles.at(static_cast<std::size_t>(trouble));
}

// Compares the car on the gift screen with those in the garage by the pictures of four parts, as
// the two screens have car objects of their own.
class GiftBoxInTrouble : public GiftBox, public testing::WithParamInterface<Trouble> {
protected:
    using Variant = std::array<std::string, 4>;

    static Variant variantOf(const CarModelClass& car) {
        return {car.bodyFrameName, car.hoodFrameName, car.doorFrameName, car.frontWheelFrameName};
    }

    /// The car that came out of the box, if one did.
    static std::optional<Variant> carOutOfTheBox() {
        // A car without a body name has been given no parts, so it does not count as having come
        // out.
        for (const CarModelClass* car : shown<CarModelClass>(screen<PrizeLayer>())) {
            if (!car->bodyFrameName.empty()) return variantOf(*car);
        }
        return std::nullopt;
    }

    /// The prize files that are new or other than they were.
    std::size_t changedSince(const TempFolder::Contents& before) const {
        // Looks only at files with the prize ending, so settings or files set aside do not count.
        // A file that has vanished is not noticed.
        return std::ranges::count_if(data.contents(), [&](const auto& file) {
            const auto earlier = before.find(file.first);
            return file.first.ends_with(kEnding) && (earlier == before.end() || earlier->second != file.second);
        });
    }

    static constexpr const char* kEnding = "_prizeDictionary.plist";
};

// The draw reads and writes the prize files once the glow has died down, so the trouble starts after the last tap.
TEST_P(GiftBoxInTrouble, ShowsOnlyACarThatReachesTheGarage) {
    const Trouble trouble = GetParam();
    // With one failure another attempt can still store the prize. If no file can be read or the
    // disk is dead, there is nowhere to keep it, and no car may be shown.
    const bool storable = trouble == Trouble::OneFileCannotBeRead || trouble == Trouble::AWriteFailsOnce;
    const bool reading = trouble == Trouble::OneFileCannotBeRead || trouble == Trouble::NoFileCanBeRead;
    // Every car needs a file, or there would be nothing whose reading could fail. The cars won are
    // random, so it goes on until all have one.
    while (!std::ranges::all_of(carKeys(), [](const auto& key) { return files().exists(PrizeStore::pathOf(key)); })) {
        storePrizes(1);
    }
    const std::size_t earlier = storedPrizes();
    const TempFolder::Contents before = data.contents();

    open(PrizeLayer::PrizeCreator(1));
    openGiftBox();
    forgetHistory();
    switch (trouble) {
        case Trouble::OneFileCannotBeRead: disk.failNextReadOf(kEnding); break;
        // One failure for each car's file, so that the draw finds none it can read.
        case Trouble::NoFileCanBeRead: disk.failNextReadOf(kEnding, static_cast<int>(carKeys().size())); break;
        case Trouble::AWriteFailsOnce: disk.plan(FaultyDisk::Fault::FailOnce, 1); break;
        case Trouble::TheDiskStopsDead: disk.plan(FaultyDisk::Fault::StopDead, 1); break;
    }
    waitUntil([] { return !at(screen<PrizeLayer>(), {1000}).isVisible(); });
    const std::optional<Variant> shownCar = carOutOfTheBox();
    EXPECT_EQ(shownCar.has_value(), storable);
    // Without a car the sound of its appearing must stay out as well.
    EXPECT_EQ(takeSounds(), storable ? Texts{"prizeApiarence"} : Texts());

    waitFor<NewReceivedPrizeScene>();
    disk.mend();
    if (shownCar) {
        EXPECT_TRUE(std::ranges::any_of(carsOnShelves(), [&](const auto* car) { return variantOf(*car) == shownCar; }));
    }
    // The count over all pages rises by one exactly when a car was shown, and the files agree: one
    // changed, or none.
    EXPECT_EQ(carsInGarage(), earlier + (storable ? 1 : 0));
    EXPECT_EQ(changedSince(before), storable ? 1 : 0);
    EXPECT_THAT(takeErrors(), Contains(HasSubstr(reading ? "Input/output error" : "planned fault")));
}

INSTANTIATE_TEST_SUITE_P(When, GiftBoxInTrouble,
                         testing::Values(Trouble::OneFileCannotBeRead, Trouble::NoFileCanBeRead,
                                         Trouble::AWriteFailsOnce, Trouble::TheDiskStopsDead),
                         [](const testing::TestParamInfo<Trouble>& info) {
                             return std::string(kTroubles.at(static_cast<std::size_t>(info.param)));
                         });

// Draws often enough for every wheel on offer to turn up almost surely, and compares them with the
// frames of the wheel sheet less number 0.
TEST_F(GiftBox, TheFirstWheelIsNeverOffered) {
    const std::size_t wheelCount = files().readDictionary(kWheelSheet).dictionary("frames").size();
    std::set<std::string> offered;
    for (int prize = 0; prize < 150; ++prize) offered.insert(PrizeStore::winPrize().value().prizeRecord.text("wheel"));
    std::set<std::string> allButTheFirst;
    for (std::size_t wheel = 1; wheel < wheelCount; ++wheel) allButTheFirst.insert(format("wheel%zu.png", wheel));
    EXPECT_EQ(offered, allButTheFirst);

    // The wheel is the last figure of a code, so this owns every variant but those with the first wheel.
    Dictionary allVariants;
    // Leaves only codes such as 0, 10 and 20 free, the ones with wheel 0. The draw must not fall
    // back on them but repeat an owned variant, which leaves the files as they were.
    for (int code = 0; code < 10'000; ++code) {
        if (code % 10 != 0) allVariants.append(std::to_string(code), "");
    }
    for (const std::string& key : carKeys()) files().writeDictionary(PrizeStore::pathOf(key), allVariants);
    const TempFolder::Contents before = data.contents();
    for (int prize = 0; prize < 10; ++prize) {
        EXPECT_NE(PrizeStore::winPrize().value().prizeRecord.text("wheel"), "wheel0.png");
    }
    EXPECT_TRUE(data.contents() == before);
}

using CarModels = BootedTest;

// The layout gives the front wheel the scale 0 and the depth 5. The first way of drawing turns
// these into 1 and 2, while the big drawing takes them as they stand.
TEST_F(CarModels, ARedrawChangesTheSameChildrenAndOnlyTheGiftForgivesZeros) {
    Dictionary layout = readPartsPositions("policeCar", PartSize::Big);
    layout.set("defaultFWheelScale", "0");
    layout.set("defaultFWheelZOrder", "5");
    // Writing any file here makes the folder that the layout needs.
    data.write("hd/Parts/placeholder", "");
    files().writeDictionary(data.path("hd/Parts/policeCar_parts_positions.plist"), layout);
    files().setLookupOrder({std::filesystem::relative(data.path(), NIMBERO_ASSETS)});

    Dictionary record;
    for (const Part part : kAllParts) record.set(recordKeyOf(part), frameOf("policeCar", part, 1));
    CarModelClass& car = open(std::make_shared<CarModelClass>());
    for (const PartSize size : {PartSize::Big, PartSize::Small}) loadPartSheets("policeCar", size);
    car.setParts("policeCar", record);

    car.drawCar();
    // Taken once and read after each redraw, so it sees the changes only if the drawing reuses
    // this very child.
    const Node& wheel = at(car, {1});
    EXPECT_EQ(std::pair(wheel.scale(), wheel.z()), std::pair(1.0f, 2));
    at(car, {7}).setVisible(false);
    car.drawBigCar();
    EXPECT_EQ(std::pair(wheel.scale(), wheel.z()), std::pair(0.0f, 5));
    EXPECT_EQ(at(car, {6}).z(), 2);
    EXPECT_TRUE(at(car, {7}).isVisible());

    const Vec2 bigPlace = wheel.position();
    car.drawSmallCar();
    // Three drawings have left four children, so none was added. The small layout puts the wheel
    // at half its big position.
    EXPECT_EQ(car.childCount(), 4);
    EXPECT_THAT(wheel.position() * 2, IsAt(bigPlace.x, bigPlace.y));

    car.rotateWheels();
    car.rotateWheels();
    wait(1);
    EXPECT_NEAR(wheel.rotation(), 600, 0.1);
}

// The sprite, its wheels and the target are set before the drive starts. It takes two of the three
// seconds waited, so the car has arrived when it is measured.
TEST_F(CarModels, ACarItemDrivesSpinsOnlyItsWheelsAndSmokesUnderEach) {
    CarItemSprite& item = open(CarItemSprite::getInstanse("car_5-1.png", 3, 0));
    item.setSprite(Sprite::fromFile("car_5-1.png"));
    item.drawWheels();
    item.setPositionToMove({500, 300});
    item.moveToPosition(2);
    item.playWheelAnimation();
    wait(3);
    Sprite& car = *item.getSprite();
    EXPECT_THAT(car.position(), IsAt(500, 300));
    // Three seconds at 300 degrees each. The other child checked turns against the car, so that it
    // stays upright when the car tilts.
    EXPECT_NEAR(at(car, {2}).rotation(), 900, 0.1);
    EXPECT_EQ(at(car, {102}).rotation() + car.rotation(), 0);

    item.playSmokeAnimation();
    ASSERT_EQ(all<Particles>().size(), 2);
    EXPECT_THAT(all<Particles>()[0]->position(), IsAt(500 - 258 + 432.5, 300 - 117 + 0.5));
    // The car's actions end 7.6 seconds after the start, of which three have been waited already.
    EXPECT_NEAR(waitUntil([&] { return !car.hasActions(); }), 7.6 - 3, kTwoFrames);
}

}  // namespace
}  // namespace nimbero::test
