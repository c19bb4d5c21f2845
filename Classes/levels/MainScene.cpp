/*
 * Runs a turn of counting: reload() clears the screen, picks a background and adds the question,
 * the back button, the hand and the idle timer. Touches burst falling stars, and one on a numeral
 * stops the idle count. NumsLayer judges the answer and calls back into this scene to end the
 * help, start the cars' animation and begin the star rain. Once hideHelp() has run, helpAllowed
 * stays false until the next reload().
 */
#include "Classes/levels/MainScene.h"

#include "Classes/frame/MusicPlistParser.h"
#include "Classes/frame/Preload.h"
#include "Classes/frame/Screen.h"

namespace nimbero {
namespace {

constexpr int kBackButtonTag = 3;
constexpr int kQuestionTag = 100;
constexpr int kStarZ = 101;
constexpr int kLastLandscape = 7;
constexpr int kTicksBeforeHelp = 7;

}  // namespace

MainScene::MainScene() : LevelScene(1, kStarZ) {}

Ref<Scene> MainScene::scene() {
    return Scene::holding(create());
}

Ref<MainScene> MainScene::create() {
    return initialised(std::make_shared<MainScene>());
}

bool MainScene::init() {
    reload();
    return true;
}

void MainScene::reload() {
    // Actions of the old turn go first: a wake-up left over from its back button would enable the
    // new one too early.
    stopActions();
    removeAllChildren();
    clearStars();
    adOnLeave = false;

    // Index 0 stands for no choice yet and is never kept, so the draw repeats on 0 and on the
    // previous picture: after 3, both 0 and 3 are drawn again.
    const int previous = backgroundIndex;
    while (backgroundIndex == 0 || backgroundIndex == previous) backgroundIndex = randomInt(0, kLastLandscape);
    addChild(centredPicture(backgroundNames.at(backgroundIndex)));

    question = &addChild(MathLayer::create(), 1, kQuestionTag);
    addBackButton(kBackButtonTag, 2);
    drawHelpingHads();
    schedule(&MainScene::helpingHandTimer, HelpingHand::kTickSeconds);
}

void MainScene::onEntered() {
    NativeInterface::sendAnalytics("Nimbero. Level 1 Start");
    setTouchEnabled(true);
    LevelScene::onEntered();
}

bool MainScene::onTouchBegan(const Touch& touch) {
    blustStar(touch);
    for (const Ref<NumItemSprite>& numeral : question->numerals().children<NumItemSprite>()) {
        if (!numeral->containsTouchLocation(touch)) continue;
        idleTicks = 0;
        unschedule(&MainScene::helpingHandTimer);
        if (hand->isVisible()) hideHelp(HelpingHand::kTag);
    }
    return true;
}

void MainScene::menuCloseCallback(MenuItem& sender) {
    playEffect("menuBtn");
    if (sender.tag() == kBackButtonTag) goBack(adOnLeave);
}

void MainScene::helpingHandTimer(float /*seconds*/) {
    if (!helpAllowed) return hideHelp(HelpingHand::kTag);
    const std::vector<Ref<Node>> numerals = question->numerals().children();
    // At 0.5 s a tick, the seventh comes after 3.5 s without a touch on a numeral. With two
    // numerals or fewer the count stands still and no hand appears.
    if (idleTicks >= kTicksBeforeHelp || hand->isVisible() || numerals.size() <= 2) return;
    if (++idleTicks == kTicksBeforeHelp) showHelp(*randomPick(numerals));
}

// The hand may point at a wrong numeral: it shows how to answer, not what.
void MainScene::showHelp(const Node& numeral) {
    unschedule(&MainScene::helpingHandTimer);
    hand->bobAt(numeral.position(), HelpingHand::kSwing, numeral.z() + 100);
}

void MainScene::hideHelp(int tag) {
    helpAllowed = false;
    unschedule(&MainScene::helpingHandTimer);
    LevelScene::hideHelp(tag);
}

void MainScene::transformAnimation() {
    helpAllowed = false;
    question->cars().runTransformAnimation();
}

}  // namespace nimbero
