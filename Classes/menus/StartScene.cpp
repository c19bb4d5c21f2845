/*
 * Runs the main menu: it builds the card carousel from a plist, adds the settings button and prize
 * boxes, and sends each tap to its screen. `init` builds everything and leaves the input frozen
 * until `onEntered` frees it. Card taps arrive in `menuCallback`, which chooses by order number. A
 * more-games card carrying an advertisement's address first goes through the sum dialog, whose
 * outcome returns through `doAction` or `skipAction`. The advertisement methods share `adList`,
 * `adPicturePath` and `adAddress`, and a timer moves them to another entry.
 */
#include "Classes/menus/StartScene.h"

#include "Classes/brand/BrandDetailsLayer.h"
#include "Classes/content/BrandContent.h"
#include "Classes/content/BrandSpriteController.h"
#include "Classes/content/NetConnector.h"
#include "Classes/content/UpdateBrandVersionDialog.h"
#include "Classes/frame/LogoLoadScreen.h"
#include "Classes/frame/MusicPlistParser.h"
#include "Classes/frame/Preload.h"
#include "Classes/frame/Screen.h"
#include "Classes/frame/Stored.h"
#include "Classes/levels/LevelScene.h"
#include "Classes/levels/Stars.h"
#include "Classes/menus/MenuMusic.h"
#include "Classes/menus/MoreGamesScene.h"
#include "Classes/menus/SettingsLayer.h"
#include "Classes/prizes/LoadScreen.h"

