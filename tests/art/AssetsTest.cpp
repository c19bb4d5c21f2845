/*
 * Walks through the game's tables of vehicles, buttons, prize parts and texts, and loads or lays
 * out each entry. The loops go over whole ranges, so a gap in a rarely seen picture or language
 * shows up here. The prize test frees its sheets after each vehicle, and the text test switches
 * the platform's language before it builds the screens it measures.
 */
#include "Classes/brand/BrandKeyEnterLayer.h"
#include "Classes/brand/CustomKeyBoardLayer.h"
#include "Classes/content/UpdateBrandVersionDialog.h"
#include "Classes/frame/Screen.h"
#include "Classes/frame/Texts.h"
#include "Classes/levels/Wheels.h"
#include "Classes/menus/CMenuButton.h"
#include "tests/support/GameTest.h"

// The screens' own tests fail on any picture that does not load. These cover what they draw only by chance.
namespace nimbero::test {
namespace {

using Assets = BootedTest;

TEST_F(Assets, EveryVehicleAndButtonHasItsPictures) {
    // Ten rows cover levels 1 to 5 with two variants each: row 7 gives level 4, variant 2. The
    // layer must hold as many children as its level number.
    for (int row = 0; row < 10; ++row) {
        const Ref<CarsLayer> cars = CarsLayer::layer(row / 2 + 1, row % 2 + 1, 613, 244, true);
        ASSERT_EQ(cars->childCount(), row / 2 + 1);
        Node copy;
        addWheels(copy, cars->getCarProperties().at(0).getCarName(), "Wheels/", 1);
        EXPECT_GE(copy.childCount(), 2);
    }
    for (int picture = 0; picture <= 6; ++picture) {
        EXPECT_EQ(CMenuButton::getNewMenuButton(
                      0, static_cast<ButtonEnum>(picture), "", [](MenuItem&) {}, true)
                      ->width(),
                  90);
    }
}

TEST_F(Assets, EveryPrizePartExistsInBothSizesAndNoCodesCollide) {
    EXPECT_GE(carKeys().size(), 8);
    for (const std::string& key : carKeys()) {
        for (const PartSize size : {PartSize::Big, PartSize::Small}) {
            loadPartSheets(key, size);
            EXPECT_THAT(readPartsPositions(key, size).keys(),
                        testing::IsSupersetOf({"headwheel", "backwheel", "door", "hoodPoint"}));
        }
        for (const Part part : kAllParts) {
            // A vehicle without this part counts 0 frames, so the loop below is passed over and
            // not failed.
            const int count = hasPart(key, part) ? spriteFrames().frameCount(sheetOf(key, part, PartSize::Big)) : 0;
            EXPECT_LE(count, 9);
            for (int index = 0; index < count; ++index) {
                const std::string frame = frameOf(key, part, index);
                // Each big frame must measure exactly twice its small one. Both sheets are needed
                // for this, which is why the loop above loads both sizes first.
                EXPECT_EQ(Sprite::fromFrame(frame)->size(), Sprite::fromFrame(smallFrameOf(frame))->size() * 2)
                    << frame;
            }
        }
        // Frames go before textures, because a texture still held by a frame counts as used and
        // would stay in memory.
        spriteFrames().removeAll();
        textures().removeUnused();
    }
}

TEST_F(Assets, EveryTextExistsInEveryLanguageAndFitsItsBox) {
    const auto expectFits = [](Node& root) {
        for (const Label* label : all<Label>(root)) {
            // The small allowance absorbs rounding in the text measurement.
            EXPECT_LE(label->textSize().height, label->height() + 0.01) << label->text();
            EXPECT_LE(label->textSize().width, label->parent()->width() - 4) << label->text();
        }
    };
    // The English file supplies the list of ids, so an id that exists only in another language is
    // not looked at.
    const Texts ids = files().readDictionary("lang/lang_en.plist").keys();
    for (const Language language :
         {Language::English, Language::French, Language::German, Language::Spanish, Language::Russian}) {
        platform().language = language;
        for (const std::string& id : ids) EXPECT_NE(localized(parseInt(id)), "") << id;
        // These prompts stand where a typed key would, so neither may pass for one in any
        // language.
        EXPECT_FALSE(hasGameCode(localized(text::kKeyPlaceholder)) || hasGameCode(localized(text::kEnterValidKey)));

        expectFits(*UpdateBrandVersionDialog::create(screen<StartScene>()));
        for (const bool entered : {false, true}) {
            // Set before the screen is created, so that both forms of it, with and without a
            // brand, are measured.
            stored::keyEntered.set(entered);
            const Ref<BrandKeyEnterLayer> keyScreen = BrandKeyEnterLayer::create();
            keyScreen->statusLabel().setText(localized(text::kLoading) + " " + localized(text::kPhotos) + "...");
            // Two digits make the counter wider than the single-digit counts.
            keyScreen->counterLabel().setText(localized(text::kPhotosFailed) + " 10!");
            expectFits(*keyScreen);
            expectFits(*CustomKeyBoardLayer::createCustomKeyBoardLayer(*keyScreen));
        }
    }
}

}  // namespace
}  // namespace nimbero::test
