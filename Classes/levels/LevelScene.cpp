/*
 * Carries a turn from its opening to its way out. A level adds the back button and the hand while
 * it builds its screen; later it rains stars, and the end of the rain leads through quit() to the
 * prize or through restart() to a fresh scene of the same level. The starsFalling flag decides
 * whether touches burst stars. The timed steps run as actions of the screen itself, so stopping
 * its actions cancels them too.
 */
#include "Classes/levels/LevelScene.h"

#include "Classes/frame/Screen.h"
#include "Classes/levels/BalanceScene.h"
#include "Classes/levels/CardScene.h"
#include "Classes/levels/MainScene.h"
#include "Classes/levels/Stars.h"
#include "Classes/menus/StartScene.h"
#include "Classes/prizes/PrizeLayer.h"

namespace nimbero {
namespace {

constexpr float kBackButtonSleepSeconds = 1.5f;

}  // namespace

Ref<Scene> sceneOfLevel(int level) {
    switch (level) {
        case 1: return MainScene::scene();
        case 2: return CardScene::scene();
        case 3: return Scene::holding(BalanceScene::layer());
        default: return nullptr;
    }
}

int drawPictureVariant() {
    return randomFraction() >= 0.5f ? 1 : 2;
}

bool canShow(const std::string& picture) {
    return textures().load(picture) != nullptr;
}

bool LevelScene::containsIntArg(int value, const std::vector<int>& values) {
    return std::ranges::find(values, value) != values.end();
}

MenuItem& LevelScene::addBackButton(int tag, int z) {
    const auto button = inTopRightCorner(sheetButton("Left", std::bind_front(&LevelScene::menuCloseCallback, this)));
    // The menu carries kBackMenuTag, by which setMenuEnabled() finds it, while the button's own
    // tag tells the level's callback what was tapped.
    addChild(Menu::create({tagged(button, tag)}), z, kBackMenuTag).setEnabled(false);
    run(sequence(delay(kBackButtonSleepSeconds), call([this] { setMenuEnabled(); })));
    return *button;
}

void LevelScene::setMenuEnabled() {
    if (auto* menu = child<Menu>(kBackMenuTag)) menu->setEnabled(true);
}

void LevelScene::drawHelpingHads() {
    hand = &HelpingHand::addTo(*this);
    helpAllowed = true;
    idleTicks = 0;
}

void LevelScene::hideHelp(int tag) {
    if (auto* shown = child<HelpingHand>(tag)) shown->hide();
}

void LevelScene::rainStars() {
    // The capture reads isPrizeDue() before the first star falls, so a change in the count during
    // the rain cannot alter the destination.
    rainStars([this, prizeDue = isPrizeDue()] { prizeDue ? quit() : restart(); });
}

void LevelScene::rainStars(std::function<void()> end) {
    starsFalling = true;
    run(StarRain::timeline([this] { drawStars(); }, std::move(end)));
}

void LevelScene::clearStars() {
    starsFalling = false;
    starRain.clear();
}

void LevelScene::blustStar(const Touch& touch) {
    if (starsFalling) starRain.burstStarAt(touch.location);
}

void LevelScene::quit() {
    showScreen(PrizeLayer::PrizeCreator(level));
}

void LevelScene::restart() {
    requestFullScreenAd();
    director().replaceScene(sceneOfLevel(level));
}

void LevelScene::goBack(bool withAd) {
    // A due prize comes before both the menu and the ad, so withAd has no effect here.
    if (isPrizeDue()) return quit();
    if (withAd) requestFullScreenAd();
    director().replaceScene(StartScene::scene());
}

}  // namespace nimbero
