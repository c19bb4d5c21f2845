#pragma once

#include "Classes/levels/NumItemSprite.h"

namespace nimbero {

/// Level 1's three answers, and the judging of the one that the child lets go.
class NumsLayer : public Layer {
public:
    static Ref<NumsLayer> layer(int validNum, int variant);
    static bool containsIntArg(int value, const std::vector<int>& values);
    /// Whether the numeral of `number` in the picture set `variant` can be shown.
    static bool canShow(int number, int variant);

    bool init(int answer, int variant);

    void movingNums();
    void numClickCallback(BaseTouchSprite& sender);
    int getValidNum() const { return validNum; }

private:
    std::vector<int> chooseNumbers(int variant) const;

    std::vector<Ref<NumItemSprite>> numerals;
    int validNum = 0;
    bool answered = false;
};

}  // namespace nimbero
