/*
 * Drops spinning stars from above the level and turns a touched one into sparks. timeline() only
 * sets the rhythm; its caller passes in what drops a star and what ends the rain. dropStar()
 * enters each star in starsArray, where burstStarAt() looks for it. A star that falls untouched
 * stays in that list until clear().
 */
#include "Classes/levels/StarRain.h"

#include "Classes/frame/MusicPlistParser.h"
#include "Classes/frame/Screen.h"
#include "Classes/levels/Motions.h"

namespace nimbero {
namespace {

constexpr int kStarCount = 20;
constexpr int kStarKinds = 6;
constexpr float kSecondsBetweenStars = 0.2f;
constexpr float kFallSeconds = 5.3f;
constexpr float kSecondsPerTurn = 1.5f;
constexpr float kWidestDrift = 100;

}  // namespace

ActionPtr StarRain::timeline(std::function<void()> dropStar, std::function<void()> end) {
    // The drops take 20 * 0.2 = 4 seconds. The last star starts at 3.8 and lands at 9.1, just
    // before `end` at 9.3.
    return sequence(repeat(kStarCount, sequence(call(std::move(dropStar)), delay(kSecondsBetweenStars))),
                    delay(kFallSeconds), call(std::move(end)));
}

void StarRain::dropStar() {
    // The lower bound turns 0 into 1, as no picture is numbered 0 here: a fraction of 0.1 gives
    // kind 1, and 0.5 gives 3. The kind is also the star's tag, from which the burst picks its
    // picture.
    const int kind = std::max(static_cast<int>(kStarKinds * randomFraction()), 1);
    const Ref<Sprite> star = atContentScale(Sprite::fromFile(format("star_%d.png", kind)));
    const float x = randomFraction() * visibleSize().width;
    star->setPosition({x, visibleSize().height + 1.5f * star->height()});
    starsArray.push_back(star);
    level.addChild(star, z, kind);

    const float drift = (2 * randomFraction() - 1) * kWidestDrift;
    star->run(moveTo(kFallSeconds, {x + drift, -3 * star->height()}));
    star->run(forever(rotateBy(kSecondsPerTurn, 360)));
}

void StarRain::burstStarAt(Vec2 point) {
    const auto hit = std::ranges::find_if(starsArray, [point](const Ref<Sprite>& star) {
        return Rect::around(star->position(), star->size() * star->scale()).contains(point);
    });
    if (hit == starsArray.end()) return;

    // The last star fills the gap, so removal shifts nothing but does not keep the order. The
    // local reference keeps the burst star alive for the sparks, which still read its place, tag,
    // scale and z.
    const Ref<Sprite> star = std::exchange(*hit, Ref<Sprite>(starsArray.back()));
    starsArray.pop_back();
    star->removeFromParent();
    playEffect("star");

    const Burst sparks{.picture = format("star_%d_small.png", star->tag()),
                       .count = 25,
                       .startRadius = 25,
                       .endRadius = {50, 50},
                       .startSize = 10};
    level.addChild(burstFrom(*star, sparks, star->scale()), star->z());
}

}  // namespace nimbero
