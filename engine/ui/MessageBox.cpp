/*
 * Builds a message panel from code alone and queues such panels on the director's overlay. The
 * overlay's children are the queue: show adds a box, visible only if it is the first, and close
 * removes it and wakes the next in front. The constructor stacks the contents upwards from the
 * button and sizes the panel last, once their height is known.
 */
#include "engine/ui/MessageBox.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSlice.h"

namespace engine {
namespace {

constexpr Color kVeil{30, 20, 45, 150};
constexpr Color kPaper{255, 250, 238};
constexpr Color kInk{59, 42, 77};
constexpr Color kButton{54, 160, 105};
constexpr Color kPressedButton{35, 120, 82};

constexpr const char* kFont = "Helvetica";
constexpr float kPanelWidth = 600;
constexpr float kMargin = 32;
constexpr Size kButtonSize{180, 64};
// Limits only what is displayed; text_ keeps the whole message.
constexpr std::size_t kMostCharacters = 300;
constexpr int kMostWaiting = 12;

/// A white square with round corners, each a third of its side.
Ref<Texture> roundedSquare() {
    constexpr int kSide = 192;
    constexpr float kRadius = kSide / 3.0f;
    // How far a pixel lies, along one axis, beyond the centre of the nearest corner's circle, or 0
    // between the centres. Those lie at 64 and 128, so pixel 0 gives 63.5 and pixel 96 gives 0.
    const auto pastCorner = [](int pixel) {
        return std::max(std::abs(static_cast<float>(pixel) + 0.5f - kSide / 2.0f) - kRadius / 2, 0.0f);
    };

    const Image image = Image::clear(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The half pixel softens the edge: cover falls from 1 at a distance of 63.5 to 0 at
            // 64.5.
            const float cover = std::clamp(kRadius + 0.5f - std::hypot(pastCorner(x), pastCorner(y)), 0.0f, 1.0f);
            image.at(x, y) = kWhite.faded(static_cast<std::uint8_t>(255 * cover)).premultiplied();
        }
    }
    // The texture counts as 72 units wide despite its 192 pixels, so a nine-slice made from it has
    // corners of 24 units.
    return std::make_shared<Texture>(Texture{{72, 72}, platform().window.upload(image)});
}

Ref<NineSlice> plate(const Ref<Texture>& shape, Size size, Color color) {
    auto plate = std::make_shared<NineSlice>(shape);
    plate->setSize(size);
    plate->setColor(color);
    return plate;
}

}  // namespace

MessageBox::MessageBox(std::string text, const std::string& title) : ColorLayer(kVeil), text_(std::move(text)) {
    setTouchEnabled(true);
    const Ref<Texture> shape = roundedSquare();
    NineSlice& panel = addChild(plate(shape, {}, kPaper));

    const auto ok = SpriteMenuItem::create(plate(shape, kButtonSize, kButton),
                                           plate(shape, kButtonSize, kPressedButton), [this](MenuItem&) { close(); });
    ok->addChild(Label::create("OK", {kFont, 30})).setPosition(kButtonSize.centre());
    ok->setPosition({kPanelWidth / 2, kMargin + kButtonSize.height / 2});
    panel.addChild(Menu::create({ok}));

    // Starts at 128, above the button and a margin on either side of it. A text 100 high is then
    // centred at 178, and the next one starts at 260.
    float top = 2 * kMargin + kButtonSize.height;
    const auto stack = [&](std::string_view words, float fontSize) {
        if (words.empty()) return;
        const TextLayout layout{{kPanelWidth - 2 * kMargin, 0}};
        Label& label = panel.addChild(Label::create(std::string(words), {kFont, fontSize}, layout));
        label.setColor(kInk);
        label.setPosition({kPanelWidth / 2, top + label.height() / 2});
        top += label.height() + kMargin;
    };
    // The text goes in before the title because the stack grows upwards. An empty title takes up
    // no room.
    stack(firstCharacters(text_, kMostCharacters), 28);
    stack(title, 38);

    panel.setSize({kPanelWidth, top});
    panel.setPosition(size().centre());
}

void MessageBox::show(const std::string& text, const std::string& title) {
    logInfo("Message: " + text);
    Scene& overlay = director().overlay();
    // The box on display counts towards the limit as well.
    if (overlay.childCount() >= kMostWaiting) return;
    // Read before the new box is added, or the count would never be 0.
    const bool first = overlay.childCount() == 0;
    MessageBox& box = overlay.addChild(std::make_shared<MessageBox>(text, title));
    // The constructor turns touches on, so a waiting box has to have them turned off until its
    // turn.
    box.setVisible(first);
    box.setTouchEnabled(first);
}

void MessageBox::close() {
    removeFromParent();
    // Looked up after the removal, so that the front one is the next box and not this one.
    const auto waiting = director().overlay().children<MessageBox>();
    if (waiting.empty()) return;
    waiting.front()->setVisible(true);
    waiting.front()->setTouchEnabled(true);
}

}  // namespace engine
