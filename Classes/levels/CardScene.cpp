/*
 * Runs one round of matching: it deals numbers to cards and decoys, lays both out, slides them in
 * and judges attempts until the cards are solved. A number reports its grab and release through
 * the two selectors given to it, while touches on the scene arrive through the touch overrides.
 * dragMode decides which judge takes an attempt, the one that looks at where the number lies or
 * the one that looks at the finger. Both accept an answer through place(), which counts it and
 * lets the last landing start the stars. The idle demonstration ends in the same release path as a
 * finger.
 */
#include "Classes/levels/CardScene.h"

#include "Classes/frame/MusicPlistParser.h"
#include "Classes/frame/Screen.h"
#include "Classes/levels/Motions.h"
#include "Classes/levels/Stars.h"

namespace nimbero {
namespace {

constexpr int kBackButtonTag = 1;
constexpr int kFirstCardTag = 23;
constexpr int kFirstNumberTag = 47;

// With five numbers and three cards, the numbers start at 10 to 14, each circle one below its
// number, and the cards at 23 to 25. A number therefore has to be raised before it shows on top of
// a card.
constexpr int kFirstNumberZ = 10;
constexpr int kFirstCardZ = 23;
constexpr int kPlacedZ = 100;
constexpr int kStarZ = 101;
constexpr int kBackButtonZ = 1000;

constexpr Vec2 kLandingPointOnCard{153, 407};
constexpr float kLandingSeconds = 0.55f;
constexpr float kPlacedScale = 0.9f;
/// A number dropped above this line was not meant as an answer.
constexpr float kTopOfCards = 485;

constexpr std::size_t kDecoys = 2;

constexpr int kTicksBeforeHelp = 17;

std::string numberPicture(int value) {
    return format("numb_%i.png", value);
}

// The z order doubles as the record of a placed number, so no unplaced number may be given this
// value.
bool isPlaced(const Node& number) {
    return number.z() == kPlacedZ;
}

/// A drag as a finger makes it: a little too far, and back.
ActionPtr demonstrationDrag(Vec2 target) {
    // For a target of {160, 200} the drag runs to {170, 190} and then settles back, in 0.8 seconds
    // altogether.
    return sequence(moveTo(0.7f, target + Vec2{10, -10}), moveTo(0.1f, target));
}

/// Moves a node by every step that a carrier takes, for as long as the carrier is moving. Moves add up, so a node
/// that flies to a point of the carrier meanwhile reaches that point wherever the carrier has gone.
class RideAlong final : public Action {
public:
    // The carrier is held weakly, so the ride does not keep it alive. Only steps taken after this
    // moment are passed on.
    explicit RideAlong(const Node& carrier) : carrier_(carrier.weak_from_this()), last_(carrier.position()) {}

