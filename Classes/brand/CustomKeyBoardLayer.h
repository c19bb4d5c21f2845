#pragma once

#include "Classes/frame/Prelude.h"

namespace nimbero {

class BrandKeyEnterLayer;

/// The second character of every key for this game is the game's code, 4.
bool hasGameCode(std::string_view key);

/// The keyboard on which a brand key is typed. It slides up over the key screen and closes by ok, cancel or a tap
/// outside.
class CustomKeyBoardLayer : public ColorLayer {
public:
    explicit CustomKeyBoardLayer(BrandKeyEnterLayer& owner);

    static Ref<CustomKeyBoardLayer> createCustomKeyBoardLayer(BrandKeyEnterLayer& owner);
    bool init();
    void onEnter() override;
    void onExit() override;
    /// The slide has ended: the keys and the outside tap come alive.
    void onInitComplete();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onLeterButtonCallBack(MenuItem& sender);
    void onMenuButtonCallBack(MenuItem& sender);
    /// A refusal also shows its message and resets the display.
    bool enteredKeyIsValid(const std::string& typed);

private:
    void addDisplay(float fontSize);
    void addKeys(const Ref<MenuItem>& backspace);
    Ref<MenuItem> makeKey(char character);
    void close();

    BrandKeyEnterLayer& owner;
    Sprite* panel = nullptr;
    Sprite* display = nullptr;
    Menu* keyMenu = nullptr;
    Label* displayLabel = nullptr;
};

}  // namespace nimbero
