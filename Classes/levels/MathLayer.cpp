/*
 * Deals a question and puts both of its rows on screen. init() settles the number of cars and the
 * picture set first, since the cars and the numerals are built from the same pair, and then starts
 * both rows moving.
 */
#include "Classes/levels/MathLayer.h"

#include "Classes/levels/LevelScene.h"

namespace nimbero {
namespace {

constexpr int kCarsTag = 101;
constexpr int kNumeralsTag = 102;
constexpr int kMostCars = 5;
constexpr int kVariants = 2;

struct Question {
    int cars = 0;
    int variant = 0;
};

// Tries all ten pairs of 1 to 5 cars and two picture sets, loading pictures as it goes; init()
// calls it only when its first draw cannot be shown.
std::vector<Question> questionsWithAnswersThatShow() {
    std::vector<Question> questions;
    for (int cars = 1; cars <= kMostCars; ++cars) {
        for (int variant = 1; variant <= kVariants; ++variant) {
            if (NumsLayer::canShow(cars, variant)) questions.push_back({cars, variant});
        }
    }
    return questions;
}

}  // namespace

Ref<MathLayer> MathLayer::create() {
    return initialised(std::make_shared<MathLayer>());
}

bool MathLayer::init() {
    while (carsCount == 0) carsCount = randomInt(0, kMostCars);
    int variant = drawPictureVariant();
    // A turn whose answer cannot be shown could never be won: it is dealt again from those whose answer can.
    if (!NumsLayer::canShow(carsCount, variant)) {
        std::vector<Question> questions = questionsWithAnswersThatShow();
        // If no answer at all can be shown, the first draw stands and the turn is built all the
        // same.
        if (!questions.empty()) {
            const Question question = randomPick(questions);
            carsCount = question.cars;
            variant = question.variant;
        }
    }

    carRow = &addChild(CarsLayer::layer(carsCount, variant, 0, 0, false), 1, kCarsTag);
    carRow->movingCars();
    numeralRow = &addChild(NumsLayer::layer(carsCount, variant), 2, kNumeralsTag);
    numeralRow->movingNums();
    return true;
}

}  // namespace nimbero
