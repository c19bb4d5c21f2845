/*
 * Puts up a dialog with a random sum and keys 1 to 9, and acts on the typed answer. Its two kinds
 * differ by sign of the sender id. With an id of zero or more, the owner freezes itself, calls
 * `ask`, and gets `doAction` or `skipAction` back with that id. With a negative id, the dialog
 * pauses and resumes the owner itself and handles the outcome here. Either way `init` builds the
 * question, `numClick` collects figures and a delayed verdict ends in `approoveClick` or
 * `backClick`.
 */
#include "Classes/menus/CustomMessageBoxLayer.h"

#include "Classes/content/NetConnector.h"
#include "Classes/frame/LogoLoadScreen.h"
#include "Classes/frame/Screen.h"
#include "Classes/frame/Texts.h"

namespace nimbero {
namespace {

constexpr int kMenuTag = 2;
constexpr int kCloseTag = 4;
constexpr int kPanelTag = 101;
constexpr int kKeyTagBase = 800;
constexpr int kAnswerTag = 11033;

constexpr int kKeysInUpperRow = 4;
constexpr float kKeyGap = 15;
// Enough for the answer, as the sums start at 11 and stay below 100.
constexpr std::size_t kMostFigures = 2;
constexpr float kVerdictSeconds = 0.3f;

}  // namespace

CustomMessageBoxLayer::CustomMessageBoxLayer(CheckOwner& owner, OwnerKind kind, int senderId, std::string text)
    : senderId(senderId), ownerLayer(owner), messageText(std::move(text)), ownerKind(kind) {}

Ref<CustomMessageBoxLayer> CustomMessageBoxLayer::createCustomMessageBoxLayerGoAway(CheckOwner& owner,
                                                                                    OwnerKind ownerKind) {
    // Id 0 makes this the guarded kind until `ask` sets the real id; the -1 in the other factory
    // selects the text kind.
    return initialised(std::make_shared<CustomMessageBoxLayer>(owner, ownerKind, 0, ""));
}

Ref<CustomMessageBoxLayer> CustomMessageBoxLayer::createCustomMessageBoxLayer(CheckOwner& owner, std::string text,
                                                                              OwnerKind ownerKind) {
    return initialised(std::make_shared<CustomMessageBoxLayer>(owner, ownerKind, -1, std::move(text)));
}

bool CustomMessageBoxLayer::init() {
    // A verdict still waiting from the previous question would otherwise judge the new showing.
    stopActions();
    typedAnswer.clear();
    removeAllChildren();

    const Sprite& panel = addChild(centredPicture("hd/substrate/substrate.png"), 2, kPanelTag);
    generateEquation();
    addQuestion(panel.position());

    const auto close = SpriteMenuItem::fromFiles("hd/substrate/Exit_01.png", "hd/substrate/Exit_02.png",
                                                 [this](MenuItem&) { backClick(); });
    close->setPosition(panel.position() + panel.size().centre() - Vec2{close->width(), close->height()} * (1 / 1.5f));
    Menu& menu = addChild(Menu::create({tagged(atContentScale(close), kCloseTag)}), 5, kMenuTag);
    for (int figure = 1; figure <= 9; ++figure) {
        // The tag carries the figure: key 7 gets tag 807, and `numClick` subtracts 800 to get 7
        // back.
        menu.addChild(makeKey(figure, panel.position()), 5, kKeyTagBase + figure);
    }
    return true;
}

Font CustomMessageBoxLayer::figureFont() const {
    return {font::kKeys, height() / 12};
}

void CustomMessageBoxLayer::addQuestion(Vec2 panelCentre) {
    Label& question = addChild(Label::create(questionText, figureFont()), 3);
    question.setPosition({panelCentre.x - question.width() / 2, panelCentre.y * 1.3f});

    // The line and the empty answer label share the spot where the question ends. `numClick` later
    // finds the label by its tag.
    const Vec2 answerPosition = question.position() + Vec2{question.width(), 0};
    addChild(placed(Sprite::fromFile("hd/substrate/line.png"), answerPosition), 3);
    addChild(placed(Label::create("", figureFont()), answerPosition), 3, kAnswerTag);
}

Ref<MenuItem> CustomMessageBoxLayer::makeKey(int figure, Vec2 panelCentre) {
    const auto face = [&](const char* picture, Vec2 figureAnchor) {
        Ref<Sprite> sprite = Sprite::fromFile(picture);
        sprite->addChild(anchored(Label::create(std::to_string(figure), figureFont()), figureAnchor));
        return sprite;
    };
    const auto key =
        SpriteMenuItem::create(face("hd/substrate/0_0.png", {-0.7f, -0.1f}), face("hd/substrate/0_1.png", {-0.8f, 0}),
                               std::bind_front(&CustomMessageBoxLayer::numClick, this));

    const Size step{key->width() + kKeyGap, key->height() + kKeyGap};
    const bool upper = figure <= kKeysInUpperRow;
    const auto column = static_cast<float>(upper ? figure - 1 : figure - 1 - kKeysInUpperRow);
    // Figures 1 to 4 fill the upper row and 5 to 9 the lower one. With keys 100 wide, figure 6 is
    // in lower column 1, so its x is the panel's centre - 200 - 15 + 115, or 100 left of the
    // centre.
    key->setPosition({panelCentre.x - (upper ? 1.5f : 2) * key->width() - kKeyGap + step.width * column,
                      panelCentre.y - key->height() / 2 - (upper ? 0 : step.height)});
    return atContentScale(key);
}

void CustomMessageBoxLayer::ask(int guardedId) {
    // The id goes in first because it decides whether `setVisible` touches the owner, and `init`
    // must rebuild the children that `onExit` may have removed.
    setSenderId(guardedId);
    init();
    setVisible(true);
}

void CustomMessageBoxLayer::generateEquation() {
    // Draws of 0.5 and 0.5 give the sum 15 and the addend 7, so the text is "7 + 8 = ". Sums from
    // 11 up to 19 have two figures and no zero, which matters because there is no 0 key.
    expectedSum = static_cast<int>(randomFraction() * 8 + 11);
    const int addend = static_cast<int>(randomFraction() * static_cast<float>(expectedSum));
    questionText = format("%d + %d = ", addend, expectedSum - addend);
}

void CustomMessageBoxLayer::numClick(MenuItem& key) {
    typedAnswer += std::to_string(key.tag() - kKeyTagBase);
    // A third press stops here, so it neither changes the shown answer nor queues a second
    // verdict.
    if (typedAnswer.size() > kMostFigures) return;
    if (auto* answer = child<Label>(kAnswerTag)) answer->setText(typedAnswer);
    // For 15, the first press "1" is one figure against two and waits; the second press goes on to
    // the verdict.
    if (typedAnswer.size() != std::to_string(expectedSum).size()) return;

    const bool right = parseInt(typedAnswer) == expectedSum;
    run(sequence(delay(kVerdictSeconds), call([this, right] { right ? approoveClick() : backClick(); })));
}

void CustomMessageBoxLayer::approoveClick() {
    if (!isTextVariant()) {
        ownerLayer.doAction(senderId);
    } else if (messageText.empty() && ownerKind == OwnerKind::BrandRollBack) {
        NetConnector::restoreToDefault();
        showScreen(LogoLoadScreen::create());
    }
}

void CustomMessageBoxLayer::backClick() {
    stopActions();  // A close overtakes a verdict that is still on its way.
    if (isTextVariant()) {
        pauseOffParent();
        onExit();
    } else {
        ownerLayer.skipAction(senderId);
    }
}

void CustomMessageBoxLayer::pauseOnParent() {
    if (isTextVariant()) ownerLayer.pauseOn();
}

void CustomMessageBoxLayer::pauseOffParent() {
    if (isTextVariant()) ownerLayer.pauseOff();
}

// The pause calls do nothing for the guarded kind, so its owner must freeze and free itself around
// `ask`.
void CustomMessageBoxLayer::setVisible(bool visible) {
    visible ? pauseOnParent() : pauseOffParent();
    Layer::setVisible(visible);
}

void CustomMessageBoxLayer::onEntered() {
    pauseOnParent();
    Layer::onEntered();
}

void CustomMessageBoxLayer::onExit() {
    removeAllChildren();
    Layer::onExit();
}

}  // namespace nimbero
