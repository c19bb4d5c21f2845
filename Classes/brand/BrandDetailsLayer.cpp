#include "Classes/brand/BrandDetailsLayer.h"

#include "Classes/content/BrandContent.h"
#include "Classes/content/BrandSpriteController.h"
#include "Classes/content/NetConnector.h"
#include "Classes/frame/LogoLoadScreen.h"
#include "Classes/frame/NativeInterface.h"
#include "Classes/frame/Screen.h"
#include "Classes/frame/Texts.h"

namespace nimbero {
namespace {

constexpr int kBackButtonTag = 1;
constexpr int kScrollViewTag = 4;
constexpr int kWebsiteButtonTag = 5;
constexpr int kBackMenuTag = 50;
constexpr int kWebsiteSender = 1;

constexpr float kGap = 20;
constexpr float kBackButtonMargin = 10;
constexpr float kPhotoWidth = 600;
constexpr float kLogoX = 169;
constexpr float kNameX = 422.5f;

constexpr Color kTextColor{27, 22, 43};
constexpr Color kPhoneColor{16, 98, 112};
constexpr Color kLinkColor{57, 78, 113};
constexpr Color kWishColor{164, 0, 93};

}  // namespace

BrandDetailsLayer::BrandDetailsLayer(CheckOwner& parent, SceneName name)
    : ColorLayer(kFaintTint), sceneName(name), parentLayer(parent) {}

Ref<BrandDetailsLayer> BrandDetailsLayer::getSLayer(CheckOwner& parent, SceneName name) {
    return initialised(std::make_shared<BrandDetailsLayer>(parent, name));
}

bool BrandDetailsLayer::init() {
    background = &addChild(anchored(Sprite::fromFile("hd/BG_for_Brand.jpg"), {}), 1);
    background->setScale(std::max(scaleFor(width(), background->width()), scaleFor(height(), background->height())));

    const auto back = fileButton("hd/buttons/Left", std::bind_front(&BrandDetailsLayer::menuCallBack, this));
    back->setPosition({back->width() / 2 + kBackButtonMargin, height() - back->height() / 2 - kBackButtonMargin});
    backMenu = &addChild(Menu::create({tagged(back, kBackButtonTag)}), 100, kBackMenuTag);

    if (BrandContent::exists()) {
        scrollView = &addChild(std::make_shared<ScrollView>(size()), 50, kScrollViewTag);
        addContent(BrandContent::load());
        scrollView->setOffset(height() - scrollView->content().height());
    }

    gate = &CustomMessageBoxLayer::addTo(*this, OwnerKind::BrandDetails);
    return true;
}

// From the bottom up.
void BrandDetailsLayer::addContent(const Dictionary& content) {
    const auto stackText = [&](const char* key, float fontSize, Color colour, float above = 0) {
        if (!content.text(key).empty()) stack(paragraph(content.text(key), fontSize, colour), kGap, above);
    };

    stackText("Adress", height() / 25, kTextColor);
    for (const char* phone : {"Phone3", "Phone2", "Phone1"}) stackText(phone, height() / 25, kPhoneColor);
    website = content.text("Website");
    if (!website.empty()) stack(makeWebsiteButton(), kGap, 0);
    stackText("Text", height() / 25, kTextColor, kGap);
    scrollView->setContentHeight(scrollView->content().height() + kGap);

    if (const std::optional<Dictionary> photos = BrandSpriteController::getBrandFilesName(SpriteTypeEnum::ChildPhoto)) {
        for (const std::string& name : photos->keys()) {
            const Ref<Sprite> photo = Sprite::tryFile(files().writablePath(name));
            if (!photo) continue;
            photo->setScale(director().contentScale() * kPhotoWidth / photo->width());
            stack(photo, kGap, kGap / 2);
        }
        stackText("Sign", height() / 20, kLinkColor);
        stack(paragraph(content.text("YourWish"), height() / 10, kWishColor), 0, kGap);
    }

    if (const Ref<Sprite> logo = BrandSpriteController::getBrandFileName("", SpriteTypeEnum::Logo)) {
        stack(makeLogoPlate(logo, content.text("NameChilcare")), kGap, kGap);
    }
}

void BrandDetailsLayer::stack(const Ref<Node>& item, float below, float above) {
    const Size size = item->size() * item->scale();
    const float bottom = scrollView->content().height() + below;
    scrollView->content().addChild(placed(anchored(item, {}), {(width() - size.width) / 2, bottom}));
    scrollView->setContentHeight(bottom + size.height + above);
}

Ref<Label> BrandDetailsLayer::paragraph(const std::string& words, float fontSize, Color colour) const {
    Ref<Label> label = Label::create(words, {font::kSystem, fontSize}, {.box = {width() / 1.5f, 0}});
    label->setColor(colour);
    return label;
}

Ref<Node> BrandDetailsLayer::makeWebsiteButton() {
    const Ref<Label> title = Label::create(website, {font::kSystem, height() / 15});
    title->setColor(kLinkColor);
    const auto button = std::make_shared<ControlButton>();
    button->setTitle(title);
    button->setHandler(ControlEvent::TouchUpInside, std::bind_front(&BrandDetailsLayer::goTowebSite, this));
    return tagged(button, kWebsiteButtonTag);
}

Ref<Node> BrandDetailsLayer::makeLogoPlate(const Ref<Sprite>& logo, const std::string& name) const {
    const Ref<Sprite> plate = Sprite::fromFile("substrate.png");
    const float middle = plate->height() / 2;
    plate->addChild(placed(logo, {kLogoX, middle}));
    if (!name.empty()) {
        const TextLayout box{.box = {plate->width() / 1.5f, 0}};
        plate->addChild(placed(Label::create(name, {font::kSystem, height() / 15}, box), {kNameX, middle}));
    }
    return plate;
}

void BrandDetailsLayer::onEntered() {
    pauseOnParent();
    ColorLayer::onEntered();
}

void BrandDetailsLayer::setInputEnabled(bool enabled) {
    backMenu->setEnabled(enabled);
    if (!scrollView) return;
    scrollView->setTouchEnabled(enabled);
    if (auto* button = scrollView->content().child<ControlButton>(kWebsiteButtonTag)) button->setEnabled(enabled);
}

void BrandDetailsLayer::pauseOnParent() {
    if (sceneName == SceneName::MainMenu) parentLayer.pauseOn();
}

void BrandDetailsLayer::pauseOffParent() {
    if (sceneName == SceneName::MainMenu) parentLayer.pauseOff();
}

void BrandDetailsLayer::hideLayer() {
    pauseOffParent();
    setVisible(false);
}

void BrandDetailsLayer::showLayer() {
    pauseOnParent();
    setVisible(true);
}

void BrandDetailsLayer::menuCallBack(MenuItem& /*sender*/) {
    pauseOffParent();
    removeFromParent();
}

void BrandDetailsLayer::goTowebSite(ControlButton& /*sender*/, ControlEvent /*event*/) {
    pauseOn();
    gate->ask(kWebsiteSender);
}

void BrandDetailsLayer::doAction(int senderId) {
    skipAction(senderId);
    if (senderId == kWebsiteSender) NativeInterface::callBrowser(website);
}

void BrandDetailsLayer::skipAction(int /*senderId*/) {
    pauseOff();
    gate->setVisible(false);
}

void BrandDetailsLayer::restoreClick(ControlButton& /*sender*/, ControlEvent /*event*/) {
    removeOldFiles();
    showScreen(LogoLoadScreen::create());
}

void BrandDetailsLayer::removeOldFiles() {
    NetConnector::restoreToDefault();
}

Ref<Canvas> BrandDetailsLayer::createStroke(Sprite& sprite, int size, Color colour, std::uint8_t opacity) {
    constexpr int kDegreesPerStamp = 15;
    const auto reach = static_cast<float>(size);
    const Size picture = sprite.textureSize();
    const Vec2 centre{picture.width * sprite.anchor().x + reach, picture.height * sprite.anchor().y + reach};

    const Vec2 position = sprite.position();
    const Color ownColour = sprite.color();
    const std::uint8_t ownOpacity = sprite.opacity();
    const Blend ownBlend = sprite.blend();
    const bool wasVisible = sprite.isVisible();
    sprite.setColor(colour);
    sprite.setOpacity(opacity);
    sprite.setBlend(Blend::Additive);
    sprite.setVisible(true);

    const auto stroke = std::make_shared<Canvas>(Size{picture.width + 2 * reach, picture.height + 2 * reach});
    for (int degrees = 0; degrees < 360; degrees += kDegreesPerStamp) {
        const float angle = radians(static_cast<float>(degrees));
        sprite.setPosition(centre + Vec2{std::sin(angle), std::cos(angle)} * reach);
        stroke->stamp(sprite);
    }
    stroke->finish();

    sprite.setPosition(position);
    sprite.setColor(ownColour);
    sprite.setBlend(ownBlend);
    sprite.setVisible(wasVisible);
    sprite.setOpacity(ownOpacity);
    return placed(stroke, position + picture.centre());
}

}  // namespace nimbero
