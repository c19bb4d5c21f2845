#include "Classes/brand/BrandKeyEnterLayer.h"

#include "Classes/brand/CustomKeyBoardLayer.h"
#include "Classes/content/NetConnector.h"
#include "Classes/frame/BuildSettings.h"
#include "Classes/frame/LogoLoadScreen.h"
#include "Classes/frame/Screen.h"
#include "Classes/frame/Stored.h"
#include "Classes/frame/Texts.h"
#include "Classes/menus/SettingsLayer.h"
#include "engine/ui/MessageBox.h"

namespace nimbero {
namespace {

constexpr int kScrollViewTag = 10;
constexpr int kHeaderTag = 11;
constexpr int kStep1Tag = 13;
constexpr int kStep2Tag = 14;
constexpr int kOkMenuTag = 15;
constexpr int kKeyLabelTag = 16;
constexpr int kStep3Tag = 17;
constexpr int kRollBackTag = 21;
constexpr int kStatusTag = 22;
constexpr int kCounterTag = 23;
constexpr int kBackgroundTag = 100;
constexpr int kBackMenuTag = 101;
constexpr int kOverlayTag = 1000;
constexpr int kBrandPageSender = 1;

constexpr int kRollBackCheckZ = 100;
constexpr int kKeyboardZ = 500;
constexpr int kOverlayZ = 1000;

constexpr float kGap = 10;
constexpr float kTextSize = 30;
constexpr float kBlinkSeconds = 0.7f;
constexpr Vec2 kKeyPosition{342, 179};
constexpr Color kYellow{255, 255, 0};
constexpr Color kRed{255, 0, 0};

std::string picture(const char* name) {
    return std::string("hd/keyEnterScene/") + name;
}

Label& addText(Node& panel, std::string words, Vec2 centre, int tag, TextLayout layout = {}) {
    return panel.addChild(placed(Label::create(std::move(words), {font::kPanel, kTextSize}, layout), centre), 1, tag);
}

void addDoneMark(Node& panel) {
    Sprite& mark = panel.addChild(Sprite::fromFile(picture("complete.png")), 1, 1);
    mark.setPosition({panel.width() - mark.width() / 2 - 15, panel.height() / 2});
}

/// The key's field. A touch that starts on it opens the keyboard wherever it ends, and also scrolls the view.
class KeyLabel : public Label {
public:
    KeyLabel(Size field, std::function<void()> tapped)
        : Label(localized(text::kKeyPlaceholder), {font::kHeadline, 40}, {.box = field, .down = TextLayout::Down::Top}),
          tapped(std::move(tapped)) {
        setColor(kYellow);
        setSwallowsTouches(false);
        setTouchEnabled(true);
    }

