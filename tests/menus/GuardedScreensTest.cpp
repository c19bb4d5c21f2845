/*
 * Walks through the settings screen, the more-games tiles and the strip on the gift screen by
 * taps, and checks which links leave the app. A link waits behind a box that asks for a sum, so
 * the tests answer it rightly or wrongly, close it, or tap beside it, and then read the recorded
 * Java calls. The verdict on an answer lands a little after the last figure, which is why waits
 * stand between typing and checking. Sounds are drained when they are read, so an expectation sees
 * only what came after the previous one.
 */
#include <map>
#include <set>

#include "Classes/menus/MoreGamesScene.h"
#include "Classes/menus/SettingsLayer.h"
#include "Classes/prizes/PrizeLayer.h"
#include "tests/support/GameTest.h"

namespace nimbero::test {
namespace {

// Its tests begin with the settings layer open and no sounds on record.
class SettingsScreen : public BootedTest {
protected:
    // The base class has to boot the app first, since the corner tap needs the start screen.
    // Taking the sounds drops those made on the way here.
    void SetUp() override {
        BootedTest::SetUp();
        tapTopRightCorner();
        takeSounds();
    }

    void tapItem(int tag) { tap(at(screen<SettingsLayer>(), {5, tag})); }
};

// Two taps leave a single click on record, and the later tap that turns the sound on again leaves
// none.
TEST_F(SettingsScreen, TheSwitchesSurviveARestart) {
    tapItem(2);
    tapItem(4);
    EXPECT_THAT(takeSounds(), ElementsAre("menuBtn"));
    EXPECT_FALSE(sound.musicAudible);

    // A second boot stands for the restart: what holds after it must come from the stored settings
    // and not from the old screen.
    boot();
    EXPECT_FALSE(sound.musicAudible);
    EXPECT_FALSE(stored::accelerometerOn.get());
    tapTopRightCorner();
    EXPECT_EQ(shown<Sprite>(at(screen<SettingsLayer>(), {5, 2})).at(0)->frame(), spriteFrames().get("Mute_0.png"));
    tapItem(2);
    EXPECT_THAT(takeSounds(), IsEmpty());
    EXPECT_TRUE(sound.musicAudible && stored::soundOn.get() && stored::musicOn.get());
}

// The expected calls are a subset in no set order, so other Java calls may come between them.
TEST_F(SettingsScreen, TheCupOpensTheGarageAndThePlusOneButtonGoes) {
    tapItem(11);
    waitFor<NewReceivedPrizeScene>();
    EXPECT_THAT(java.calls, testing::IsSupersetOf({"showPlusOne", "hidePlusOne"}));
}

// Each link's check is shown three times: answered wrongly, closed, and answered rightly. Only the
// third may open the link, so the list at the end has one entry for each tag.
TEST_F(SettingsScreen, EachLinkOpensOnlyAfterARightAnswer) {
    for (const int tag : {22, 23, 24, 25}) {
        tapItem(tag);
        // Tapped while the box is up: the check must still be there to be answered, and no further
        // link may turn up in the final list.
        tapItem(1);
        answerCheck(false);
        tapItem(tag);
        closeCheck();
        tapItem(tag);
        EXPECT_THAT(askedSum(), testing::AllOf(testing::Ge(11), testing::Le(18)));
        // Types the sum and one more figure: for 14 the keys are 1, 4, 1, and the box must go on
        // showing 14.
        typeFigures(askedSum() * 10 + 1);
        EXPECT_TRUE(showsText(std::to_string(askedSum()))) << "a third figure changes nothing";
        // Read before the verdict lands, so only the links of earlier tags count: none for 22,
        // three for 25. A link let through by the wrong answer or the close would also show up
        // here.
        EXPECT_EQ(java.links().size(), tag - 22);
        wait(0.3f);
        EXPECT_FALSE(isShowing<CustomMessageBoxLayer>());
    }
    EXPECT_THAT(java.links(), ElementsAre("openUrl https://example.org/facebook", "openUrl https://example.org/twitter",
                                          "openUrl https://example.org/vk", "openMoreGameInMarket 4"));
}

// The sum is drawn at random, so each answer is made from the sum that is asked, until every sum from 11 to 18 has
// met every answer.
TEST_F(SettingsScreen, OnlyTheSumItselfPassesTheCheck) {
    // Opens and Refuses both take the box away, but only Opens adds a link. Waits leaves the box
    // standing without a link.
    enum class Verdict { Opens, Refuses, Waits };
    struct Answer {
        const char* what;
        /// T and U stand for the figures of the sum's tens and units, t and u for other figures, d for the units
        /// one less; a figure stands for itself.
        std::string figures;
        Verdict verdict;
    };
    // For the sum 14 the rows give 14, 15, 24, 41, 214, 1, 13 and 11. In 214 the right figures
    // come one key too late, for two figures already make an answer.
    const std::vector<Answer> answers{
        {"the sum", "TU", Verdict::Opens},
        {"right tens, wrong units", "Tu", Verdict::Refuses},
        {"wrong tens, right units", "tU", Verdict::Refuses},
        {"the figures swapped", "UT", Verdict::Refuses},
        {"a stray figure before the sum", "tTU", Verdict::Refuses},
        {"the first figure alone", "T", Verdict::Waits},
        {"right tens, units one less", "Td", Verdict::Refuses},
        {"11, below every other sum", "11", Verdict::Refuses},
    };
    // Turns a pattern into the keys for one sum. A letter without an entry in the map is typed as
    // it is, which serves the row "11".
    const auto typedFor = [](const Answer& answer, int sum) {
        const std::string right = std::to_string(sum);
        // The next figure up, with 9 going to 1 because there is no key for 0. It differs from the
        // figure it is given.
        const auto another = [](char figure) { return figure == '9' ? '1' : static_cast<char>(figure + 1); };
        const std::map<char, char> figureOf{{'T', right[0]},
                                            {'U', right[1]},
                                            {'t', another(right[0])},
                                            {'u', another(right[1])},
                                            {'d', static_cast<char>(right[1] - 1)}};
        std::string typed;
        for (const char letter : answer.figures) typed += figureOf.contains(letter) ? figureOf.at(letter) : letter;
        return typed;
    };

    // Pairs of a sum and the index of an answer, 8 times 8 at the start. They are ordered by sum
    // first, which the lookup below depends on.
    std::set<std::pair<int, std::size_t>> untried;
    for (int sum = 11; sum <= 18; ++sum) {
        for (std::size_t answer = 0; answer < answers.size(); ++answer) untried.emplace(sum, answer);
    }
    // The limit keeps an unlucky run of sums from looping for ever; normally the set empties
    // sooner.
    for (int showing = 0; showing < 300 && !untried.empty(); ++showing) {
        tapItem(22);
        const int sum = askedSum();
        // Finds the first answer not yet tried for this sum. Once 14 has none left, it lands on a
        // pair of a higher sum or on the end, hence the two conditions.
        const auto next = untried.lower_bound({sum, 0});
        if (next == untried.end() || next->first != sum) {
            closeCheck();
            continue;
        }
        const Answer& answer = answers.at(next->second);
        // Erased before the answer is judged usable, as a pair that cannot be typed would
        // otherwise stay in the set and fail the last check.
        untried.erase(next);
        const std::string typed = typedFor(answer, sum);
        // For the sum 11, both 11 swapped and 11 itself are the sum; and there is no key for the 0 of 10.
        if ((answer.verdict != Verdict::Opens && typed == std::to_string(sum)) ||
            typed.find('0') != std::string::npos) {
            closeCheck();
            continue;
        }

        const std::size_t linksBefore = java.links().size();
        typeFigures(std::stoi(typed));
        // Long enough for the verdict to land, so that a box still showing is one that waits for
        // more figures.
        wait(1);
        SCOPED_TRACE(format("%s: %s for %d", answer.what, typed.c_str(), sum));
        EXPECT_EQ(java.links().size() - linksBefore, answer.verdict == Verdict::Opens ? 1 : 0);
        EXPECT_EQ(isShowing<CustomMessageBoxLayer>(), answer.verdict == Verdict::Waits);
        if (answer.verdict == Verdict::Waits) closeCheck();
    }
    EXPECT_THAT(untried, IsEmpty());
}

// The right sum is typed for one link, and the box is closed and opened for another before the
// verdict is due. A verdict left running would open a link or take the second box away.
TEST_F(SettingsScreen, ACloseOvertakesTheVerdictWhichDoesNotLandOnTheNextShowing) {
    tapItem(22);
    typeFigures(askedSum());
    closeCheck();
    tapItem(25);
    wait(1);
    EXPECT_THAT(java.links(), IsEmpty());
    EXPECT_TRUE(isShowing<CustomMessageBoxLayer>());
}

using MoreGames = BootedTest;

// The tiles are children 1 to 3, and their store pages come in the order 2, 1, 3.
TEST_F(MoreGames, TheTilesOpenTheirStorePagesBehindTheCheck) {
    chooseCard(4);
    const auto items = at(screen<MoreGamesScene>(), {99}).children();
    for (std::size_t tile = 1; tile <= 3; ++tile) {
        tap(*items.at(tile));
        // With the check up, the corner must not lead back to the menu, or there would be no box
        // left to answer. The same tap after the last answer does lead back.
        tapTopRightCorner();
        answerCheck();
    }
    EXPECT_THAT(java.links(),
                ElementsAre("openMoreGameInMarket 2", "openMoreGameInMarket 1", "openMoreGameInMarket 3"));
    tapTopRightCorner();
    EXPECT_TRUE(isShowing<StartScene>());
}

// Opens gifts until the four icons have turned up, with 60 tries as the limit. The map holds the
// icons still to be met and the store page that belongs to each.
TEST_F(MoreGames, TheStripOpensThePageOfItsIconAndFreezesTheGiftMeanwhile) {
    std::map<std::string, std::string> pages{
        {"rating", "4"}, {"game1_icon", "2"}, {"game2_icon", "1"}, {"game3_icon", "3"}};
    for (int gift = 0; gift < 60 && !pages.empty(); ++gift) {
        open(PrizeLayer::PrizeCreator(1));
        wait(1);
        // After the second of waiting, the middle of the strip's right edge has to lie on the
        // right edge of the screen.
        Node& strip = at(screen<Banner>(), {222});
        EXPECT_THAT(strip.toWorld({strip.width(), strip.height() / 2}), IsAt(visibleSize().width, 106));
        Node& icon = *at(strip, {111}).children().at(1);
        const auto page = std::ranges::find_if(pages, [&](const auto& entry) {
            return shows(*shown<Sprite>(icon).at(0), "hd/moreGames/" + entry.first + ".png");
        });
        // This icon was checked in an earlier round.
        if (page == pages.end()) continue;

        forgetHistory();
        tap(icon);
        // This tap on the gift and the corner tap come while the check is up and must make no
        // sound. The same tap after the answer cuts the paper, which shows that the gift was only
        // held.
        tap(Vec2{50, 50});
        tapTopRightCorner();
        answerCheck();
        EXPECT_THAT(java.links(), ElementsAre("openMoreGameInMarket " + page->second));
        EXPECT_THAT(takeSounds(), IsEmpty());
        tap(Vec2{50, 50});
        EXPECT_THAT(takeSounds(), ElementsAre("paperCut"));
        pages.erase(page);
    }
    EXPECT_THAT(pages, IsEmpty());
}

}  // namespace
}  // namespace nimbero::test
