/*
 * Stages the opening of a gift: taps peel the paper off a box, make it jump and open it, and a
 * scheduled check brings out the car once the glow has ended. The tap counter is also the tag of
 * the box on show, so the constants, drawAllAnimation() and takeTap() must change together. The
 * prize is stored when it is drawn, not when it is shown, and the timed exit and the close button
 * both go through generateRandomCar() and exitFunction().
 */
#include "Classes/prizes/PrizeLayer.h"

#include "Classes/frame/MusicPlistParser.h"
#include "Classes/frame/Screen.h"
#include "Classes/frame/Stored.h"
#include "Classes/menus/StartScene.h"
#include "Classes/prizes/LoadScreen.h"
#include "Classes/prizes/PrizeQuitScene.h"
#include "Classes/prizes/PrizeStore.h"

namespace nimbero {
namespace {

// The box that shows before tap n has the tag n.
constexpr int kBackgroundTag = 0;
constexpr int kAppearingBoxTag = 1;
constexpr int kJumpingBoxTag = 8;
constexpr int kGlowTag = 9;
constexpr int kPieceTagBase = 30;
constexpr int kStripTag = 732;
constexpr int kCloseMenuTag = 1000;

constexpr int kHandZ = 100;
constexpr int kCarZ = 332;
constexpr int kStripZ = 732;

// Taps 1 to 6 take paper off, 7 and 8 make the box jump and 9 opens it. The number 7 is also the
// tag of the last paper box, gift6, which tap 7 removes.
constexpr int kFirstJumpTap = 7;
constexpr int kOpeningTap = 9;

constexpr float kAppearSeconds = 0.8f;
constexpr float kPieceSeconds = 0.75f;
constexpr float kJumpSeconds = 0.5f;
constexpr float kOpenSeconds = 1.5f;
constexpr float kRevealSeconds = 1;
constexpr float kAdmireSeconds = 4;
constexpr float kRoomLeftInSight = 30;

constexpr const char* kBackground = "BackGroundPrizeLayer.jpg";

constexpr int kTicksBeforeHelp = 6;
constexpr Vec2 kHandSwing{-20, -20};

std::string giftAsset(const std::string& name) {
    return "hd/Prize/New/" + name;
}

/// Side by side, as one after the other they would hold up the change of screen.
void loadLargePictures(int paperPieces) {
    std::vector<std::string> names{giftAsset("OpenBox.png"), giftAsset(kBackground), giftAsset("GiftJump.png")};
    for (int piece = 1; piece <= paperPieces; ++piece) names.push_back(giftAsset(format("Piece%d.png", piece)));
    textures().loadTogether(names);
}

/// The frames `stem`_1.png and on. They hold their texture, so the frame cache need hold only one sheet at a time.
Frames loadAnimation(const std::string& sheet, const std::string& stem) {
    // The sheet's frames must be numbered from 1 without a gap, because the count alone decides
    // which names are asked for: a sheet of 12 gives _1 to _12.
    spriteFrames().addSheet(giftAsset(sheet));
    Frames frames(spriteFrames().frameCount(giftAsset(sheet)));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        frames[i] = spriteFrames().get(format("%s_%zu.png", stem.c_str(), i + 1));
    }
    return frames;
}

Frames loadAnimationAlone(const std::string& sheet, const std::string& stem) {
    spriteFrames().removeAll();
    return loadAnimation(sheet, stem);
}

}  // namespace

PrizeLayer::~PrizeLayer() {
    logInfo("~PrizeLayer()");
}

Ref<PrizeLayer> PrizeLayer::PrizeCreator(int level) {
    return initialised(std::make_shared<PrizeLayer>(level));
}

