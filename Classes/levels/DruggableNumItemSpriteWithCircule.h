#pragma once

#include "Classes/levels/DraggableNumber.h"

namespace nimbero {

/// One of level 2's five numbers. Its circle is a separate sprite that stays behind in the row.
class DruggableNumItemSpriteWithCircule : public DraggableNumber {
public:
    using Self = DruggableNumItemSpriteWithCircule;

    ~DruggableNumItemSpriteWithCircule() override;

    // With both selectors the picture must be in the texture cache; with one it is loaded.
    static Ref<Self> sprite(const std::string& file, NumberColorEnum colour, int tag, Node* target, Selector began,
                            Selector ended, int touchInt, int numIndex);
    static Ref<Self> sprite(const std::string& file, NumberColorEnum colour, int tag, Node* target, Selector ended,
                            int touchInt, int numIndex);
    bool init(const std::string& file, NumberColorEnum colour, int tag, Node* receiver, Selector began, Selector ended,
              int integer, int number);
    bool init(const std::string& file, NumberColorEnum colour, int tag, Node* receiver, Selector ended, int integer,
              int number);

    static Color getColorForNumber(NumberColorEnum colour) { return strongTintOf(colour); }
    static Color getColorForBack(NumberColorEnum colour) { return paleTintOf(colour); }

    /// Stops whatever the number is doing and puts it back in the row.
    void returnHome();
    /// Shakes the number about its place in the row, in place of anything else it was doing.
    void wobble();

    /// This is the screen's selected number.
    bool picked = false;

protected:
    void dropOnto(Vec2 place, float duration) override;
};

}  // namespace nimbero
