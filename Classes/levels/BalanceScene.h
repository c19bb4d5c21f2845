#pragma once

#include "Classes/levels/CarsLayer.h"
#include "Classes/levels/DraggableNumItemSprite.h"
#include "Classes/levels/LevelScene.h"

namespace nimbero {

/// Level 3: the number laid on the road must balance the waiting cars. Too small a number sinks the road and the cars
/// tumble; too big a one raises it and they brake; the right one lets them cross.
class BalanceScene : public LevelScene {
public:
    using Card = DraggableNumItemSprite;

    static constexpr int kPausePanelTag = 125;

    /// A count of 0 and an empty list are drawn at random.
    explicit BalanceScene(int cars = 0, std::vector<int> numbers = {});
    ~BalanceScene() override;

    static Ref<BalanceScene> layer();
    static Ref<BalanceScene> layer(int carsCount, std::vector<int> numbers);
    static int getIntRandom(int low, int high) { return randomInt(low, high); }

    bool init();
    void generateNums(int variant);
    void onEntered() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void menuCloseCallback(MenuItem& sender) override;

    void helpingHandTimer(float seconds);
    void showHelp(const Node& card);

    // Judging: the first card that is let go is the answer.
    void numTouchEnded(BaseTouchSprite& sender);
    bool isInAnswerRect(Vec2 point);
    void checkLevelDone(float seconds);
    void showMenuOnLevelDone();

    // The crossing.
    void playEndAnimation();
    void moveRoadDown(Node& node, float amount);
    void moveRoadUp(Node& node, float amount);
    void moveCars();
    void playWheelsAnimation(Node& car);
    void removeShadow(Node& car);
    void jumpAndRotate(Node& car);
    void playSmokeAnimation(Node& car);
    void playCrashSound();
    void decrementCarsCount() { --carsLeft; }
    void moveToTop(Node& card);

    // For a pause panel.
    void pauseAllActions();
    void resumeAllActions();
    void disableTouches() { setTouchEnabled(false); }
    void enableTouches();
    /// While the panel is down, the back button is hidden, touches are off and the turn does not end.
    void setPanelShown(bool shown);
    bool isTurnOver() const { return turnOver; }
    // The panel's ways out. Like the back button, each opens the gift box instead when a prize is due.
    /// Unlike the back button, it asks for no ad.
    void leaveForMenu() { goBack(false); }
    void leaveForNewTurn();
    /// The same turn again, unless it has been played out.
    void replayTurn();
    void showMenu();
    void playSound();
    static Vec2 randomPoint();

private:
    void addScenery();
    void drawNumbers();
    Vec2 answerPoint() const;
    void dismissCardsBut(const Node* kept);
    void recordOutcome(int answer);
    ActionPtr crossingOf(Node& car, const CarItemProperty& property);
    void forPausableNodes(void (Node::*change)());

    bool turnOver = false;
    bool panelShown = false;
    bool answerGiven = false;
    int carsLeft;
    std::vector<int> turnNumbers;
    int carsCount = 0;
    bool answerRight = false;
    bool answerTooSmall = false;
    bool answerTooBig = false;
    std::vector<int> drawnNumbers;
    int answerTag = 0;
    std::vector<Ref<Card>> numberCards;
    bool adOnLeave = false;

    Sprite* tiltingRoad = nullptr;
    Sprite* answerSquare = nullptr;
    CarsLayer* carRow = nullptr;
};

}  // namespace nimbero