    bool onTouchBegan(const Touch& touch) override { return covers(touch.location); }
    void onTouchEnded(const Touch& /*touch*/) override { tapped(); }

private:
    std::function<void()> tapped;
};

}  // namespace

Ref<BrandKeyEnterLayer> BrandKeyEnterLayer::create() {
    return initialised(std::make_shared<BrandKeyEnterLayer>());
}

bool BrandKeyEnterLayer::init() {
    const std::string site = build::kWebSite;
    brandPageUrl = site + (site.ends_with('/') ? "" : "/") + "Brand?gameCode=4&brandType=1";
    personalBrandChosen = stored::personalBrandChosen.get();
    keyEntered = stored::keyEntered.get();

    addChild(centredPicture("hd/BG_for_Brand.jpg"), 1, kBackgroundTag);
    const auto back = sheetButton("Exit2", std::bind_front(&BrandKeyEnterLayer::backMenuClick, this));
    back->setPosition(Vec2{width() - kGap, height() - kGap} - back->size().centre());
    backMenu = &addChild(Menu::create({atContentScale(back)}), 100, kBackMenuTag);

    addSteps();
    addWaitOverlay();
    gate = &CustomMessageBoxLayer::addTo(*this, OwnerKind::BrandKey);
    return true;
}

// From the bottom up.
void BrandKeyEnterLayer::addSteps() {
    scrollView = &addChild(std::make_shared<ScrollView>(size()), 2, kScrollViewTag);
    float y = kGap;
    const auto stack = [&](const Ref<Node>& item, int tag) {
        scrollView->content().addChild(placed(anchored(item, {}), {(width() - item->width()) / 2, y}), 1, tag);
        y += item->height() + kGap;
    };

    if (keyEntered) {
        stack(makeRollBackButton(), kRollBackTag);
        stack(makeStatusLine(), kNoTag);
    }
    stack(makeStep3(), kStep3Tag);
    stack(makeStep2(), kStep2Tag);
    stack(makeStep1(), kStep1Tag);
    stack(makeHeader(), kHeaderTag);

    scrollView->setContentHeight(y);
    scrollView->setOffset(height() - y);
}

Ref<Node> BrandKeyEnterLayer::makeHeader() const {
    const Ref<Sprite> panel = Sprite::fromFile(picture("username_1.png"));
    const auto [w, h] = panel->size();
    addText(*panel, localized(text::kKeyScreenTitle), {w / 2, h / 4}, 1, {.box = {w - 50, h / 3}});
    return panel;
}

Label& BrandKeyEnterLayer::addStepHeading(Node& panel, int step, int tag) const {
    return addText(panel, localized(text::kStep) + format(" %d.", step), {panel.width() / 2, panel.height() - 30}, tag);
}

Ref<Node> BrandKeyEnterLayer::makeStep1() {
    const Ref<CustomControlButton> button = CustomControlButton::create();
    const auto face =
        NineSlice::fromFile(picture(keyEntered ? "substrate1_forIndivid_0.png" : "substrate1_forIndivid_1.png"));
    button->setBackgrounds(face, face);
    if (keyEntered) {
        addDoneMark(*button);
        button->setEnabled(false);
    } else {
        button->setHandler(ControlEvent::TouchUpInside,
                           std::bind_front(&BrandKeyEnterLayer::btnStep1_TouchEvent, this));
    }
    addStepHeading(*button, 1, 1);
    addText(*button, localized(text::kGetKey), {421.5f, 70.5f}, 2,
            {.box = {435, 120}, .across = TextLayout::Across::Left});
    return button;
}

Ref<Node> BrandKeyEnterLayer::makeStep2() {
    const Ref<Sprite> panel = Sprite::fromFile(picture(keyEntered ? "substrate2_1.png" : "substrate2_0.png"));
    if (keyEntered) addDoneMark(*panel);
    const Label& heading = addStepHeading(*panel, 2, 1);
    addText(*panel, localized(text::kEnterKey), {panel->width() / 2, panel->height() - 60 - heading.height()}, 2);
    if (!keyEntered) addKeyEntry(*panel);
    return panel;
}

void BrandKeyEnterLayer::addKeyEntry(Sprite& panel) {
    const Sprite& line = panel.addChild(placed(Sprite::fromFile(picture("line_for_substrate2.png")), {332, 179}), 1, 2);
    keyLabel = &panel.addChild(
        placed(std::make_shared<KeyLabel>(line.size(), [this] { openKeyboard(); }), kKeyPosition), 1, kKeyLabelTag);

    // The menu is not the panel's child; step 3's height is what lifts the panel to meet it.
    const auto ok =
        placed(sheetButton("OkButton", std::bind_front(&BrandKeyEnterLayer::OkMenuClick, this)), {214.5f, 76});
    const auto no =
        placed(sheetButton("NoButton", std::bind_front(&BrandKeyEnterLayer::NoMenuClick, this)), {441.5f, 76});
    const Vec2 corner{(width() - panel.width()) / 2, panel.height() / 2 + kGap};
    scrollView->content().addChild(placed(Menu::create({ok, no}), corner), 100, kOkMenuTag);
}

Ref<Node> BrandKeyEnterLayer::makeStep3() const {
    const Ref<Sprite> panel = Sprite::fromFile(picture("substrate3_forIndivid_0.png"));
    const auto [w, h] = panel->size();
    if (keyEntered) addDoneMark(*panel);
    const int headingTag = addStepHeading(*panel, 3, keyEntered ? 2 : 1).tag();
    const std::string body = keyEntered
                                 ? localized(text::kContentInstalled)
                                 : localized(text::kContentWillDownload) + " " + localized(text::kGameWillRestart);
    addText(*panel, body, {w / 2, h - 100}, headingTag + 1, {.box = {w - 30, h}});
    return panel;
}

Ref<Node> BrandKeyEnterLayer::makeStatusLine() const {
    std::string words = personalBrandChosen ? localized(text::kPersonalEdition) : "";
    if (secondStatus) words = localized(text::kCorporateEdition);
    const Ref<Label> line = Label::create(words, {font::kPanel, kTextSize}, {.box = {680, 100}});
    line->setColor(kRed);
    return line;
}

Ref<Node> BrandKeyEnterLayer::makeRollBackButton() {
    const auto button = std::make_shared<ControlButton>();
    button->setBackgrounds(NineSlice::fromFile(picture("Roll_black_Button_0.png")),
                           NineSlice::fromFile(picture("Roll_black_Button_1.png")));
    button->setHandler(ControlEvent::TouchUpInside, std::bind_front(&BrandKeyEnterLayer::btnRollBack_TouchEvent, this));
    addText(*button, localized(text::kRollBack), button->size().centre(), 1,
            {.box = {button->width() - 30, button->height()}});
    return button;
}

void BrandKeyEnterLayer::addWaitOverlay() {
    // The veil is stretched over the whole screen, which also puts its labels in the middle at any width.
    const Ref<NineSlice> veil = NineSlice::fromFile("hd/bgLoading.png");
    veil->setSize(size());
    waitOverlay = &addChild(hidden(placed(veil, visibleCentre())), kOverlayZ, kOverlayTag);

    const auto addLabel = [this](int tag) {
        const TextLayout box{.box = {width() / 2, height() / 10}, .down = TextLayout::Down::Top};
        Label& label = waitOverlay->addChild(Label::create("", {font::kHeadline, height() / 14}, box), 3, tag);
        label.setColor(kYellow);
        label.setPosition({width() / 2, height() / 10});
        return &label;
    };
    status = addLabel(kStatusTag);
    counter = addLabel(kCounterTag);
}

void BrandKeyEnterLayer::setPaused(bool paused) {
    backMenu->setEnabled(!paused);
    const Node& content = scrollView->content();
    for (Node* node : {content.child(kStep1Tag), content.child(kOkMenuTag), content.child(kRollBackTag),
                       static_cast<Node*>(keyLabel)}) {
        if (node) paused ? node->pause() : node->resume();
    }
}

void BrandKeyEnterLayer::backMenuClick(MenuItem& /*sender*/) {
    showScreen(SettingsLayer::getSLayer());
}

void BrandKeyEnterLayer::btnStep1_TouchEvent(ControlButton& /*sender*/, ControlEvent /*event*/) {
    pauseOn();
    gate->ask(kBrandPageSender);
}

void BrandKeyEnterLayer::doAction(int senderId) {
    skipAction(senderId);
    NativeInterface::sendAnalytics("Nimbero. Brand Goto Website");
    if (senderId == kBrandPageSender) NativeInterface::callBrowser(brandPageUrl);
}

void BrandKeyEnterLayer::skipAction(int /*senderId*/) {
    pauseOff();
    gate->setVisible(false);
}

void BrandKeyEnterLayer::btnRollBack_TouchEvent(ControlButton& /*sender*/, ControlEvent /*event*/) {
    pauseOn();
    addChild(CustomMessageBoxLayer::createCustomMessageBoxLayer(*this, "", OwnerKind::BrandRollBack), kRollBackCheckZ);
}

void BrandKeyEnterLayer::openKeyboard() {
    pauseOn();
    addChild(CustomKeyBoardLayer::createCustomKeyBoardLayer(*this), kKeyboardZ);
}

void BrandKeyEnterLayer::enterKeyReturn(std::string key) {
    if (keyLabel) keyLabel->setText(std::move(key));
}

void BrandKeyEnterLayer::NoMenuClick(MenuItem& /*sender*/) {
    enterKeyReturn(localized(text::kKeyPlaceholder));
}

bool BrandKeyEnterLayer::enteredKeyIsValid(const std::string& /*unused*/) {
    const std::string key = keyLabel ? keyLabel->text() : "";
    const bool valid = hasGameCode(key);
    // A first figure other than 1 earns the warning, but the server has the last word on such a key.
    if (!valid || key.find_first_of("023456789") == 0) MessageBox::show(localized(text::kEnterValidKey));
    return valid;
}

void BrandKeyEnterLayer::OkMenuClick(MenuItem& /*sender*/) {
    if (!enteredKeyIsValid("")) return;
    pauseOn();
    waitOverlay->setVisible(true);
    status->setText(localized(text::kCheckingKey));
    blink(*status, kBlinkSeconds);

    const Ref<BrandKeyEnterLayer> self(shared_from_this(), this);
    std::make_shared<NetConnector>()->sendPost("", "", keyLabel->text(), self);
}

void BrandKeyEnterLayer::changeScene() {
    showScreen(LogoLoadScreen::create());
}

void BrandKeyEnterLayer::editBoxDraging(float /*seconds*/) {
    Node* field = child(kKeyLabelTag);
    const Node* panel = scrollView->content().child(kStep2Tag);
    if (field && panel) field->setPosition(panel->toWorld(kKeyPosition));
}

}  // namespace nimbero
