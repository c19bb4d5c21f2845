/*
 * Draws small scenes and reads single pixels of the resulting picture, or compares whole draw
 * lists, to pin down geometry, stacking, clipping, text wrapping and letterboxing. The tests add
 * blocks of plain colour to the stage and ask colourAt() for points inside and outside their
 * expected edges. The device size must be set before the engine starts, so a test that needs
 * another shape starts it again.
 */
#include "Classes/frame/Screen.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/GameTest.h"

namespace nimbero::test {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

/// One pixel to the point.
class Drawing : public GameTest {
protected:
    void SetUp() override {
        device = {800, 600};
        startEngine();
    }

    static Node& stage() { return *director().runningScene(); }
    // Scene points count up from the bottom and picture rows down from the top: at a height of
    // 600, y 0 is row 599.
    Color colourAt(int x, int y) { return picture().at(x, device.height - 1 - y); }

    static Ref<Node> block(Color colour, Size size, Vec2 position = {}) {
        const auto node = std::make_shared<ColorLayer>(colour);
        node->setSize(size);
        return placed(node, position);
    }
};

TEST_F(Drawing, RunsUpTurnsClockwiseAndStacksByZThenArrival) {
    Node& bar = stage().addChild(block(kRed, {100, 20}, {200, 200}));
    bar.addChild(block(kBlue, {200, 20}), -1);
    // Turned about its lower left corner, the bar covers x 200 to 220 and y 100 to 200; its longer
    // child reaches down to y 0 behind it.
    bar.setRotation(90);
    EXPECT_EQ(colourAt(210, 150), kRed);
    EXPECT_EQ(colourAt(210, 50), kBlue);
    EXPECT_EQ(colourAt(210, 250), kBlack);

    stage().addChild(block(kWhite, {300, 300}));
    bar.setZ(1);
    EXPECT_EQ(colourAt(210, 150), kRed);
    // Going back to z 0 restores the old place by arrival, below the white block that came later.
    bar.setZ(0);
    EXPECT_EQ(colourAt(210, 150), kWhite);
}

TEST_F(Drawing, LeavesNoDarkFringeAtATransparentEdge) {
    stage().addChild(block(kWhite, {800, 600}));
    stage().addChild(placed(Label::create("O", {"Helvetica", 20}), {400, 300})).setScale(20);
    const Image image = picture();
    EXPECT_TRUE(std::ranges::all_of(image.pixels(), [](Color pixel) { return pixel.r >= 253; }));
}

TEST_F(Drawing, ClipsAScrollViewAndFillsABarFromItsBottom) {
    stage().addChild(std::make_shared<ScrollView>(Size{100, 100})).content().addChild(block(kRed, {300, 300}));
    ProgressBar& bar = stage().addChild(std::make_shared<ProgressBar>("hd/BG_2.png", ProgressBar::Fill::Upward));
    bar.setAnchor({});
    bar.setPosition({400, 0});
    bar.setPercent(25);
    EXPECT_EQ(colourAt(90, 90), kRed);
    EXPECT_EQ(colourAt(90, 110), kBlack);
    // A quarter of the picture's height must end between y 150 and 170.
    EXPECT_NE(colourAt(500, 150), kBlack);
    EXPECT_EQ(colourAt(500, 170), kBlack);
}

TEST_F(Drawing, WrapsTextAtSpacesAndCutsOnlyOverlongWords) {
    const Font font{"Helvetica", 20};
    const auto lines = [&](const char* text) {
        const Label label(text, font, {.box = {100, 0}});
        EXPECT_LE(label.textSize().width, 100);
        return std::lround(label.height() / fonts().lineHeight(font));
    };
    EXPECT_EQ(lines(""), 0);
    // A text is cut off at 100 lines, however long it is.
    EXPECT_EQ(lines(std::string(100'000, 'm').c_str()), 100);
    EXPECT_EQ(lines("one two three"), 2);
    EXPECT_EQ(lines("a\n\nb"), 3);
    // Twelve letters of two bytes each, without a space, must be cut into three lines.
    EXPECT_EQ(lines("ЖЖЖЖЖЖЖЖЖЖЖЖ"), 3);
}

TEST_F(Drawing, AShapeBeyondTwentyToNineGetsBars) {
    device = {1600, 400};
    startEngine();
    stage().addChild(block(kRed, {5000, 5000}, {-1000, -1000}));
    EXPECT_NEAR(visibleSize().width, 400.0 * 20 / 9, 0.1);
    // 1600 pixels less the visible 888.9 leave a bar of about 355 on either side, so x 340 is
    // outside and x 370 inside.
    EXPECT_EQ(colourAt(340, 200), kBlack);
    EXPECT_EQ(colourAt(370, 200), kRed);
    EXPECT_THAT(platform().window.pointAt({0.5f, 0.25f}, visibleSize()), IsAt(visibleSize().width / 2, 300));
}

TEST_F(Drawing, AStillMenuGivesTheSameListFrameAfterFrame) {
    boot();
    DrawList before;
    DrawList after;
    director().render(before);
    wait(1);
    director().render(after);
    EXPECT_TRUE(before == after);

    drag({300, 95}, {310, 95});
    director().render(after);
    EXPECT_FALSE(before == after);
}

}  // namespace
}  // namespace nimbero::test
