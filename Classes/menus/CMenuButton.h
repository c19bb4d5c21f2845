#pragma once

#include "Classes/frame/Prelude.h"

namespace nimbero {

enum class ButtonEnum { RightArrow, LeftArrow, Exit, SecondExit, Play, Settings, Replay };

/// A button from the shared sheet with a click sound, and with a tag of its own beside the node's.
class CMenuButton : public SpriteMenuItem {
public:
    static constexpr std::size_t kLongestSoundName = 99;

    ~CMenuButton() override;

    // Null without a callback, or for a sound name that is too long.
    static Ref<CMenuButton> getNewMenuButton(int tag, ButtonEnum picture, const std::string& soundName,
                                             Callback callback, Vec2 position);
    static Ref<CMenuButton> getNewMenuButton(int tag, ButtonEnum picture, const std::string& soundName,
                                             Callback callback, bool rightCorner);

    int getMenuButtonTag() const { return buttonTag; }
    void getFileNames(ButtonEnum picture);
    bool initMenuButton(int tag, const std::string& sound, Callback callback, Vec2 position);
    bool initMenuButton(int tag, const std::string& sound, Callback callback, bool rightCorner);
    bool initBaseCl(Callback callback);

    void activate() override;

private:
    int buttonTag = 0;
    std::string soundName;
    std::string normalFrameName;
    std::string selectedFrameName;
    std::string disabledFrameName;
};

}  // namespace nimbero
