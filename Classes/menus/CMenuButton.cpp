/*
 * Builds menu buttons from frames of a shared sheet, each with a click sound. Both factories go
 * through makeButton(), which first fixes the frame names and then runs the initMenuButton() that
 * fits the kind of place. That in turn calls initBaseCl() for pictures and callback. Any step that
 * returns false makes the factory return null.
 */
#include "Classes/menus/CMenuButton.h"

#include "Classes/frame/MusicPlistParser.h"
#include "Classes/frame/Screen.h"

namespace nimbero {
namespace {

struct FramePair {
    const char* normal;
    const char* selected;
};

// Indexed by the value of ButtonEnum, so the rows must keep the order of its names. A value past
// the end makes at() throw.
constexpr std::array<FramePair, 7> kFramesByButton{{
    {"Right_0.png", "Right_1.png"},
    {"Left_0.png", "Left_1.png"},
    {"btnExit.png", "btnExitPressed.png"},
    {"Exit2_0.png", "Exit2_1.png"},
    {"Play_0.png", "Play_1.png"},
    {"Settings_0.png", "Settings_1.png"},
    {"Replay_0.png", "Replay_1.png"},
}};

// `Place` is either a Vec2 or the corner flag, and its type selects the initMenuButton() overload.
// The frame names must be set before that call, because the sprites are made from them.
template <class Place>
Ref<CMenuButton> makeButton(int tag, ButtonEnum picture, const std::string& sound, MenuItem::Callback callback,
                            Place place) {
    auto button = std::make_shared<CMenuButton>();
    button->getFileNames(picture);
    return button->initMenuButton(tag, sound, std::move(callback), place) ? button : nullptr;
}

}  // namespace

CMenuButton::~CMenuButton() {
    logInfo("~CMenuButton()");
}

Ref<CMenuButton> CMenuButton::getNewMenuButton(int tag, ButtonEnum picture, const std::string& soundName,
                                               Callback callback, Vec2 position) {
    return makeButton(tag, picture, soundName, std::move(callback), position);
}

Ref<CMenuButton> CMenuButton::getNewMenuButton(int tag, ButtonEnum picture, const std::string& soundName,
                                               Callback callback, bool rightCorner) {
    return makeButton(tag, picture, soundName, std::move(callback), rightCorner);
}

void CMenuButton::getFileNames(ButtonEnum picture) {
    const FramePair& frames = kFramesByButton.at(static_cast<std::size_t>(picture));
    // A disabled button looks like one at rest.
    normalFrameName = disabledFrameName = frames.normal;
    selectedFrameName = frames.selected;
}

bool CMenuButton::initMenuButton(int tag, const std::string& sound, Callback callback, Vec2 position) {
    buttonTag = tag;
    soundName = sound;
    setPosition(position);
    // A name of 99 characters passes and one of 100 fails, though by then the button is otherwise
    // set up.
    return initBaseCl(std::move(callback)) && soundName.size() <= kLongestSoundName;
}

bool CMenuButton::initMenuButton(int tag, const std::string& sound, Callback callback, bool rightCorner) {
    // The explicit Vec2() picks the other overload and serves as a temporary place. The corner can
    // only be worked out afterwards, since the button has its size only once its pictures are set.
    if (!initMenuButton(tag, sound, std::move(callback), Vec2())) return false;
    setPosition(cornerPosition(size(), rightCorner ? Corner::TopRight : Corner::TopLeft));
    return true;
}

bool CMenuButton::initBaseCl(Callback callback) {
    // The sheet has to be loaded before the frames are looked up by name.
    spriteFrames().addSheet(kButtonSheet);
    if (!callback) return false;

    const auto picture = [](const std::string& frame) { return atContentScale(Sprite::fromFrame(frame)); };
    setPictures(picture(normalFrameName), picture(selectedFrameName), picture(disabledFrameName));
    setCallback(std::move(callback));
    return true;
}

void CMenuButton::activate() {
    // The click comes first, so it does not wait for whatever the callback does.
    playEffectFile(soundName);
    SpriteMenuItem::activate();
}

}  // namespace nimbero