bool PrizeLayer::init() {
    stored::wonStarsCount.store(0);
    loadLargePictures(kPaperPieces);

    Sprite& background = addChild(Sprite::fromFile(giftAsset(kBackground)), 0, kBackgroundTag);
    background.setPosition({width() / 2, background.height() / 2});
    const auto close = inTopRightCorner(fileButton("Exit2", std::bind_front(&PrizeLayer::onCloseButtonCallBack, this)));
    addChild(Menu::create({close}), 1, kCloseMenuTag);

    schedule(&PrizeLayer::update);
    drawAllAnimation();
    drawHelpingHads();
    schedule(&PrizeLayer::helpingHandTimer, HelpingHand::kTickSeconds);
    strip = &addChild(hidden(Banner::BannerCreator()), kStripZ, kStripTag);
    return true;
}

Sprite& PrizeLayer::addAnimated(const Frames& frames, int tag) {
    const auto sprite = std::make_shared<Sprite>(frames.empty() ? nullptr : frames.front());
    return addChild(hidden(placed(sprite, visibleCentre())), 0, tag);
}

void PrizeLayer::drawAllAnimation() {
    for (int piece = 1; piece <= kPaperPieces; ++piece) {
        addChild(hidden(centredPicture(giftAsset(format("gift%d.png", piece)))), 0, piece + 1);
        pieceAnimations[piece - 1] = loadAnimationAlone(format("Piece%d", piece), format("piece%d", piece));
        addAnimated(pieceAnimations[piece - 1], kPieceTagBase + piece);
    }

    jumpAnimation = loadAnimationAlone("GiftJump", "gift_jump");
    jumpSprite = &addAnimated(jumpAnimation, kJumpingBoxTag);

    openAnimation = loadAnimationAlone("OpenBox", "gift_glow");
    Sprite& glow = addAnimated(openAnimation, kGlowTag);
    glow.setPosition(visibleCentre() + Vec2{0, glow.textureSize().height / 4});
}

void PrizeLayer::drawHelpingHads() {
    hand = &HelpingHand::addTo(*this);
    hand->setFlippedY(true);
}

void PrizeLayer::onEnter() {
    AdEnhancedScene::onEnter();
    textures().removeUnused();
    playEffect("prizeSceneApiarence");

    const Frames appearance = loadAnimation("GiftAppearanceAnimation", "gift_appearance");
    // takeTap() reads this pointer at stage 1, so it must be set before touches are switched on.
    appearanceSprite = &addAnimated(appearance, kAppearingBoxTag);
    play(kAppearingBoxTag, kAppearSeconds, appearance);
    setTouchEnabled(true);
}

void PrizeLayer::onEntered() {
    strip->setVisible(true);
    strip->swipeLeft();
    AdEnhancedScene::onEntered();
}

void PrizeLayer::play(int tag, float seconds, const Frames& frames) {
    Node* sprite = child(tag);
    if (!sprite) return;
    sprite->setVisible(true);
    sprite->run(animate(seconds, frames));
}

bool PrizeLayer::onTouchBegan(const Touch& /*touch*/) {
    // A touch restarts the idle count even when it comes too early to be taken as a tap.
    idleTicks = 0;
    if (takeTap()) ++tapStage;
    return true;
}

bool PrizeLayer::takeTap() {
    // Tap 1 waits for the box to finish appearing. Later taps look at the jumping box, which has
    // no actions before tap 7, so paper comes off without a wait and only taps 8 and 9 can be held
    // up. The stage is tested first because jumpSprite is null once the box is open.
    const Sprite* moving = tapStage == 1 ? appearanceSprite : jumpSprite;
    if (tapStage > kOpeningTap || moving->hasActions()) return false;

    if (tapStage <= kPaperPieces) {
        appearanceSprite = nullptr;
        removeChild(tapStage);
        if (Node* box = child(tapStage + 1)) box->setVisible(true);
        play(kPieceTagBase + tapStage, kPieceSeconds, pieceAnimations[tapStage - 1]);
        playEffect("paperCut");
    } else if (tapStage < kOpeningTap) {
        removeChild(kFirstJumpTap);
        play(kJumpingBoxTag, kJumpSeconds, jumpAnimation);
        playEffect("boxJump");
    } else {
        std::exchange(jumpSprite, nullptr)->removeFromParent();
        play(kGlowTag, kOpenSeconds, openAnimation);
        boxOpened = true;
    }
    return true;
}

