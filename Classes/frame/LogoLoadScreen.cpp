#include "Classes/frame/LogoLoadScreen.h"

#include "Classes/brand/BrandKeyEnterLayer.h"
#include "Classes/content/BrandBackup.h"
#include "Classes/content/BrandContent.h"
#include "Classes/content/BrandSpriteController.h"
#include "Classes/content/NetConnector.h"
#include "Classes/frame/BuildSettings.h"
#include "Classes/frame/Preload.h"
#include "Classes/frame/Screen.h"
#include "Classes/frame/Stored.h"
#include "Classes/frame/Texts.h"
#include "Classes/menus/StartScene.h"

namespace nimbero {
namespace {

constexpr float kLogoSeconds = 5.5f;
constexpr float kCustomAdSeconds = 1;
constexpr int kAdFreeMinutes = 30;
constexpr int kMainPictureTag = 1;
constexpr Color kFooterColor{102, 76, 43};

/// Shrinks a picture that overflows the screen; its height is measured with a quarter added.
float brandPictureScale(Size picture) {
    const Size screen = visibleSize();
    const float toWidth = picture.width > screen.width ? screen.width / picture.width : 0;
    const float toHeight = picture.height > screen.height ? screen.height / (1.25f * picture.height) : 0;
    const float scale = std::max(toWidth, toHeight);
    return scale > 0 ? scale : 1;
}

}  // namespace

Ref<LogoLoadScreen> LogoLoadScreen::create(Update update, HandOver handOver) {
    return initialised(std::make_shared<LogoLoadScreen>(update, handOver));
}

bool LogoLoadScreen::init() {
    // A roll-back or a key install cut short is finished before anything of the brand is shown.
    if (BrandContent::isBeingRemoved() ||
        (!BrandContent::exists() && (BrandBackup::exists() || stored::keyEntered.get()))) {
        NetConnector::restoreToDefault();
    }
    addMainPicture();
    addFooterLabel(build::kWebSite, width() / 4);
    addFooterLabel(stored::appVersion.get(), 3 * width() / 4);
    return true;
}

void LogoLoadScreen::addMainPicture() {
    Ref<Sprite> picture = BrandSpriteController::getBrandFileName(kTitlePicture, SpriteTypeEnum::ChildPhoto);
    // A brand none of whose pictures has arrived yet.
    if (!picture) picture = Sprite::tryFile(kTitlePicture);
    if (!picture) return;
    if (picture->tag() == BrandSpriteController::kBrandPictureTag) {
        addChild(centredPicture("DefaultBrand.jpg"), 0, BrandSpriteController::kBrandPictureTag);
        picture->setScale(brandPictureScale(picture->size()));
    }
    addChild(placed(picture, visibleCentre()), 1, kMainPictureTag);
}

void LogoLoadScreen::addFooterLabel(const std::string& words, float x) {
    Label& label = addChild(Label::create(words, {font::kPanel, height() / 30}), 1);
    label.setColor(kFooterColor);
    label.setPosition({x, label.height()});
}

void LogoLoadScreen::onEntered() {
    loadStartScene();
    ColorLayer::onEntered();
}

void LogoLoadScreen::onExit() {
    contentClient.reset();
    textures().remove(kTitlePicture);
    ColorLayer::onExit();
}

void LogoLoadScreen::loadStartScene() {
    loadTexturesOnLogo();
    schedule(&LogoLoadScreen::logoTimer, kLogoSeconds);
    contentClient = std::make_shared<NetConnector>();
    schedule(&LogoLoadScreen::checkIfCustomAdLoaded, kCustomAdSeconds);
    startUpdate();
}

void LogoLoadScreen::loadTexturesOnLogo() {
    textures().removeUnused();
    spriteFrames().removeUnused();
    requestedCount = static_cast<int>(preloadTextureNames().size());
    for (const std::string& name : preloadTextureNames()) {
        textures().loadAsync(name, whileAlive(*this, &LogoLoadScreen::logoCallBack));
    }
    spriteFrames().addSheet(kButtonSheet);
}

void LogoLoadScreen::logoCallBack(const Ref<Texture>& /*texture*/) {
    if (++loadedCount >= requestedCount) finish(texturesDone);
}

void LogoLoadScreen::logoTimer(float /*seconds*/) {
    unschedule(&LogoLoadScreen::logoTimer);
    finish(timerDone);
}

void LogoLoadScreen::checkIfCustomAdLoaded(float /*seconds*/) {
    logInfo("LOLBUG");
    unschedule(&LogoLoadScreen::checkIfCustomAdLoaded);
    finish(customAdDone);
}

void LogoLoadScreen::startUpdate() {
    // Restore once gave the update up, leaving no mark and an older version than the one whose time is stored.
    if (!stored::updateBrandContent.get() && !BrandBackup::exists() &&
        BrandContent::isOlderThan(stored::updateTime.get())) {
        stored::updateBrandContent.store(true);
    }
    if (update == Update::Skip || !BrandContent::exists()) {
        if (stored::updateFailed.get()) stored::updateFailed.store(false);
        updateDone = true;
        return;
    }
    contentClient->silent = true;
    contentClient->checkUpdate(stored::updateTime.get(), BrandContent::brandKeyOf(BrandContent::load()));
    schedule(&LogoLoadScreen::checkUpdate, NetConnector::kPollSeconds);
}

void LogoLoadScreen::checkUpdate(float /*seconds*/) {
    if (!contentClient->updateCheckFinished) return;
    unschedule(&LogoLoadScreen::checkUpdate);

    if (contentClient->updateAvailable && BrandContent::exists()) {
        if (BrandBackup::mayBeReplaced()) createBackUp();
        // Without a set, an update cut short could not be undone; its mark keeps it for a later start.
        if (BrandBackup::isOfStoredBrand()) {
            contentClient->downLoadUpdate();
            schedule(&LogoLoadScreen::waitForDownload, NetConnector::kPollSeconds);
            return;
        }
    }
    // Offline, or with no answer: a set of the stored brand tells of an update that has not yet ended well.
    if (BrandBackup::isOfStoredBrand()) {
        endFailedUpdate();
    } else {
        stored::updateFailed.store(false);
    }
    finish(updateDone);
}

void LogoLoadScreen::waitForDownload(float /*seconds*/) {
    if (!contentClient->requestFinished) return;
    unschedule(&LogoLoadScreen::waitForDownload);

    if (contentClient->requestSucceeded) {
        deleteBackUp();
        stored::updateFailed.store(false);
    } else {
        endFailedUpdate();
    }
    finish(updateDone);
}

/// A parent is asked once about each version: one that was answered with Restore is put back again by itself, while
/// it stays due.
void LogoLoadScreen::endFailedUpdate() {
    const std::string restored = stored::restoredUpdateTime.get();
    // A version without a time cannot be told from another, and so is asked about each time.
    const bool answered = !restored.empty() && restored == stored::updateTime.get();
    if (answered) BrandBackup::restore();
    stored::updateFailed.store(!answered);
}

void LogoLoadScreen::createBackUp() {
    BrandBackup::create();
}

void LogoLoadScreen::deleteBackUp() {
    BrandBackup::removeAfterUpdate();
}

void LogoLoadScreen::finish(bool& step) {
    step = true;
    if (!timerDone || !texturesDone || !updateDone || !customAdDone) return;

    requestFullScreenAd(AdType::AtStart);
    if (handOver == HandOver::ToBrandKeyScreen) {
        showScreen(BrandKeyEnterLayer::create());
    } else {
        director().replaceScene(StartScene::scene());
    }
}

void LogoLoadScreen::changeScene() {
    if (secondsSince1970() / 60 > saturatingAdd(stored::firstStartMinute.get(), kAdFreeMinutes)) {
        requestFullScreenAd(AdType::AtStart);
    }
    director().replaceScene(StartScene::scene());
}

}  // namespace nimbero
