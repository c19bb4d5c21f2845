/*
 * Plays one turn in which a number card is laid on a road that the cars then try to cross. init
 * builds the scenery, the cars and the cards; the first card let go reaches numTouchEnded, which
 * brings it to the square and leads on to playEndAnimation. That moves the road, records the
 * outcome and starts the cars once the road is still. The cars count carsLeft down as their runs
 * end, and checkLevelDone watches that counter to close the turn. carsCount keeps the full number
 * for judging and replaying.
 */
#include "Classes/levels/BalanceScene.h"

#include "Classes/frame/MusicPlistParser.h"
#include "Classes/frame/Screen.h"
#include "Classes/levels/Motions.h"
#include "Classes/levels/PauseMenuLayer.h"
#include "Classes/levels/Stars.h"
#include "Classes/levels/Wheels.h"

namespace nimbero {
namespace {

constexpr int kBackButtonTag = 0;
constexpr int kPauseButtonTag = 1;
constexpr int kFixedRoadTag = 10;
constexpr int kTiltingRoadTag = 11;
constexpr int kCarRowTag = 12;
constexpr int kJudgedCardTag = 111;
constexpr int kFirstCardTag = 500;
constexpr int kFirstNumberTag = 47;
// What a pause holds besides the level itself. No child of this level carries the three number tags: its cards
// are tagged from 500.
constexpr std::array kPausedTags{kFirstNumberTag, kFirstNumberTag + 1, kFirstNumberTag + 2, kJudgedCardTag,
                                 kTiltingRoadTag};
constexpr int kSquareTag = 1;
constexpr int kRoadShadowTag = 2;

constexpr int kTiltingRoadZ = 10;
constexpr int kFixedRoadZ = 12;
constexpr int kCarRowZ = 12;
constexpr int kForegroundZ = 13;
constexpr int kCardZ = 50;
constexpr int kJudgedCardZ = 102;
constexpr int kStarZ = 103;
constexpr int kBackButtonZ = 1000;

constexpr int kMostCars = 5;
constexpr int kCardCount = 3;
constexpr Size kCarRowArea{613, 244};
// The seam between the two road pieces runs at a slant; both are measured from the middle of the screen.
constexpr float kSeamNearEnd = 298;
constexpr float kSeamFarEnd = 49;
constexpr float kTumblingPoint = kSeamFarEnd + 100;

constexpr int kTicksBeforeHelp = 17;
constexpr Vec2 kHandSwing{10, -10};
constexpr float kFlightSeconds = 1.5f;
constexpr float kRoadSeconds = 2;
constexpr float kRoadStep = 25;
constexpr float kCrossingSeconds = 2;
constexpr float kTumbleSeconds = 1;
constexpr float kHesitationSeconds = 2;
constexpr float kBrakingSeconds = 3;
constexpr float kPointsPerSecond = 220;
constexpr float kToTopSeconds = 2;

/// How far the road sinks under an answer; it rises where this is negative.
float sinkingFor(int answer, int cars) {
    if (answer == cars) return 0;
    // Only the answer sets the size of the step, not how far off it is. Answer 2 for 4 cars sinks
    // the road by 25 * (6 - 2) = 100 points; answer 5 for 3 cars gives -125, a rise.
    return kRoadStep * static_cast<float>(answer < cars ? 6 - answer : -answer);
}

}  // namespace

BalanceScene::BalanceScene(int cars, std::vector<int> numbers)
    : LevelScene(3, kStarZ), carsLeft(cars), turnNumbers(std::move(numbers)) {}

BalanceScene::~BalanceScene() {
    logInfo("~BalanceScene()");
}

Ref<BalanceScene> BalanceScene::layer() {
    return initialised(std::make_shared<BalanceScene>());
}

Ref<BalanceScene> BalanceScene::layer(int carsCount, std::vector<int> numbers) {
    return initialised(std::make_shared<BalanceScene>(carsCount, std::move(numbers)));
}

bool BalanceScene::init() {
    addScenery();
    addBackButton(kBackButtonTag, kBackButtonZ);

    // A count handed over by replayTurn is kept; 0 asks for a draw from 1 to 5.
    if (carsLeft == 0) carsLeft = getIntRandom(1, kMostCars);
    // carsLeft falls during the crossing, so the answer is judged against this copy.
    carsCount = carsLeft;
    const int variant = drawPictureVariant();
    carRow = &addChild(CarsLayer::layer(carsCount, variant, kCarRowArea.width, kCarRowArea.height, true), kCarRowZ,
                       kCarRowTag);
    carRow->movingCars();
    generateNums(variant);

    schedule(&BalanceScene::checkLevelDone);
    drawHelpingHads();
    schedule(&BalanceScene::helpingHandTimer, HelpingHand::kTickSeconds);
    return true;
}

void BalanceScene::addScenery() {
    const auto picture = [](const char* name) { return atContentScale(Sprite::fromFile(name)); };
    const float middle = width() / 2;

    Sprite& background = addChild(picture("BG_9_1.png"));
    background.setPosition({middle, height() - background.height() / 2});

    // Anchored at its bottom right corner, this piece ends at the seam: 426 + 298 = 724 on a
    // screen 852 wide. It is drawn above the tilting piece and covers the overlap.
    Sprite& fixedRoad = addChild(anchored(picture("road1(2).png"), {1, 0}), kFixedRoadZ, kFixedRoadTag);
    fixedRoad.setPosition({middle + kSeamNearEnd, 0});
    tiltingRoad = &addChild(anchored(picture("road2(2).png"), kTopLeftAnchor), kTiltingRoadZ, kTiltingRoadTag);
    tiltingRoad->setPosition({middle + kSeamFarEnd, fixedRoad.height() + 1});

    // The shadow and the square are children of the tilting road, so they move with it. The shadow
    // stays invisible until moveRoadDown fades it in.
    Sprite& shadow = tiltingRoad->addChild(anchored(picture("roadShadow.png"), kTopLeftAnchor), 1, kRoadShadowTag);
    shadow.setPosition({0, tiltingRoad->height() * tiltingRoad->scale()});
    shadow.setOpacity(0);

    answerSquare = &tiltingRoad->addChild(picture("square.png"), 1, kSquareTag);
    answerSquare->setPosition({1.25f * answerSquare->width(), tiltingRoad->height() - answerSquare->height() / 4});
    answerSquare->setOpacity(200);

    Sprite& foreground = addChild(picture("FG_01.png"), kForegroundZ);
    foreground.setPosition({middle, foreground.height() / 2});
}

void BalanceScene::drawNumbers() {
    while (drawnNumbers.size() < kCardCount) {
        const int number = getIntRandom(0, kMostCars);
        // A drawn 0 or a repeated number is thrown away and the loop draws again, so the cards
        // show three different numbers from 1 to 5.
        if (number != 0 && !containsIntArg(number, drawnNumbers)) drawnNumbers.push_back(number);
    }
    // One card has to be right. For 4 cars, a draw of 2, 5, 1 becomes 2, 5, 4; the shuffle below
    // then keeps the right card from giving itself away by coming last.
    if (!containsIntArg(carsCount, drawnNumbers)) drawnNumbers.back() = carsCount;
    turnNumbers = drawnNumbers;
    shuffler().shuffle(turnNumbers, 3);
}

void BalanceScene::generateNums(int variant) {
    // A replayed turn brings its numbers along and keeps their order.
    if (turnNumbers.empty()) drawNumbers();

    const float third = width() / 3;
    for (int index = 0; index < static_cast<int>(turnNumbers.size()); ++index) {
        const int number = turnNumbers[index];
        const Ref<Card> card = Card::sprite(format("num%d-%d.png", number, variant), kFirstCardTag + index, this,
                                            Card::selector(&BalanceScene::numTouchEnded), Card::kTouchInt, number);
        if (!card) continue;  // The others can still be played.
        // On a screen 852 wide a third is 284, so the cards hang at about 142, 331 and 521, which
        // leaves the right side free.
        card->hangAbove({third / 2 + third * static_cast<float>(index) / 1.5f, height() - card->height() / 4});
        // Brings the card to a fifth of the screen height: at 640, a card 200 high gets the scale
        // 128 / 200 = 0.64.
        card->setScale(scaleFor(height() / 5, card->height()));
        addChild(card, kCardZ).moveToPosition(kDropSeconds);
        numberCards.push_back(card);
    }
}

void BalanceScene::onEntered() {
    NativeInterface::sendAnalytics("Nimbero. Level 3 Start");
    setTouchEnabled(true);
    LevelScene::onEntered();
}

void BalanceScene::onExit() {
    audio().stopAllEffects();
    LevelScene::onExit();
}

bool BalanceScene::onTouchBegan(const Touch& touch) {
    blustStar(touch);
    const auto touched = [&](const Ref<Card>& card) {
        return Rect::around(card->position(), card->size()).contains(touch.location);
    };
    // Touching a card in the top quarter, from 480 up at a height of 640, shows that the player
    // needs no hint. The next tick of helpingHandTimer sees the flag and ends itself.
    if (touch.location.y >= 0.75f * height() && std::ranges::any_of(numberCards, touched)) helpAllowed = false;
    return true;
}

void BalanceScene::menuCloseCallback(MenuItem& sender) {
    playEffect("menuBtn");
    // adOnLeave turns true with the first answer, so leaving before that passes false.
    if (sender.tag() == kBackButtonTag) return goBack(adOnLeave);
    if (sender.tag() != kPauseButtonTag || panelShown) return;
    pauseAllActions();
    if (auto* panel = child<PauseMenuLayer>(kPausePanelTag)) panel->showMenu();
}

void BalanceScene::helpingHandTimer(float /*seconds*/) {
    if (!helpAllowed || answerGiven) {
        unschedule(&BalanceScene::helpingHandTimer);
        return hideHelp(HelpingHand::kTag);
    }
    if (hand->isVisible()) {
        // The count stands still while the hand is shown, so it can only be lower here after
        // isInAnswerRect has set it back to 0.
        if (idleTicks < kTicksBeforeHelp) hideHelp(HelpingHand::kTag);
    } else if (++idleTicks == kTicksBeforeHelp) {
        const Node* card = child(kFirstCardTag + getIntRandom(0, kCardCount - 1));
        // The card is looked up by tag and may be absent, as when its picture did not load; the
        // hints then end for this turn.
        card ? showHelp(*card) : unschedule(&BalanceScene::helpingHandTimer);
    }
}

void BalanceScene::showHelp(const Node& card) {
    playEffect("helpHand");
    hand->bobAt(card.position(), kHandSwing, card.z() + 100);
}

Vec2 BalanceScene::answerPoint() const {
    return tiltingRoad->toWorld(answerSquare->position());
}

bool BalanceScene::isInAnswerRect(Vec2 point) {
    // Asking also counts as activity and restarts the wait for the helping hand.
    idleTicks = 0;
    return Rect::around(answerPoint(), answerSquare->size()).contains(point);
}

void BalanceScene::numTouchEnded(BaseTouchSprite& sender) {
    // Later cards are ignored, as the turn takes one answer.
    if (answerGiven) return;
    answerGiven = adOnLeave = true;

    auto& card = dynamic_cast<Card&>(sender);
    answerTag = card.tag();
    card.enabled = false;
    card.setDefaultPosition(card.position());
    ActionPtr land = call([this] { playEndAnimation(); });
    // A card dropped on the square lands at once; elsewhere it first flies there for 1.5 seconds.
    // Both ways end in playEndAnimation.
    card.run(isInAnswerRect(card.position()) ? std::move(land)
                                             : sequence(moveTo(kFlightSeconds, answerPoint()), std::move(land)));
    dismissCardsBut(&card);
}

void BalanceScene::dismissCardsBut(const Node* kept) {
    for (const Ref<Card>& card : children<Card>()) {
        if (card.get() == kept) continue;
        card->enabled = false;
        card->removeInvalidNum();
    }
}

void BalanceScene::playEndAnimation() {
    auto* card = child<Card>(answerTag);
    if (!card) return;

    answerSquare->setVisible(false);
    card->stopActions();  // What is left of its drop would carry it off the road.
    card->setPosition(answerPoint() + Vec2{0, card->height() / 4});
    card->setZ(kJudgedCardZ);
    // The new tag lets checkLevelDone and the pause find the card. It also makes a second call of
    // this method return early, since answerTag no longer leads to a card.
    card->setTag(kJudgedCardTag);
    card->run(scaleTo(0, director().contentScale() / 1.5f));
    card->enabled = false;
    dismissCardsBut(card);

    const float sinking = sinkingFor(card->getNumIndex(), carsCount);
    // Road and card get the same distance and the same time, so the card seems to lie on the road
    // as it moves.
    moveRoadDown(*tiltingRoad, sinking);
    moveRoadDown(*card, sinking);
    // The cars wait for the road to come to rest. The outcome is recorded below in the meantime,
    // and crossingOf relies on it.
    run(sequence(delay(kRoadSeconds), call([this] { moveCars(); })));
    recordOutcome(card->getNumIndex());
}

void BalanceScene::recordOutcome(int answer) {
    // Exactly one of the three flags comes out true, and it decides how the cars cross.
    answerRight = answer == carsCount;
    answerTooSmall = answer < carsCount;
    answerTooBig = answer > carsCount;
    if (answerRight) winStar();
    playEffect(answerRight ? "ok4" : "no04");
}

void BalanceScene::moveRoadDown(Node& node, float amount) {
    moveRoadUp(node, -amount);
    // The judged card is moved through here too, but only the road has a shadow to fade in, and
    // only when it sinks.
    Node* shadow = &node == tiltingRoad ? node.child(kRoadShadowTag) : nullptr;
    if (shadow && amount > 0) shadow->run(fadeTo(kRoadSeconds, 255));
}

void BalanceScene::moveRoadUp(Node& node, float amount) {
    node.run(moveTo(kRoadSeconds, node.position() + Vec2{0, amount}));
}

void BalanceScene::moveCars() {
    for (const CarItemProperty& property : carRow->getCarProperties()) {
        if (Node* car = carRow->child(property.getTag())) {
            // The countdown comes last in the sequence, so carsLeft reaches 0 only after the
            // slowest car is done. A new kind of crossing must keep this ending, or the turn would
            // not close.
            car->run(sequence(crossingOf(*car, property), call([this] { decrementCarsCount(); })));
        }
    }
    if (answerRight) playEffect("carStart");
}

// Builds the run of one car from the recorded outcome: right drives across, too small tumbles at
// the edge, and what remains, too big, brakes. The steps are bound to this car and run later, as
// the sequence gets to them.
ActionPtr BalanceScene::crossingOf(Node& car, const CarItemProperty& property) {
    const auto step = [this, &car](void (BalanceScene::*member)(Node&)) {
        return call([this, &car, member] { (this->*member)(car); });
    };
    const Vec2 start = car.position();

    if (answerRight) {
        return sequence(step(&BalanceScene::playWheelsAnimation),
                        moveTo(kCrossingSeconds, start + Vec2{5 * car.width(), 0}));
    }
    if (answerTooSmall) {
        // At a width of 852 the edge lies at 426 + 149 = 575. A car at 135 has 440 points to go,
        // which takes 2 seconds at 220 points a second, so cars further back arrive later.
        const float edge = width() / 2 + kTumblingPoint;
        const float distance = std::trunc(edge - toWorld(start).x);
        // jumpAndRotate only starts its actions and returns; the delay after it keeps the car from
        // being counted before it has fallen.
        return sequence(step(&BalanceScene::playWheelsAnimation), moveTo(distance / kPointsPerSecond, {edge, start.y}),
                        step(&BalanceScene::removeShadow), step(&BalanceScene::jumpAndRotate), delay(kTumbleSeconds));
    }
    // Half the scaled width comes off for the front of the car. With 270 to go and a car 100 wide
    // at scale 1, it drives 220 points in one second.
    const float distance = std::trunc(property.getDistanceToGo() - car.width() * car.scale() / 2);
    return sequence(delay(kHesitationSeconds), step(&BalanceScene::playWheelsAnimation),
                    moveTo(distance / kPointsPerSecond, start + Vec2{distance, 0}),
                    step(&BalanceScene::playSmokeAnimation), delay(kBrakingSeconds));
}

void BalanceScene::playWheelsAnimation(Node& car) {
    spinWheels(car);
}

void BalanceScene::removeShadow(Node& car) {
    car.removeChild(kCarShadowTag);
}

void BalanceScene::jumpAndRotate(Node& car) {
    removeShadow(car);
    // The three actions run side by side for one second: the car turns upside down, shrinks to
    // half its size and drops to the lower right.
    car.run(rotateBy(kTumbleSeconds, 180));
    car.run(scaleTo(kTumbleSeconds, car.scale() / 2));
    car.run(moveTo(kTumbleSeconds, car.position() + Vec2{car.width() / 2, -car.height() / 2}));
    playCrashSound();
}

void BalanceScene::playSmokeAnimation(Node& car) {
    constexpr float kDark = 153.0f / 255;
    constexpr float kLight = 230.0f / 255;
    constexpr int kMostSmokingWheels = 4;

    playEffect("carBraking");
    // Wheels carry the tags from 1 up; a vehicle with fewer than four just lacks the higher ones.
    for (int tag = 1; tag <= kMostSmokingWheels; ++tag) {
        const Node* wheel = car.child(tag);
        if (!wheel) continue;
        // Half the wheel's height below its middle, so that the smoke rises from where the tyre
        // meets the road.
        const Vec2 tread = wheel->position() - Vec2{0, wheel->height() * car.scale() / 2};
        car.addChild(placed(tyreSmoke({kDark, kDark, kDark, 1}, {kLight, kLight, kLight, 0}), tread), 10);
    }
}

void BalanceScene::playCrashSound() {
    playEffect("carCrash");
}

void BalanceScene::checkLevelDone(float /*seconds*/) {
    // While the panel is shown the check keeps running without effect, so the turn ends after the
    // panel is closed.
    if (carsLeft != 0 || panelShown) return;
    // The counter stays at 0, so without this the end of the turn would be played again on the
    // next check.
    unschedule(&BalanceScene::checkLevelDone);
    helpAllowed = answerGiven = false;
    turnOver = true;
    // The flag is read and cleared in one go. A wrong answer restarts straight away; a right one
    // goes on to the star rain, and showMenuOnLevelDone follows when that ends.
    if (!std::exchange(answerRight, false)) return restart();

    if (Node* card = child(kJudgedCardTag)) moveToTop(*card);
    rainStars([this] { showMenuOnLevelDone(); });
}

void BalanceScene::moveToTop(Node& card) {
    card.removeChild(1);
    // Undoes the shrinking in playEndAnimation: at a content scale of 1 the card lies at 1 / 1.5,
    // and 1.5 times that is 1 again.
    card.run(scaleTo(kToTopSeconds, 1.5f * card.scale()));
    card.run(moveTo(kToTopSeconds, {width() / 2, height() - card.height() - 10}));
    dismissCardsBut(&card);
}

void BalanceScene::showMenuOnLevelDone() {
    if (isPrizeDue()) {
        quit();
    } else {
        restart();
    }
}

// Applies pause or resume to the same set of nodes, so that what was paused is also resumed. Tags
// without a child are skipped. The level itself comes last; the delay before moveCars runs on it.
void BalanceScene::forPausableNodes(void (Node::*change)()) {
    for (const int tag : kPausedTags) {
        if (Node* node = child(tag)) std::invoke(change, node);
    }
    std::invoke(change, this);
}

void BalanceScene::pauseAllActions() {
    forPausableNodes(&Node::pause);
}

void BalanceScene::resumeAllActions() {
    forPausableNodes(&Node::resume);
}

void BalanceScene::enableTouches() {
    setTouchEnabled(true);
    const Node* menu = child(kBackMenuTag);
    auto* pauseButton = menu ? menu->child<MenuItem>(kPauseButtonTag) : nullptr;
    // The pause button is switched on here only when a wrong answer has been recorded.
    if (pauseButton && (answerTooSmall || answerTooBig)) pauseButton->setEnabled(true);
}

void BalanceScene::setPanelShown(bool shown) {
    if (Node* menu = child(kBackMenuTag)) menu->setVisible(!shown);
    panelShown = shown;
    if (shown) {
        disableTouches();
    } else if (!answerGiven) {
        // After an answer touches stay off even when the panel closes, as the crossing is still
        // running.
        enableTouches();
    }
}

void BalanceScene::leaveForNewTurn() {
    if (isPrizeDue()) {
        quit();
    } else {
        showScreen(BalanceScene::layer());
    }
}

void BalanceScene::replayTurn() {
    if (isPrizeDue()) {
        quit();
    } else if (turnOver && carsLeft == 0) {
        showScreen(BalanceScene::layer());
    } else {
        // carsCount is passed and not carsLeft, which may have been counted down already. With a
        // count and a list given, init draws neither, but it does draw a new picture variant.
        showScreen(BalanceScene::layer(carsCount, turnNumbers));
    }
}

void BalanceScene::showMenu() {
    // Touches go off before the panel slides in, so no card can be grabbed during the slide.
    setPanelShown(true);
    if (Node* panel = child(PauseMenuLayer::kPanelTag))
        panel->run(moveBy(PauseMenuLayer::kSlideSeconds, {0, -panel->height()}));
}

void BalanceScene::playSound() {
    playEffect("rightAnswer");
}

Vec2 BalanceScene::randomPoint() {
    return {randomFraction() * visibleSize().width, randomFraction() * visibleSize().height};
}

}  // namespace nimbero
