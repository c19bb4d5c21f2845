/*
 * Builds the settings menu and routes its taps through one callback that branches on the item's
 * tag. Sound and tilt changes are applied and stored at once, and the exit and cup buttons change
 * the screen. Link taps go to the sum dialog instead, with the link's tag as sender id. The dialog
 * answers through `doAction` or `skipAction`, and `doAction` looks the link up again by that tag.
 */
#include "Classes/menus/SettingsLayer.h"

#include "Classes/frame/BuildSettings.h"
#include "Classes/frame/MusicPlistParser.h"
#include "Classes/frame/Screen.h"
#include "Classes/frame/Stored.h"
#include "Classes/menus/MenuMusic.h"
#include "Classes/menus/StartScene.h"
#include "Classes/prizes/LoadScreen.h"

namespace nimbero {
namespace {

constexpr int kExitTag = 1;
constexpr int kSoundTag = 2;
constexpr int kTiltTag = 4;
constexpr int kMenuTag = 5;
constexpr int kCupTag = 11;
constexpr int kCheckTag = 501;
constexpr int kCheckZ = 501;

struct Link {
    int tag;
    const char* picture;
    float column;
    // The columns in the table are 1.5 item widths apart and mirrored around the middle of the
    // screen.
    const char* address;  ///< Null for this game's own store page.
};

constexpr std::array<Link, 4> kLinks{{
    {22, "hd/socialButtons/facebook", -2.25f, build::kFacebookPage},
    {23, "hd/socialButtons/twitter", -0.75f, build::kTwitterPage},
    {24, "hd/socialButtons/vk", 0.75f, build::kVkPage},
    {25, "hd/socialButtons/rating", 2.25f, nullptr},
}};

// Returns null for a tag outside the table, which is how the callback tells links from other items
// and how `doAction` ignores an unknown id.
const Link* linkWithTag(int tag) {
    const auto* link = std::ranges::find(kLinks, tag, &Link::tag);
    return link == kLinks.end() ? nullptr : link;
}

// The picture pair is swapped when the setting is off, so that the item for the current state is
// the first one.
Ref<MenuItem> toggle(bool isOn, const Ref<MenuItem>& on, const Ref<MenuItem>& off, const MenuItem::Callback& callback) {
    return atContentScale(std::make_shared<ToggleMenuItem>(isOn ? on : off, isOn ? off : on, callback));
}

}  // namespace

SettingsLayer::SettingsLayer() : AdEnhancedScene(kFaintTint) {}

Ref<SettingsLayer> SettingsLayer::getSLayer() {
    return initialised(std::make_shared<SettingsLayer>());
}

bool SettingsLayer::init() {
    // The stored values must be read before the toggles are built, since they decide which picture
    // comes first.
    soundOn = stored::soundOn.get();
    tiltOn = stored::accelerometerOn.get();
    addChild(centredPicture("BG_7.png"));
    menu = &addChild(Menu::create({}), 1, kMenuTag);

    const MenuItem::Callback tapped = std::bind_front(&SettingsLayer::settingsMenuCallBack, this);
    const float upperRow = height() / 1.5f;
    const float lowerRow = height() / 3.5f;
    // The inner buttons have empty callbacks; the toggle around them carries the real one.
    addItem(toggle(soundOn, sheetButton("Unmute", {}), sheetButton("Mute", {}), tapped), kSoundTag, 0, upperRow);
    addItem(toggle(tiltOn, fileButton("hd/buttons/Accelerometer_On", {}),
                   fileButton("hd/buttons/Accelerometer_Off", {}), tapped),
            kTiltTag, 2.25f, upperRow);
    for (const Link& link : kLinks) addItem(fileButton(link.picture, tapped), link.tag, link.column, lowerRow);
    menu->addChild(inTopRightCorner(sheetButton("Exit2", tapped)), 0, kExitTag);
    addItem(atContentScale(sheetButton("Cup", tapped)), kCupTag, -2.25f, upperRow);

    check = &CustomMessageBoxLayer::addTo(*this, OwnerKind::Settings, kCheckZ, kCheckTag);
    return true;
}

void SettingsLayer::addItem(const Ref<MenuItem>& item, int tag, float column, float y) {
    // An item 100 wide in column 2.25 on a screen 1000 wide lands at x = 500 + 225 = 725. `menu`
    // must be set before this is called.
    menu->addChild(placed(item, {width() / 2 + column * item->width(), y}), 0, tag);
}

void SettingsLayer::onEntered() {
    // Shown before the base class enters and hidden after it exits, so the two calls mirror each
    // other.
    NativeInterface::showPlusOne();
    AdEnhancedScene::onEntered();
}

void SettingsLayer::onExit() {
    AdEnhancedScene::onExit();
    NativeInterface::hidePlusOne();
}

void SettingsLayer::settingsMenuCallBack(MenuItem& sender) {
    playEffect("menuBtn");
    switch (sender.tag()) {
        case kExitTag: director().replaceScene(StartScene::scene()); break;
        case kSoundTag: toggleSound(); break;
        case kTiltTag:
            tiltOn = !tiltOn;
            stored::accelerometerOn.store(tiltOn);
            break;
        case kCupTag: showScreen(LoadScreen::create(SceneEnum::Garage)); break;
        default:
            if (linkWithTag(sender.tag())) {
                // Link tags are positive, so the check stays the guarded kind and leaves pausing
                // to this screen.
                check->ask(sender.tag());
                pauseOn();
            }
    }
}

void SettingsLayer::toggleSound() {
    soundOn = !soundOn;
    // Takes the value just flipped. The same value goes to both stored settings, and the main menu
    // reads `musicOn` to decide whether to play.
    switchMenuMusic(soundOn);
    stored::soundOn.set(soundOn);
    stored::musicOn.store(soundOn);
}

void SettingsLayer::doAction(int senderId) {
    if (const Link* link = linkWithTag(senderId)) {
        // A null address marks the rating link, which opens the game's own store page. The check
        // is closed afterwards whether or not a link was found.
        if (link->address) {
            NativeInterface::callBrowser(link->address);
        } else {
            NativeInterface::openMoreGameInMarket(NativeInterface::kOwnStorePage);
        }
    }
    skipAction(senderId);
}

void SettingsLayer::skipAction(int /*senderId*/) {
    check->setVisible(false);
    pauseOff();
}

}  // namespace nimbero
