#pragma once

#include "Classes/levels/BalanceScene.h"
#include "Classes/levels/CardScene.h"
#include "Classes/levels/MainScene.h"
#include "Classes/menus/StartScene.h"
#include "Classes/prizes/NewReceivedPrizeScene.h"
#include "tests/support/Game.h"

namespace nimbero::test {

/// Someone who knows how to play. Whatever this does, it does by looking and touching.
class Player : public Game {
public:
    // The main menu

    CustomMenuItem& menuCard(int order);
    /// Drags the carousel until the card is in sight, and taps it.
    void chooseCard(int order);
    void tapTopRightCorner() { tap(Vec2{visibleSize().width - 60, visibleSize().height - 60}); }

    // The grown-up check

    int askedSum();
    void typeFigures(int number);
    /// Types the answer and waits for the verdict.
    void answerCheck(bool rightly = true);
    void closeCheck();

    // The levels

    int carsInSight();
    NumItemSprite& numeral(bool right);
    CardScene::Number& numberFor(const CardItem& card);
    BalanceScene::Card& numberCard(int value);
    /// Waits for the turn to settle and answers it rightly.
    void winTurn();

    // The prizes

    /// Taps until the box is open.
    void openGiftBox();
    /// Opens the box, and waits for the garage.
    NewReceivedPrizeScene& unwrapGift();
    /// The cars of the page in view, in reading order.
    std::vector<CarModelClass*> carsOnShelves();
    /// Stores prizes one second apart, and gives their body frames.
    std::vector<std::string> storePrizes(int count);
    NewReceivedPrizeScene& visitGarage();

    // The brand-key screen

    void pressKey(const std::string& name);
    /// Opens the keyboard, types the key and confirms it there.
    void typeBrandKey(const std::string& key);
    void sendBrandKey();
};

}  // namespace nimbero::test