// Once the glow has died down, the room slides away and the car grows out of it.
void PrizeLayer::update(float /*seconds*/) {
    // The glow has no actions before the ninth tap either, so boxOpened tells waiting from
    // finished. takeTap() starts the animation before it sets the flag.
    const Node* glow = child(kGlowTag);
    if (!boxOpened || !glow || glow->hasActions()) return;

    if (Node* closeMenu = child(kCloseMenuTag)) closeMenu->setVisible(false);
    unschedule(&PrizeLayer::helpingHandTimer);
    unschedule(&PrizeLayer::update);

    const auto slideAway = [this](int tag) {
        // On a screen 640 high the shift is 30 - 640 = -610, so 30 units of a room as high as the
        // screen stay in sight.
        if (Node* node = child(tag)) node->run(moveBy(kRevealSeconds, {0, kRoomLeftInSight - height()}));
    };
    slideAway(kBackgroundTag);
    slideAway(kGlowTag);
    for (int piece = 1; piece <= kPaperPieces; ++piece) slideAway(kPieceTagBase + piece);

    generateRandomCar();
    prizeCar->setScale(0);
    prizeCar->setOpacity(0);
    prizeCar->setFadesChildren(true);
    addChild(placed(prizeCar, visibleCentre()), kCarZ);
    // With no prize that could be stored the stage stays empty, and nothing sounds as if a car came.
    if (!prizeCar->carName.empty()) playEffect("prizeApiarence");
    prizeCar->run(scaleTo(kRevealSeconds, director().contentScale()));
    prizeCar->run(fadeTo(kRevealSeconds, 255));
    // The wait starts together with the one-second growth, which leaves about three seconds at
    // full size.
    run(sequence(delay(kAdmireSeconds), call([this] { exitFunction(); })));
}

void PrizeLayer::generateRandomCar() {
    // The model doubles as the mark that the draw is done, so a second call wins nothing more. It
    // is made before the draw, because update() needs a node even when there is no prize.
    if (prizeCar) return;
    prizeCar = std::make_shared<CarModelClass>();
    const std::optional<VariationStruct> prize = PrizeStore::winPrize();
    if (!prize) return;

    spriteFrames().removeAll();
    loadPartSheets(prize->carKey, PartSize::Big);
    prizeCar->setParts(prize->carKey, prize->prizeRecord);
    prizeCar->drawCar();
    prizeCar->rotateWheels();
    prizeCar->hideUnshownHood();
}

void PrizeLayer::helpingHandTimer(float /*seconds*/) {
    // With the hand showing, the count stays at 6 until a touch sets it to 0. The next tick then
    // hides the hand without being counted, and six more quiet ticks bring it back.
    if (idleTicks >= kTicksBeforeHelp) return;
    if (hand->isVisible()) return hideHelp();
    if (++idleTicks == kTicksBeforeHelp) showHelp();
}

void PrizeLayer::showHelp() {
    hand->bobAt({2 * width() / 3, 4 * height() / 5}, kHandSwing, kHandZ);
}

void PrizeLayer::hideHelp() {
    hand->hide();
}

void PrizeLayer::onCloseButtonCallBack(MenuItem& /*sender*/) {
    generateRandomCar();
    exitFunction();
}

void PrizeLayer::exitFunction() {
    // The timed exit and the button can both get here; only the first counts the gift and changes
    // the screen.
    if (std::exchange(leaving, true)) return;
    // The count runs 0, 1, 2, 3 and back to 0, one step for each box. The step from 2 to 3 makes
    // Play in PrizeQuitScene move on a level, and the next box ends that by going from 3 to 0.
    const std::int64_t received = stored::receivedPrizeCount.get();
    stored::receivedPrizeCount.store(received == PrizeQuitScene::kPrizesBeforeNextLevel ? 0 : received + 1);
    requestFullScreenAd();
    showScreen(LoadScreen::create(SceneEnum::Garage, level));
}

void PrizeLayer::menuCallback(MenuItem& /*sender*/) {
    director().replaceScene(StartScene::scene());
}

}  // namespace nimbero
