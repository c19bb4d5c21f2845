#include "Classes/levels/Stars.h"
#include "tests/support/GameTest.h"

namespace nimbero::test {
namespace {

/// Pictures that some turns of a level would ask for and that cannot be read.
struct Missing {
    const char* name;
    int level;
    std::vector<std::string> pictures;
};

void PrintTo(const Missing& missing, std::ostream* out) {
    *out << missing.name;
}

const std::array kMissing{
    Missing{"Level1RightNumeral", 1, {"num3-1.png", "num3-2.png"}},
    Missing{"Level2CardPicture", 2, {"card_5.png"}},
    Missing{"Level2CardNumber", 2, {"numb_5.png"}},
};

constexpr int kTurns = 12;

class AMissingPicture : public GameTest, public testing::WithParamInterface<Missing> {};

// A turn that asked for the picture would wait for good for what the child cannot see.
TEST_P(AMissingPicture, IsDealtAroundAndEveryTurnIsWonWithWhatIsShown) {
    const auto& [name, level, pictures] = GetParam();
    for (const std::string& picture : pictures) disk.hide(picture);
    boot();
    takeErrors();

    for (int turn = 0; turn < kTurns; ++turn) {
        stored::wonStarsCount.set(0);
        open(sceneOfLevel(level));
        if (level == 1) {
            EXPECT_EQ(all<NumItemSprite>().size(), 3) << "turn " << turn;
        } else {
            EXPECT_EQ(all<CardItem>().size(), 3) << "turn " << turn;
            EXPECT_EQ(all<CardScene::Number>().size(), 5) << "turn " << turn;
        }
        winTurn();
        ASSERT_EQ(wonStars(), 1) << "turn " << turn;
    }
    // The star phase ends in the next turn, as ever.
    waitForNextScreen();
    EXPECT_TRUE(level == 1 ? isShowing<MainScene>() : isShowing<CardScene>());

    const Texts errors = takeErrors();
    for (const std::string& picture : pictures) EXPECT_THAT(errors, Contains(HasSubstr("/" + picture + ": ")));
}

INSTANTIATE_TEST_SUITE_P(Levels, AMissingPicture, testing::ValuesIn(kMissing),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nimbero::test
