/*
 * Shows a panel with a retry and a restore button over the start scene. Retry makes sure of a
 * backup, starts the download on the connector and polls it: success drops the backup and opens
 * the boot screen, failure offers both buttons again. Restore puts the backup back and opens the
 * boot screen without an update check. The body text and the menu are kept as plain pointers to
 * child nodes, because both change while a download runs.
 */
#include "Classes/content/UpdateBrandVersionDialog.h"

#include "Classes/content/BrandBackup.h"
#include "Classes/content/BrandContent.h"
#include "Classes/content/NetConnector.h"
#include "Classes/frame/LogoLoadScreen.h"
#include "Classes/frame/Screen.h"
#include "Classes/frame/Stored.h"
#include "Classes/frame/Texts.h"
#include "Classes/menus/StartScene.h"

namespace nimbero {
namespace {

constexpr int kMenuTag = 1;
constexpr int kRetryTag = 2;
constexpr int kRestoreTag = 3;
constexpr int kBodyTag = 100;
constexpr int kPanelTag = 101;
constexpr float kBlinkSeconds = 1;

}  // namespace

Ref<UpdateBrandVersionDialog> UpdateBrandVersionDialog::create(StartScene& parent) {
    return initialised(std::make_shared<UpdateBrandVersionDialog>(parent));
}

bool UpdateBrandVersionDialog::init() {
    const Sprite& panel = addChild(centredPicture("hd/brand/backgroundBrand.png"), 2, kPanelTag);
    const float titleSize = height() / 15;
    addChild(Label::create(localized(text::kUpdateFailed), {font::kHeadline, titleSize}), 2)
        .setPosition(panel.position() + Vec2{0, panel.height() / 2 - titleSize});

    const TextLayout box{.box = {panel.width() - 15, panel.height() / 1.9f}, .down = TextLayout::Down::Top};
    body = &addChild(Label::create(localized(text::kRetryOrRestore), {font::kBody, height() / 20}, box), 2, kBodyTag);
    body->setPosition({width() / 2, height() / 1.9f});

    const auto button = [&](const char* picture, auto member, int tag, float column) {
        const auto item = fileButton(picture, std::bind_front(member, this));
        // Columns count in button widths from the panel's position, so -2 and 2 lie evenly on both
        // sides. With a panel 400 high and a button 50 high, the button sits 150 below that
        // position.
        item->setPosition(panel.position() + Vec2{column * item->width(), item->height() - panel.height() / 2});
        return tagged(atContentScale(item), tag);
    };
    menu =
        &addChild(Menu::create({button("hd/buttons/Tryagain", &UpdateBrandVersionDialog::approoveClick, kRetryTag, -2),
                                button("hd/buttons/Restore", &UpdateBrandVersionDialog::closeClick, kRestoreTag, 2)}),
                  5, kMenuTag);
    setTouchEnabled(true);
    return true;
}

void UpdateBrandVersionDialog::onExit() {
    connector.reset();
    Layer::onExit();
}

void UpdateBrandVersionDialog::approoveClick(MenuItem& /*sender*/) {
    if (!BrandContent::exists()) return;
    // A backup that may not be replaced is kept, and the check below decides whether it will do.
    if (BrandBackup::mayBeReplaced()) createBackUp();
    // Without a set of the stored brand, Restore could no longer bring the last whole version back.
    if (!BrandBackup::isOfStoredBrand()) return;
    // Made at the first retry and used again for later ones, until onExit lets go of it.
    if (!connector) connector = std::make_shared<NetConnector>();
    connector->downLoadUpdate();

    body->setText(localized(text::kLoading));
    blink(*body, kBlinkSeconds);
    // Neither a second download nor a restore can be started from the menu while this one runs.
    // Only a failure enables it again.
    menu->setEnabled(false);
    schedule(&UpdateBrandVersionDialog::waitForDowload, NetConnector::kPollSeconds);
}

void UpdateBrandVersionDialog::waitForDowload(float /*seconds*/) {
    if (!connector->requestFinished) return;
    // Stops the polling before the result is handled, so that it is handled once.
    unschedule(&UpdateBrandVersionDialog::waitForDowload);
    stopBlinking(*body);

    if (connector->requestSucceeded) {
        deleteBackUp();
        stored::updateFailed.store(false);
        parentLayer.pauseOff();
        showScreen(LogoLoadScreen::create());
    } else {
        body->setText(localized(text::kRetryOrRestore));
        menu->setEnabled(true);
    }
}

// The failure mark is not cleared here: LogoLoadScreen::startUpdate does it when told to skip the
// update. The time stored first is what LogoLoadScreen::endFailedUpdate later compares with
// stored::updateTime.
void UpdateBrandVersionDialog::closeClick(MenuItem& /*sender*/) {
    // Until it arrives whole, a later start puts the older version back by itself if this version fails again.
    stored::restoredUpdateTime.store(stored::updateTime.get());
    restoreBackUp();
    parentLayer.pauseOff();
    removeFromParent();
    showScreen(LogoLoadScreen::create(LogoLoadScreen::Update::Skip));
}

void UpdateBrandVersionDialog::createBackUp() {
    BrandBackup::create();
}

void UpdateBrandVersionDialog::restoreBackUp() {
    BrandBackup::restore();
}

// Called once the update has succeeded; until then this set is what Restore needs.
void UpdateBrandVersionDialog::deleteBackUp() {
    BrandBackup::removeAfterUpdate();
}

}  // namespace nimbero
