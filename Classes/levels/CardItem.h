#pragma once

#include "Classes/levels/NumberColor.h"

namespace nimbero {

/// One of level 2's three cards. Its picture shows as many things as the number it wants.
class CardItem : public Sprite {
public:
    static constexpr int kSlots = 3;

    static Ref<CardItem> layer(int number, int index, NumberColorEnum colour);
    /// The picture of the card that wants `number`.
    static std::string picture(int number) { return format("card_%i.png", number); }
    bool init(int number, int index, NumberColorEnum colour);

    /// Slides the card into its slot, in one and a half times `duration`.
    void moveToPosition(float duration);
    int getValidNum() const { return validNum; }
    /// About the card's centre.
    Rect getCardRect() const { return Rect::around({}, size()); }
    bool holds(Vec2 point) const { return getCardRect().contains(point - position()); }

    static Color getColorForBack(NumberColorEnum colour) { return paleTintOf(colour); }
    static float getScaleFactor(float a, float b) { return a / b; }
    // Five to nine things stand in two columns, the first of which takes the odd one.
    static int getFirstColRowsCount(int n) { return n >= 5 && n <= 9 ? (n + 1) / 2 : n; }
    static int getSecondColRowsCount(int n) { return n >= 5 && n <= 9 ? n / 2 : n; }
    void checkNumItem(Node& /*number*/) {}

private:
    int validNum = 0;
    int slotIndex = 0;
    Vec2 positionToMove;
};

}  // namespace nimbero
