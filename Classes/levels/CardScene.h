#pragma once

#include "Classes/levels/CardItem.h"
#include "Classes/levels/DruggableNumItemSpriteWithCircule.h"
#include "Classes/levels/LevelScene.h"

namespace nimbero {

/// Level 2: put each card's number on it, by dragging it there or by tapping the number and then the card.
class CardScene : public LevelScene {
public:
    using Number = DruggableNumItemSpriteWithCircule;

    CardScene();

    static Ref<Scene> scene();
    static Color getColorForBack(NumberColorEnum colour) { return paleTintOf(colour); }

    bool init();
    void generateCards();
    void generateNums();
    void movingItems();
    void onEntered() override;
    void menuCloseCallback(MenuItem& sender) override;

    void numTouchBegin(BaseTouchSprite& sender);
    void numTouchEnded(BaseTouchSprite& sender);
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    void helpingHandTimer(float seconds);
    /// The hand drags a number onto its card.
    void showHelp(Number& number, const CardItem& card);
    /// The hand then points at the first number that is not yet placed.
    void nextNumHelpingHads();

    /// Starts the star phase once the turn is won and the screen is otherwise at rest.
    void endLevel();

private:
    void deal();
    void dismissHelp();
    void select(Number& number);
    /// The card drawn in front at a point, or null.
    const CardItem* frontCardAt(Vec2 point) const;
    void judgeByFinger(Vec2 finger);
    void judgeByDrop(Number& number);
    void place(Number& number, const CardItem& card);
    void setNumbersEnabled(bool enabled);

    bool helpInProgress = false;
    int helpNum = 0;
    /// The next number let go is judged by where it lies, and until then taps on cards judge nothing.
    bool dragMode = false;
    Number* selectedNum = nullptr;
    std::vector<Ref<CardItem>> cardsArray;
    std::vector<Ref<Number>> numsArray;
    std::vector<Ref<Sprite>> circlesArray;
    std::vector<num_color> numPairs;
    std::vector<num_color> cardPairs;
    int solvedCount = 0;
    int cardsCount = 0;
    int numsCount = 0;
    float backButtonWidth = 0;
};

}  // namespace nimbero