namespace nimbero {
namespace {

constexpr int kSettingsButtonTag = 6;
constexpr int kBoxMenuTag = 15;
constexpr int kSettingsMenuTag = 99;
constexpr int kCarouselTag = 100;
constexpr int kCheckTag = 500;
constexpr int kBrandOverlayTag = 1250;
constexpr int kOverlayZ = 100;

// The cards' order numbers; the levels' own numbers lie between these two.
constexpr int kBrandCard = 0;
constexpr int kMoreGamesCardOrder = 4;

constexpr float kBrandCardHeight = 454;
constexpr float kBoxRowY = 40;
/// An advertisement may overhang the screen by this much before it is shrunk.
constexpr float kAdOverhang = 100;

// Height is tested before width. On a screen 640 high, a picture 900 high gets 640 / (900 - 100) =
// 0.8 and is drawn 720 high, so it still overhangs by 80. A picture within both limits gets the
// usual content scale.
float adScale(Size picture) {
    const Size screen = visibleSize();
    if (picture.height - kAdOverhang > screen.height) return screen.height / (picture.height - kAdOverhang);
    if (picture.width - kAdOverhang > screen.width) return screen.width / (picture.width - kAdOverhang);
    return director().contentScale();
}

}  // namespace

Ref<Scene> StartScene::scene() {
    return Scene::holding(create());
}

Ref<StartScene> StartScene::create() {
    return initialised(std::make_shared<StartScene>());
}

bool StartScene::init() {
    addChild(centredPicture(backgroundNames[1]));
    const auto settings = sheetButton("Settings", std::bind_front(&StartScene::menuCloseCallback, this));
    settingsMenu =
        &addChild(Menu::create({tagged(inTopRightCorner(settings), kSettingsButtonTag)}), 2, kSettingsMenuTag);
    buildMenu();
    drawBoxes();
    switchMenuMusic(stored::musicOn.get());
    check = &CustomMessageBoxLayer::addTo(*this, OwnerKind::MainMenu, CustomMessageBoxLayer::kZ, kCheckTag);
    // Needs `settingsMenu` and the carousel, so it must stay after `buildMenu`. Input remains
    // frozen until `onEntered`.
    pauseOn();
    return true;
}

void StartScene::onEntered() {
    // Must come before `checkUpdate`, which may freeze the menus again for its dialog; the other
    // order would free them behind it.
    pauseOff();
    checkUpdate();
    AdEnhancedScene::onEntered();
    NativeInterface::sendAnalytics("Nimbero. Main menu");
}

void StartScene::buildMenu() {
    CustomMenu::Items cards;
    for (const auto& [order, entry] : files().readDictionary("MenuItems.plist")) {
        if (auto card = makeListedCard(order, entry.dictionary().text("path"))) cards.push_back(std::move(card));
    }
    // Sorts by number, because as text "10" would come before "2". Equal numbers keep the order in
    // which they were read.
    std::ranges::stable_sort(cards, {}, [](const auto& card) { return card->getCustomOrder(); });
    // Inserted after the sort, so the brand card comes first whatever numbers the plist holds. A
    // null card is left out.
    if (auto card = makeBrandCard()) cards.insert(cards.begin(), std::move(card));
    carouselLayer = &addChild(MenuContentLayer::layer(std::move(cards)), 1, kCarouselTag);
}

Ref<CustomMenuItem> StartScene::makeCard(const Ref<Sprite>& picture) {
    return CustomMenuItem::getNewItem(picture, picture, std::bind_front(&StartScene::menuCallback, this), width());
}

Ref<CustomMenuItem> StartScene::makeBrandCard() {
    if (!BrandContent::exists()) return nullptr;
    const Ref<Sprite> picture = BrandSpriteController::getBrandFileName("", SpriteTypeEnum::ChildPhoto);
    if (!picture) return nullptr;

    Ref<CustomMenuItem> card = makeCard(picture);
    // Scales to a fixed height: a photo 908 high gets 0.5.
    card->setScale(kBrandCardHeight / card->height());
    card->setCustomOrder(kBrandCard);
    return card;
}

Ref<CustomMenuItem> StartScene::makeListedCard(const std::string& order, const std::string& picture) {
    // Only plain digits pass: "12" does, while "", "-1" and "1a" do not. The picture is tried only
    // for a numbered entry, and either failure drops this one card and keeps the rest of the menu.
    const bool numbered = !order.empty() && order.find_first_not_of("0123456789") == std::string::npos;
    const Ref<Sprite> sprite = numbered ? Sprite::tryFile(picture) : nullptr;
    if (!sprite) {
        logError("MenuItems.plist: left out the entry \"" + order + "\"");
        return nullptr;
    }
    Ref<CustomMenuItem> card = makeCard(sprite);
    card->setCustomOrder(parseInt(order));
    return card;
}

void StartScene::drawBoxes() {
    Menu& row = addChild(Menu::create({}), 15, kBoxMenuTag);
    float rowWidth = 0;
    // With few or no stars won, the row still gets `kStarsPerPrize` boxes; more stars make it
    // longer.
    for (int box = 1; box <= std::max(wonStars(), kStarsPerPrize); ++box) {
        const Ref<Sprite> picture = atContentScale(Sprite::fromFile(prizeBoxPicture(box)));
        MenuItem& item =
            row.addChild(SpriteMenuItem::create(picture, picture, std::bind_front(&StartScene::boxCallback, this)));
        item.setPosition({rowWidth + item.width() / 2, kBoxRowY});
        rowWidth += item.width() * director().contentScale();
    }
    // The row was laid out from x = 0 because its width was not known until the end. A row 300
    // wide on a screen 1000 wide is now moved right by 350.
    for (const Ref<Node>& item : row.children()) {
        item->setPosition(item->position() + Vec2{(width() - rowWidth) / 2, 0});
    }
}

void StartScene::menuCallback(MenuItem& item) {
    const int order = item.tag();
    playEffect("menuBtn");
    logInfo(format("----------->>> CustomMenuItem pressed %i", order));

    const auto* card = dynamic_cast<CustomMenuItem*>(&item);
    if (order == kBrandCard) {
        addChild(BrandDetailsLayer::getSLayer(*this, SceneName::MainMenu), kOverlayZ, kBrandOverlayTag);
    } else if (order >= 1 && order <= kLevelCount) {
        NativeInterface::sendAnalytics(format("Nimbero. Level %d", order));
        stored::focusItemIndex.store(order);
        leaveFor(sceneOfLevel(order));
    } else if (order == kMoreGamesCardOrder && card && card->userObject) {
        pauseOn();
        // Zero keeps the check in its guarded kind. The id is not needed, as this scene's
        // overrides ignore it.
        check->ask(0);
    } else if (order == kMoreGamesCardOrder) {
        NativeInterface::sendAnalytics("Nimbero. More Games");
        leaveFor(Scene::holding(MoreGamesScene::moreGamesSceneLayer()));
    }
}

void StartScene::menuCloseCallback(MenuItem& sender) {
    playEffect("menuBtn");
    if (sender.tag() == kSettingsButtonTag) leaveFor(Scene::holding(SettingsLayer::getSLayer()));
}

void StartScene::leaveFor(const Ref<Scene>& next) {
    // Disabled before the scene is replaced, so that another tap on a card cannot start a second
    // change.
    carouselLayer->carousel().setEnabled(false);
    director().replaceScene(next);
}

void StartScene::boxCallback(MenuItem& /*sender*/) {
    showScreen(LoadScreen::create(SceneEnum::Garage));
}

void StartScene::checkUpdate() {
    // Without a recorded failure nothing is paused, so the menus stay as `onEntered` left them.
    if (!stored::updateFailed.get()) return;
    pauseOn();
    addChild(UpdateBrandVersionDialog::create(*this), kOverlayZ);
}

void StartScene::pauseOn() {
    settingsMenu->setEnabled(false);
    carouselLayer->pauseOn();
}

void StartScene::pauseOff() {
    settingsMenu->setEnabled(true);
    carouselLayer->pauseOff();
}

void StartScene::doAction() {
    // Frees the menus and hides the check before the browser is called. An empty address opens
    // nothing.
    skipAction();
    if (!adAddress.empty()) NativeInterface::callBrowser(adAddress);
}

void StartScene::skipAction() {
    pauseOff();
    check->setVisible(false);
}

void StartScene::restartApp() {
    showScreen(LogoLoadScreen::create());
}

void StartScene::resetScene() const {
    director().replaceScene(scene());
}

void StartScene::onEquationSolved() {
    logInfo("bump");
}

bool StartScene::outOfDate(const Dictionary& entry) {
    const std::int64_t now = secondsSince1970();
    // The start counts and the end does not: with 100 to 200, an entry is current at 100 and out
    // of date at 200. An entry without its picture file is also left out.
    return now < parseInt64(entry.text("from")) || now >= parseInt64(entry.text("to")) ||
           !files().exists(entry.text("pngPath"));
}

Ref<CustomMenuItem> StartScene::getCustomAdMenuItem() {
    // A repeated call starts afresh instead of adding the same entries again.
    adList.clear();
    const std::string listPath = files().writablePath(NetConnector::kCustomAdList);
    if (stored::showLoadedCustomAd.get() && files().exists(listPath)) {
        for (const auto& [index, entry] : files().readDictionary(listPath)) {
            if (!outOfDate(entry.dictionary())) adList.push_back(entry.dictionary());
        }
    }

    Ref<Sprite> picture;
    if (!adList.empty()) {
        chooseAd(randomPick(adList));
        picture = Sprite::tryFile(adPicturePath);
        scheduleAdChange();
    }
    // Reached when no entry is current or the chosen picture does not load. This card gets no
    // `userObject`, so `menuCallback` does not treat it as an advertisement.
    if (!picture) return makeCard(atContentScale(Sprite::fromFile(kMoreGamesCard)));

    picture->setScale(adScale(picture->size()));
    Ref<CustomMenuItem> card = makeCard(picture);
    card->userObject = adAddress;
    return card;
}

void StartScene::changeAd(float /*seconds*/) {
    // Each change is a single shot; `scheduleAdChange` draws a new delay for the next one.
    unschedule(&StartScene::changeAd);
    std::vector<Dictionary> others = adList;
    // Removes every entry with the current picture, so the next pick looks different. If nothing
    // remains, the method returns without scheduling and the rotation ends.
    std::erase_if(others, [this](const Dictionary& entry) { return entry.text("pngPath") == adPicturePath; });
    if (adList.size() < 2 || others.empty()) return;

    chooseAd(randomPick(others));
    if (auto* card = carouselLayer->carousel().child<CustomMenuItem>(kMoreGamesCardOrder)) {
        const Ref<Sprite> picture = Sprite::fromFile(adPicturePath);
        card->setPictures(picture, picture);
        // Replaced along with the pictures, so the card does not keep the previous entry's
        // address.
        card->userObject = adAddress;
    }
    scheduleAdChange();
}

// Sets picture and address from one entry, so the two always belong together.
void StartScene::chooseAd(const Dictionary& entry) {
    adPicturePath = entry.text("pngPath");
    adAddress = entry.text("actionUrl");
}

void StartScene::scheduleAdChange() {
    // With a minimum of 1 and a spread of 2, the bounds are 1 and 1 + 2 - 1 = 2 seconds.
    schedule(&StartScene::changeAd, static_cast<float>(randomInt(adIntervalMin, adIntervalMin + adIntervalSpread - 1)));
}

}  // namespace nimbero
