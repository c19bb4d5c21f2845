/*
 * Keeps one hidden hand on a screen and shows it, still or swinging, at a given point. hide()
 * undoes either way of showing, so the same hand can be used again.
 */
#include "Classes/levels/HelpingHand.h"

#include "Classes/frame/Screen.h"

namespace nimbero {
namespace {

constexpr int kHiddenZ = 250;
constexpr float kBobSeconds = 0.2f;

}  // namespace

HelpingHand& HelpingHand::addTo(Node& screen) {
    const auto hand = std::make_shared<HelpingHand>();
    hand->initWithFile("help_hand.png");
    return screen.addChild(hidden(anchored(hand, kTopLeftAnchor)), kHiddenZ, kTag);
}

void HelpingHand::showAt(Vec2 point, int z) {
    setPosition(point);
    setZ(z);
    setVisible(true);
}

void HelpingHand::bobAt(Vec2 point, Vec2 swing, int z) {
    showAt(point, z);
    run(forever(sequence(moveTo(kBobSeconds, point + swing), moveTo(kBobSeconds, point))));
}

void HelpingHand::hide() {
    // The swing never ends by itself, and would go on moving the hidden hand.
    stopActions();
    setVisible(false);
    setPosition({});
}

}  // namespace nimbero
