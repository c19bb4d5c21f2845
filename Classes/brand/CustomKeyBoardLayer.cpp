#include "Classes/brand/CustomKeyBoardLayer.h"

#include "Classes/brand/BrandKeyEnterLayer.h"
#include "Classes/frame/NativeInterface.h"
#include "Classes/frame/Screen.h"
#include "Classes/frame/Texts.h"
#include "engine/ui/MessageBox.h"

namespace nimbero {
namespace {

constexpr int kPanelTag = 1;
constexpr int kDisplayTag = 2;
constexpr int kKeyMenuTag = 2;

constexpr Color kVeil{100, 100, 100, 100};
constexpr std::array<std::string_view, 4> kRows{"0123456789", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
constexpr const char* kBackspace = "<";
constexpr const char* kOk = "ok";
constexpr const char* kCancel = "cancel";

constexpr std::size_t kLongestKey = 12;
constexpr float kRowGap = 10;
constexpr float kPanelMargin = 20;
constexpr Vec2 kPressedSink{2, -2};
constexpr Size kDisplayField{438, 64};
constexpr float kSlideSeconds = 0.5f;

std::string picture(const std::string& name) {
    return "hd/keyEnterScene/keyBoardLayer/" + name;
}

Ref<MenuItem> named(Ref<MenuItem> item, std::string name) {
    item->setName(std::move(name));
    return item;
}

}  // namespace

bool hasGameCode(std::string_view key) {
    return characterCount(key) >= 2 && firstCharacters(key, 2).ends_with('4');
}

CustomKeyBoardLayer::CustomKeyBoardLayer(BrandKeyEnterLayer& owner) : ColorLayer(kVeil), owner(owner) {}

Ref<CustomKeyBoardLayer> CustomKeyBoardLayer::createCustomKeyBoardLayer(BrandKeyEnterLayer& owner) {
    return initialised(std::make_shared<CustomKeyBoardLayer>(owner));
}

bool CustomKeyBoardLayer::init() {
    panel = &addChild(Sprite::fromFile(picture("keyboard_layer_bg.png")), 3, kPanelTag);
    panel->setPosition({width() / 2, -panel->height() / 2});

    const auto backspace =
        fileButton(picture("remove"), std::bind_front(&CustomKeyBoardLayer::onLeterButtonCallBack, this));
    addKeys(named(backspace, kBackspace));
    addDisplay(backspace->height() / 2);
    return true;
}

// Ten keys and their nine gaps fill nine tenths of the panel; shorter rows are centred.
void CustomKeyBoardLayer::addKeys(const Ref<MenuItem>& backspace) {
    keyMenu = &panel->addChild(Menu::create({}), 1, kKeyMenuTag);
    keyMenu->setEnabled(false);

    const float panelWidth = panel->width() * director().contentScale();
    const Size key = Sprite::fromFile(picture("leterbatton_0.png"))->size();
    const float gap = (0.9f * panelWidth - 10 * key.width) / 9;

    float top = panel->height() - kPanelMargin + key.height + kRowGap;
    for (const std::string_view row : kRows) {
        top -= key.height + kRowGap;
        float x = (panelWidth + gap - static_cast<float>(row.size()) * (key.width + gap)) / 2;
        for (const char character : row) {
            keyMenu->addChild(placed(anchored(makeKey(character), kTopLeftAnchor), {x, top}), 1);
            x += key.width + gap;
        }
    }
    keyMenu->addChild(
        placed(anchored(backspace, kTopLeftAnchor), {panelWidth - backspace->width() - kPanelMargin, top}), 1);
}

Ref<MenuItem> CustomKeyBoardLayer::makeKey(char character) {
    const std::string name(1, character);
    const auto face = [&](const char* file, Vec2 sink) {
        Ref<Sprite> sprite = Sprite::fromFile(picture(file));
        sprite->addChild(
            placed(Label::create(name, {font::kKeys, 0.8f * sprite->height()}), sprite->size().centre() + sink));
        return sprite;
    };
    return named(SpriteMenuItem::create(face("leterbatton_0.png", {}), face("leterbatton_1.png", kPressedSink),
                                        std::bind_front(&CustomKeyBoardLayer::onLeterButtonCallBack, this)),
                 name);
}

void CustomKeyBoardLayer::addDisplay(float fontSize) {
    display = &addChild(Sprite::fromFile(picture("editBox_display.png")), 2, kDisplayTag);
    display->setPosition({width() / 2, -display->height() / 2});
    const float y = 0.6f * display->height();

    const auto button = [&](const char* file, const char* name, float across) {
        const auto item = fileButton(picture(file), std::bind_front(&CustomKeyBoardLayer::onMenuButtonCallBack, this));
        item->setZ(1);
        return named(placed(item, {across * display->width(), y}), name);
    };
    display->addChild(Menu::create({button("OkButton", kOk, 0.1f), button("NoButton", kCancel, 0.9f)}));

    const TextLayout field{.box = kDisplayField, .across = TextLayout::Across::Left};
    displayLabel =
        &display->addChild(Label::create(localized(text::kEnterValidKey), {font::kKeys, fontSize}, field), 1);
    displayLabel->setPosition({display->width() / 2 + 10, y});
}

void CustomKeyBoardLayer::onEnter() {
    ColorLayer::onEnter();
    panel->run(moveBy(kSlideSeconds, {0, panel->height()}));
    display->run(sequence(delay(kSlideSeconds),
                          moveTo(kSlideSeconds, {width() / 2, panel->height() + display->height() / 2}),
                          call([this] { onInitComplete(); })));
}

void CustomKeyBoardLayer::onExit() {
    owner.pauseOff();
    ColorLayer::onExit();
}

void CustomKeyBoardLayer::onInitComplete() {
    setSwallowsTouches(false);
    setTouchEnabled(true);
    keyMenu->setEnabled(true);
}

bool CustomKeyBoardLayer::onTouchBegan(const Touch& touch) {
    return !panel->covers(touch.location) && !display->covers(touch.location);
}

void CustomKeyBoardLayer::onTouchEnded(const Touch& /*touch*/) {
    close();
}

void CustomKeyBoardLayer::close() {
    owner.pauseOff();
    removeFromParent();
}

void CustomKeyBoardLayer::onLeterButtonCallBack(MenuItem& sender) {
    std::string typed = displayLabel->text() == localized(text::kEnterValidKey) ? "" : displayLabel->text();
    const std::size_t length = characterCount(typed);
    if (sender.name() != kBackspace) {
        if (length < kLongestKey) typed += sender.name();
    } else if (length > 0) {
        typed.resize(firstCharacters(typed, length - 1).size());
    }
    displayLabel->setText(typed);
}

void CustomKeyBoardLayer::onMenuButtonCallBack(MenuItem& sender) {
    if (sender.name() == kOk) {
        const std::string typed = displayLabel->text();
        if (!enteredKeyIsValid(typed)) return;
        owner.enterKeyReturn(typed);
    }
    close();
}

bool CustomKeyBoardLayer::enteredKeyIsValid(const std::string& typed) {
    if (hasGameCode(typed)) return true;
    MessageBox::show(localized(text::kKeyHasWrongForm));
    displayLabel->setText(localized(text::kKeyPlaceholder));
    return false;
}

}  // namespace nimbero
