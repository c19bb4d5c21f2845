#include "Classes/levels/Stars.h"
#include "Classes/prizes/PrizeLayer.h"
#include "tests/support/GameTest.h"

namespace nimbero::test {
namespace {

class WaysOut : public BootedTest, public testing::WithParamInterface<int> {};

// The fifth star is won, and the child leaves before the stars have finished falling.
TEST_P(WaysOut, TheBackButtonOpensTheGiftThatIsDue) {
    stored::wonStarsCount.set(kStarsPerPrize - 1);
    open(sceneOfLevel(GetParam()));
    winTurn();
    waitUntil(isPrizeDue);
    forgetHistory();

    tapTopRightCorner();
    EXPECT_TRUE(isShowing<PrizeLayer>());
    EXPECT_EQ(wonStars(), 0);
    EXPECT_THAT(java.callsOf("showFullScreenAd"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Level, WaysOut, testing::Range(1, kLevelCount + 1));

}  // namespace
}  // namespace nimbero::test
