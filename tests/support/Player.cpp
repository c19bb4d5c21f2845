/*
 * Plays the game for the tests: it looks up nodes on the current screen, reads the answer from
 * them, and taps or drags at their places. first() and isInSight() serve most of the lookups, and
 * the touches and waits come from Game. A method expects its screen to be showing already, so a
 * test calls them in the order a player would meet them. Storing prizes is the exception, as it
 * moves the clock and calls the prize store directly.
 */
#include "tests/support/Player.h"

#include "Classes/brand/BrandKeyEnterLayer.h"
#include "Classes/brand/CustomKeyBoardLayer.h"
#include "Classes/prizes/PrizeLayer.h"

namespace nimbero::test {
namespace {

// The first match in the order given, or an exception, so callers need not check for a missing
// node.
template <class T, class Test>
T& first(const std::vector<T*>& nodes, Test test) {
    const auto found = std::ranges::find_if(nodes, [&](T* node) { return test(*node); });
    if (found == nodes.end()) throw std::runtime_error(std::string("found no fitting ") + typeid(T).name());
    return **found;
}

// The centre decides, so a node partly over the edge can still count.
bool isInSight(const Node& node) {
    return Rect{{}, visibleSize()}.contains(Game::centreOf(node));
}

}  // namespace

CustomMenuItem& Player::menuCard(int order) {
    return at<CustomMenuItem>(screen<CustomMenu>(), {order});
}

void Player::chooseCard(int order) {
    // The card is looked up and checked again after each swipe. Twenty swipes are the limit, so a
    // card that never appears cannot hold the test up forever.
    for (int swipes = 0; !isInSight(menuCard(order)) && swipes < 20; ++swipes) {
        drag({700, 95}, {400, 95}, 60);
        wait(0.2f);
    }
    tap(menuCard(order));
}

int Player::askedSum() {
    const auto isQuestion = [](const Label& label) { return label.text().ends_with("= "); };
    const std::string& question = first(all<Label>(screen<CustomMessageBoxLayer>()), isQuestion).text();
    // For "3+4= " the calls get the whole text and "4= ", so this relies on parseInt stopping at
    // the first character after the number.
    return parseInt(question) + parseInt(question.substr(question.find('+') + 1));
}

void Player::typeFigures(int number) {
    // Figure keys are tagged from 800 on, so 12 taps 801 and then 802.
    for (const char figure : std::to_string(number)) tap(at(screen<CustomMessageBoxLayer>(), {2, 800 + figure - '0'}));
}

void Player::answerCheck(bool rightly) {
    // 99 serves as the wrong answer, which holds as long as no question adds up to it.
    typeFigures(rightly ? askedSum() : 99);
    wait(0.3f);
}

void Player::closeCheck() {
    tap(at(screen<CustomMessageBoxLayer>(), {2, 4}));
}

int Player::carsInSight() {
    return static_cast<int>(
        std::ranges::count_if(screen<CarsLayer>().children(), [](auto& car) { return isInSight(*car); }));
}

NumItemSprite& Player::numeral(bool right) {
    // A numeral's tag is the number it stands for. With `right` false, this gives the first that
    // differs from the count of cars.
    return first(all<NumItemSprite>(), [&](const Node& node) { return (node.tag() == carsInSight()) == right; });
}

CardScene::Number& Player::numberFor(const CardItem& card) {
    return first(all<CardScene::Number>(),
                 [&](const auto& number) { return number.getNumIndex() == card.getValidNum(); });
}

BalanceScene::Card& Player::numberCard(int value) {
    return first(all<BalanceScene::Card>(), [&](const auto& card) { return card.getNumIndex() == value; });
}

void Player::winTurn() {
    wait(1.7f);
    if (isShowing<MainScene>()) return tap(numeral(true));
    if (isShowing<BalanceScene>()) return tap(numberCard(carsInSight()));
    // The list of cards is taken once, before the first drag, so the cards must outlive the whole
    // loop.
    for (const CardItem* card : all<CardItem>()) drag(centreOf(numberFor(*card)), centreOf(*card));
}

void Player::openGiftBox() {
    waitFor<PrizeLayer>();
    for (int taps = 0; taps < 9; ++taps) {
        wait(0.85f);
        tap(visibleSize().centre());
    }
}

NewReceivedPrizeScene& Player::unwrapGift() {
    openGiftBox();
    return waitFor<NewReceivedPrizeScene>();
}

std::vector<CarModelClass*> Player::carsOnShelves() {
    std::vector<CarModelClass*> cars = shown<CarModelClass>();
    std::erase_if(cars, [](const Node* car) { return !isInSight(*car); });
    // Higher shelves come first because y is negated. Rounding puts cars at 200.1 and 199.9 on one
    // shelf, where x then orders them.
    std::ranges::sort(cars, {},
                      [](const Node* car) { return std::pair(-std::round(centreOf(*car).y), centreOf(*car).x); });
    return cars;
}

std::vector<std::string> Player::storePrizes(int count) {
    std::vector<std::string> bodies;
    for (int prize = 0; prize < count; ++prize) {
        // Moved on before each prize, so no two are won at the same time.
        clock.now += std::chrono::seconds(1);
        bodies.push_back(PrizeStore::winPrize().value().prizeRecord.text("body"));
    }
    return bodies;
}

NewReceivedPrizeScene& Player::visitGarage() {
    tap(*screen<StartScene>().child(15)->children().at(0));
    return waitFor<NewReceivedPrizeScene>();
}

void Player::pressKey(const std::string& name) {
    tap(first(all<MenuItem>(screen<CustomKeyBoardLayer>()), [&](const MenuItem& key) { return key.name() == name; }));
}

void Player::typeBrandKey(const std::string& key) {
    tap(at(screen<ScrollView>().content(), {14, 16}));
    wait(1);
    // Each character becomes a one-letter key name; one without a key on the keyboard makes
    // first() throw.
    for (const char character : key) pressKey({character});
    pressKey("ok");
}

void Player::sendBrandKey() {
    drag({100, 100}, {100, 500});
    wait(1);
    press(centreOf(*at(screen<ScrollView>().content(), {15}).children().at(0)));
    lift();
}

}  // namespace nimbero::test
