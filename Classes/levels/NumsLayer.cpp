/*
 * Lays out the answer among its decoys and judges each tap. init() chooses the numbers, hangs a
 * numeral for each above the top edge and keeps it both as a child and in a list, which
 * movingNums() uses to drop the row. Each numeral reports to numClickCallback(), where a wrong one
 * whirls away and the right one ends the turn: it wins a star and has the scene rain stars after a
 * pause. The answered flag lets that happen once.
 */
#include "Classes/levels/NumsLayer.h"

#include "Classes/frame/MusicPlistParser.h"
#include "Classes/frame/Screen.h"
#include "Classes/levels/MainScene.h"
#include "Classes/levels/Motions.h"
#include "Classes/levels/Stars.h"

namespace nimbero {
namespace {

constexpr std::size_t kChoices = 3;
constexpr int kLargestDecoy = 4;
constexpr float kChanceOfAnswerMovingLast = 0.3f;
constexpr float kRowShift = -30;
constexpr float kDropHeight = 150;

std::string numeralPicture(int number, int variant) {
    return format("num%d-%d.png", number, variant);
}

}  // namespace

Ref<NumsLayer> NumsLayer::layer(int validNum, int variant) {
    return initialised(std::make_shared<NumsLayer>(), validNum, variant);
}

bool NumsLayer::containsIntArg(int value, const std::vector<int>& values) {
    return LevelScene::containsIntArg(value, values);
}

bool NumsLayer::canShow(int number, int variant) {
    return nimbero::canShow(numeralPicture(number, variant));
}

bool NumsLayer::init(int answer, int variant) {
    validNum = answer;
    const Size cell = size() * 0.25f;
    const std::vector<int> numbers = chooseNumbers(variant);
    for (int place = 0; place < static_cast<int>(numbers.size()); ++place) {
        const int number = numbers[place];
        const auto numeral = NumItemSprite::spriteWithTexture(numeralPicture(number, variant), number, this,
                                                              BaseTouchSprite::selector(&NumsLayer::numClickCallback),
                                                              BaseTouchSprite::kTouchInt);
        if (!numeral) continue;  // The others can still be played.
        // On a layer 1024 wide a cell is 256, so the places stand at 98, 354 and 610. A numeral
        // that was passed over leaves its place empty.
        const float x = cell.width * (static_cast<float>(place) + 0.5f) + kRowShift;
        numeral->setScale(scaleFor(cell.height, numeral->height()));
        // On a layer 768 high a cell is 192: the numeral waits out of sight at 1014 and later
        // drops to 633.6.
        numeral->setPosition({x, height() + cell.height / 2 + kDropHeight});
        numeral->setPositionToMove({x, height() - 0.7f * cell.height});
        numeral->setCenterPosition(size().centre());
        numerals.push_back(numeral);
        addChild(numeral, place + 1);
    }
    return true;
}

// A decoy that cannot be shown is passed over, so that there are still three to choose from.
std::vector<int> NumsLayer::chooseNumbers(int variant) const {
    std::vector<int> decoys;
    for (int decoy = 1; decoy <= kLargestDecoy; ++decoy) {
        if (decoy != validNum && canShow(decoy, variant)) decoys.push_back(decoy);
    }
    std::vector<int> numbers{validNum};
    // The bound follows the decoys that can be shown. With only one of them the row has two
    // numbers; a fixed three would keep this loop drawing for ever.
    while (numbers.size() < std::min(kChoices, decoys.size() + 1)) {
        const int decoy = randomInt(1, kLargestDecoy);
        if (containsIntArg(decoy, decoys) && !containsIntArg(decoy, numbers)) numbers.push_back(decoy);
    }
    shuffler().shuffle(numbers, 3);
    // About three times in ten the answer changes places with the last number; if it is last
    // already, nothing changes.
    if (randomFraction() <= kChanceOfAnswerMovingLast) std::swap(*std::ranges::find(numbers, validNum), numbers.back());
    return numbers;
}

void NumsLayer::movingNums() {
    for (const Ref<NumItemSprite>& numeral : numerals) numeral->moveToPosition(kDropSeconds);
}

void NumsLayer::numClickCallback(BaseTouchSprite& sender) {
    // This layer sits in a MathLayer, which sits in the scene, hence the two steps up. Under any
    // other parents the tap is ignored.
    auto* level = parent() ? dynamic_cast<MainScene*>(parent()->parent()) : nullptr;
    if (answered || !level) return;
    // A wrong answer ends the help for the turn as well.
    level->hideHelp(HelpingHand::kTag);

    if (sender.tag() != validNum) {
        playEffect("no04");
        return spinAway(sender);
    }

    // Set before the numerals start to leave, so that a tap on one still whirling away cannot win
    // a second star.
    answered = level->adOnLeave = true;
    // The right numeral leaves along with the others.
    for (const Ref<NumItemSprite>& numeral : children<NumItemSprite>()) numeral->removeInvalidNum();
    level->transformAnimation();
    winStar();
    playEffect("ok4");
    const float countingSeconds = static_cast<float>(validNum) + 0.5f;
    // The wait runs on the level, because the numerals are gone after 0.7 s. It grows with the
    // answer: 3 cars give 3.5 s before the stars.
    level->run(sequence(delay(countingSeconds), call([level] { level->quitScene(); })));
}

}  // namespace nimbero
