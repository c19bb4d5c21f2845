/*
 * Shows a strip that advertises one randomly drawn target, either this game's rating page or
 * another game. init() builds it beyond the right edge, and swipeLeft() brings it in. A tap
 * freezes the host screen and puts the question in `check`; doAction() or skipAction() then thaws
 * the screen, and only doAction() opens a store page. The target travels as the menu item's tag
 * and comes back as the sender id.
 */
#include "Classes/menus/Banner.h"

#include "Classes/frame/Screen.h"
#include "Classes/menus/OtherGames.h"

namespace nimbero {
namespace {

constexpr int kMenuTag = 111;
constexpr int kStripTag = 222;
constexpr float kStripY = 106;
constexpr float kPlayX = 24;
constexpr float kIconX = 139;
constexpr float kSlideSeconds = 1;

/// The sender id that rates this game; the others are the numbers of the other games.
constexpr int kRating = 0;
// A draw of 1 picks the rating, 2 picks game 3, 3 picks game 1, and both 4 and 5 pick game 2,
// which therefore has two chances in five.
constexpr std::array kSenderByDraw{kRating, 3, 1, 2, 2};

}  // namespace

Ref<Banner> Banner::BannerCreator() {
    return initialised(std::make_shared<Banner>());
}

int Banner::getIntRandom(int lo, int hi) {
    std::srand(static_cast<unsigned>((platform().clock.since1970() % std::chrono::seconds(1)).count()));
    return randomInt(lo, hi);
}

bool Banner::init() {
    strip = &addChild(Sprite::fromFile("hd/moreGames/substrate.png"), 2, kStripTag);
    strip->setPosition({width() + strip->width(), kStripY});

    const int sender = kSenderByDraw.at(getIntRandom(1, kSenderByDraw.size()) - 1);
    const std::string picture =
        sender == kRating ? "hd/moreGames/rating.png" : format("hd/moreGames/game%d_icon.png", sender);
    const MenuItem::Callback tapped = std::bind_front(&Banner::menuCallback, this);
    const float y = strip->height() / 2;
    const auto play = placed(fileButton("hd/moreGames/Play_Orange", tapped), {kPlayX, y});
    const auto icon = placed(SpriteMenuItem::fromFiles(picture, picture, tapped), {kIconX, y});
    // Button and icon carry the same tag, so a tap on either leads to the same target.
    menu = &strip->addChild(Menu::create({tagged(play, sender), tagged(icon, sender)}), 1, kMenuTag);

    check = &CustomMessageBoxLayer::addTo(*this, OwnerKind::MoreGamesStrip);
    return true;
}

void Banner::swipeLeft() {
    // With a screen 1000 wide and a strip 200 wide, the strip travels from x = 1200 to 900.
    strip->run(moveTo(kSlideSeconds, {width() - strip->width() / 2, strip->position().y}));
}

void Banner::menuCallback(MenuItem& sender) {
    // A tag that stands for neither the rating nor a known game is dropped before anything is
    // paused.
    if (sender.tag() < kRating || sender.tag() > kOtherGameCount) return;
    pauseOn();
    check->ask(sender.tag());
}

// Applies pause or resume to the parent and its direct children, this banner among them. Without a
// parent it does nothing.
void Banner::forHostAndItsChildren(void (Node::*change)()) {
    Node* host = parent();
    if (!host) return;
    std::invoke(change, host);
    for (const Ref<Node>& node : host->children()) std::invoke(change, node);
}

void Banner::pauseOn() {
    forHostAndItsChildren(&Node::pause);
    // With the menu off, a second tap cannot ask again while the question is open.
    menu->setEnabled(false);
}

void Banner::pauseOff() {
    forHostAndItsChildren(&Node::resume);
    menu->setEnabled(true);
    check->setVisible(false);
}

void Banner::doAction(int senderId) {
    pauseOff();
    if (senderId == kRating) {
        NativeInterface::openMoreGameInMarket(NativeInterface::kOwnStorePage);
    } else {
        openStorePageOfGame(senderId);
    }
}

void Banner::skipAction(int /*senderId*/) {
    pauseOff();
}

}  // namespace nimbero