    std::optional<float> advance(Playback& playback, float seconds) override {
        const auto carrier = carrier_.lock();
        if (!carrier) return seconds;
        // The step is passed on before the carrier is asked whether it still moves; otherwise its
        // last step would be lost.
        playback.node.setPosition(playback.node.position() + (carrier->position() - last_));
        last_ = carrier->position();
        if (carrier->hasActions()) return std::nullopt;
        return seconds;
    }

private:
    std::weak_ptr<const Node> carrier_;
    Vec2 last_;
};

}  // namespace

CardScene::CardScene() : LevelScene(2, kStarZ) {}

Ref<Scene> CardScene::scene() {
    return Scene::holding(initialised(std::make_shared<CardScene>()));
}

bool CardScene::init() {
    addChild(centredPicture("card_BG.jpg"));
    backButtonWidth = addBackButton(kBackButtonTag, kBackButtonZ).width();
    // The order matters: the deal fills the pairs that both generators read, the button width
    // above spaces the numbers, and the slides need the finished arrays.
    deal();
    generateCards();
    generateNums();
    movingItems();
    drawHelpingHads();
    schedule(&CardScene::helpingHandTimer, HelpingHand::kTickSeconds);
    setTouchEnabled(true);
    return true;
}

// Five different numbers, of which three belong to the cards and two are decoys. A number whose picture cannot be
// shown is passed over, and so is a card whose picture cannot: its number may still be a decoy.
void CardScene::deal() {
    // Numbers and colours are shuffled apart and paired by index, so neither a number nor a colour
    // is dealt twice.
    std::array colours{1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::array numbers = colours;
    shuffler().shuffle(colours);
    shuffler().shuffle(numbers, 4);
    std::vector<num_color> decoys;
    // With every picture at hand, the first three numbers go to the cards, the next two become
    // decoys, and the loop stops after five of the nine.
    for (std::size_t i = 0; i < numbers.size() && (cardPairs.size() < CardItem::kSlots || decoys.size() < kDecoys);
         ++i) {
        const num_color pair{numbers[i], static_cast<NumberColorEnum>(colours[i])};
        if (!canShow(numberPicture(pair.num))) continue;
        if (cardPairs.size() < CardItem::kSlots && canShow(CardItem::picture(pair.num))) {
            cardPairs.push_back(pair);
        } else if (decoys.size() < kDecoys) {
            decoys.push_back(pair);
        }
    }
    numPairs = cardPairs;
    numPairs.insert(numPairs.end(), decoys.begin(), decoys.end());
    // Without this shuffle the decoys would stand together at the end of the row. cardPairs keeps
    // its own order, which fills the slots.
    shuffler().shuffle(numPairs);
}

void CardScene::generateCards() {
    cardsCount = static_cast<int>(cardPairs.size());
    for (int slot = 0; slot < cardsCount; ++slot) {
        const Ref<CardItem> card = CardItem::layer(cardPairs[slot].num, slot, cardPairs[slot].color);
        if (!card) continue;
        addChild(card, kFirstCardZ + slot, kFirstCardTag + slot);
        cardsArray.push_back(card);
    }
}

void CardScene::generateNums() {
    numsCount = static_cast<int>(numPairs.size());
    // One and a half button widths stay free at the right end. With a width of 960, a button of 60
    // and five numbers, a slot is 174 wide and the centres run from 87 to 783.
    const float slotWidth = (width() - 1.5f * backButtonWidth) / static_cast<float>(numsCount);
    for (int slot = 0; slot < numsCount; ++slot) {
        const auto [value, colour] = numPairs[slot];
        const Ref<Number> number = Number::sprite(
            numberPicture(value), colour, kFirstNumberTag + slot, this, Number::selector(&CardScene::numTouchBegin),
            Number::selector(&CardScene::numTouchEnded), Number::kTouchInt, value);
        if (!number) continue;
        number->hangAbove({(static_cast<float>(slot) + 0.5f) * slotWidth, height() - number->height()});
        addChild(number, kFirstNumberZ + slot);
        numsArray.push_back(number);

        const Ref<Sprite> circle = placed(Sprite::fromFile(format("circule_%i.png", value)), number->position());
        circle->setScale(height() / 5 / number->height());
        addChild(circle, number->z() - 1);
        // The circle is stored in the same pass as its number, so one index finds both in
        // movingItems().
        circlesArray.push_back(circle);
    }
}

void CardScene::movingItems() {
    for (const Ref<CardItem>& card : cardsArray) card->moveToPosition(kDropSeconds);
    for (std::size_t i = 0; i < numsArray.size(); ++i) {
        const Vec2 home = numsArray[i]->getPositionToMove();
        numsArray[i]->run(dropIn(kDropSeconds, home));
        circlesArray[i]->run(sequence(dropIn(kDropSeconds, home), delay(kRestAfterDropSeconds)));
    }
}

void CardScene::onEntered() {
    NativeInterface::sendAnalytics("Nimbero. Level 2 Sart");
    LevelScene::onEntered();
}

void CardScene::menuCloseCallback(MenuItem& sender) {
    playEffect("menuBtn");
    // The disabled item cannot be pressed a second time while the scene is being left.
    sender.setEnabled(false);
    goBack(solvedCount >= cardsCount);
}

void CardScene::numTouchBegin(BaseTouchSprite& sender) {
    if (starsFalling) return;
    dismissHelp();

    auto& number = dynamic_cast<Number&>(sender);
    // During the demonstration another number must not take over the selection.
    if (helpInProgress && selectedNum && selectedNum != &number) return;
    select(number);
    number.stopActions();
}

// Reached by a finger's release and also from showHelp(), when the demonstrated drag ends. Until
// then the release of a different number is ignored.
void CardScene::numTouchEnded(BaseTouchSprite& sender) {
    auto& number = dynamic_cast<Number&>(sender);
    if (helpInProgress && number.getNumIndex() != helpNum) return;
    helpInProgress = false;
    if (starsFalling) return;

    // Reading and clearing dragMode in one step makes the mode last for one release only.
    if (std::exchange(dragMode, false)) return judgeByDrop(number);
    judgeByFinger(number.getTouchInfo().first.location);
    // place() clears picked, so a number that was just accepted does not wobble.
    if (number.picked) number.wobble();
}

bool CardScene::onTouchBegan(const Touch& touch) {
    blustStar(touch);
    dismissHelp();
    return true;
}

void CardScene::onTouchMoved(const Touch& touch) {
    if (starsFalling) return blustStar(touch);
    if (dragMode) return;
    // Only the move that starts a drag gets this far, because dragMode then stays set until a
    // number is let go.
    if (selectedNum) selectedNum->returnHome();
    dragMode = true;
}

void CardScene::onTouchEnded(const Touch& touch) {
    if (!starsFalling && !dragMode) judgeByFinger(touch.location);
}

// Keeps at most one number picked: the former one goes home before the new one takes its place.
// Selecting the same number again does not move it.
void CardScene::select(Number& number) {
    if (selectedNum && selectedNum != &number) {
        selectedNum->returnHome();
        selectedNum->picked = false;
    }
    selectedNum = &number;
    number.picked = true;
}

// Cards overlap as they slide in, and on a narrow screen also at rest: the child sees, and means, the front one.
const CardItem* CardScene::frontCardAt(Vec2 point) const {
    const std::vector<Ref<CardItem>> backToFront = children<CardItem>();
    const auto front = std::ranges::find_if(backToFront.rbegin(), backToFront.rend(),
                                            [&](const Ref<CardItem>& card) { return card->holds(point); });
    // The plain pointer stays good after the local list is gone, since the scene still holds the
    // card.
    return front == backToFront.rend() ? nullptr : front->get();
}

void CardScene::judgeByFinger(Vec2 finger) {
    if (!selectedNum) return;
    if (const CardItem* card = frontCardAt(finger)) {
        if (card->getValidNum() == selectedNum->getNumIndex()) return place(*selectedNum, *card);
        playEffect("wrongAnswer");
    }
    // Reached after a wrong card and also when the finger met no card. A number that is away from
    // its home position is left as it is.
    if (selectedNum->position() == selectedNum->getDefaultPosition()) selectedNum->wobble();
}

void CardScene::judgeByDrop(Number& number) {
    const CardItem* card = frontCardAt(number.position());
    if (card && card->getValidNum() == number.getNumIndex()) {
        place(number, *card);
        // showHelp() switched the numbers off for its drag, and they come back here. helpNum is 0
        // before that and dealt numbers run from 1 to 9, so an ordinary turn without help does not
        // match.
        if (number.getNumIndex() == helpNum) setNumbersEnabled(true);
        return;
    }
    select(number);
    number.wobble();
    // A release at y 500 wobbles in silence, while one at y 300 also plays the wrong answer sound.
    const bool droppedInTheRow = number.getLastTouchPoint().y >= kTopOfCards;
    if (!droppedInTheRow) playEffect("wrongAnswer");
}

void CardScene::place(Number& number, const CardItem& card) {
    helpAllowed = false;
    playEffect("rightAnswer");
    number.setTouchEnabled(false);
    number.picked = false;
    // This marks the number as placed, so it has to come before setNumbersEnabled(), which reads
    // the mark.
    number.setZ(kPlacedZ);
    selectedNum = nullptr;

    if (++solvedCount == cardsCount) {
        setNumbersEnabled(false);
        winStar();
    }
    number.stopActions();
    // The steps run one after the other, so endLevel() is called 1.1 seconds after the number sets
    // off.
    number.run(sequence(moveTo(kLandingSeconds, card.toWorld(kLandingPointOnCard)),
                        scaleTo(kLandingSeconds, kPlacedScale), call([this] { endLevel(); })));
    // A card that is still sliding in takes its number along.
    number.run(std::make_unique<RideAlong>(card));
}

void CardScene::setNumbersEnabled(bool enabled) {
    // A placed number stays out of play even when the others are switched on again.
    for (const Ref<Number>& number : numsArray) number->enabled = enabled && !isPlaced(*number);
}

void CardScene::endLevel() {
    // Each landing comes here, and those before the last card is solved stop at this test.
    if (solvedCount != cardsCount || hasActions()) return;
    hideHelp(HelpingHand::kTag);
    unschedule(&CardScene::helpingHandTimer);
    rainStars();
}

// Any touch calls off the demonstration to come, and sends away a hand that is only pointing.
void CardScene::dismissHelp() {
    if (!helpAllowed && hand->isVisible() && !helpInProgress) hand->hide();
    helpAllowed = false;
}

void CardScene::helpingHandTimer(float /*seconds*/) {
    if (!helpAllowed) return unschedule(&CardScene::helpingHandTimer);
    // A tick is not counted while the hand is visible, because the first test then ends the line.
    // The seventeenth counted tick starts the help.
    if (hand->isVisible() || ++idleTicks != kTicksBeforeHelp) return;

    helpAllowed = false;
    if (cardsArray.empty()) return;
    const CardItem& card = *cardsArray.back();
    // The dealt numbers differ, so at most one sprite matches the card.
    for (const Ref<Number>& number : numsArray) {
        if (number->getNumIndex() == card.getValidNum()) showHelp(*number, card);
    }
}

void CardScene::showHelp(Number& number, const CardItem& card) {
    playEffect("helpHand");
    setNumbersEnabled(false);
    // Above the card at z 25 the number gets 26, and the hand below gets 126.
    number.setZ(card.z() + 1);
    number.setLastTouchPoint(card.position());
    select(number);
    // dragMode sends the coming release to judgeByDrop(), and helpInProgress keeps other numbers
    // from interfering until then.
    dragMode = helpInProgress = true;
    helpNum = number.getNumIndex();

    hand->showAt(number.position(), number.z() + 100);
    hand->run(demonstrationDrag(card.position()));
    number.run(sequence(demonstrationDrag(card.position()), call([this, &number] { numTouchEnded(number); }),
                        call([this] { nextNumHelpingHads(); })));
}

void CardScene::nextNumHelpingHads() {
    // The search follows the row, so the hand may point at a decoy. If none is left, it is not
    // moved.
    const auto next = std::ranges::find_if(numsArray, [](const auto& number) { return !isPlaced(*number); });
    if (next != numsArray.end()) hand->bobAt((*next)->position(), HelpingHand::kSwing, kPlacedZ);
}

}  // namespace nimbero
