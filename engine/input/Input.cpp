/*
 * Routes each finger to the nodes that accepted its press, and tilt to every node listening at
 * that moment. A press walks the listeners front to back and records followers; later drags, lifts
 * and cancels go to those followers alone, through send. Handlers may change the scene, so mayHear
 * is asked again before each delivery.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// A finger that has not travelled this far is only trembling, and still makes a tap.
constexpr float kTremble = 4;

}  // namespace

void Input::press(Contact contact, Vec2 location) {
    auto* const slot = std::ranges::find_if(fingers_, [](const auto& finger) { return !finger; });
    // A contact that is already down, or one more than the slots can hold, is ignored.
    if (find(contact) || slot == fingers_.end()) return;

    const Touch touch{static_cast<int>(slot - fingers_.begin()), TouchEvent::Began, location, location};
    Finger& finger = slot->emplace(Finger{contact, touch, {}});
    for (const Ref<Node>& node : frontToBack(&Node::isTouchEnabled)) {
        // The list was gathered before any handler ran, so an earlier one may have switched this
        // node off since.
        if (!mayHear(*node) || !node->isTouchEnabled()) continue;
        const Node::Lineage alive = node->lineage();
        if (!node->receive(touch)) continue;
        finger.followers.push_back(node);
        // Swallowing counts only for a node that accepted the touch; one that declined lets it
        // pass to those behind.
        if (node->swallowsTouches()) break;
    }
}

void Input::drag(Contact contact, Vec2 location) {
    Finger* finger = find(contact);
    if (!finger) return;
    const float distance = (location - finger->touch.location).length();
    // Until the first move is sent, distance is measured from the press: 3 points away stays
    // silent, 4 sends a move. After that any change counts.
    const bool moved = finger->touch.event == TouchEvent::Moved ? distance > 0 : distance >= kTremble;
    if (moved) send(*finger, TouchEvent::Moved, location);
}

void Input::release(Contact contact, Vec2 location) {
    Finger* finger = find(contact);
    if (!finger) return;
    send(*finger, TouchEvent::Ended, location);
    // The slot is freed after the handlers have run, so a press made meanwhile cannot take the
    // same id.
    fingers_[finger->touch.id].reset();
}

void Input::cancelAll() {
    for (std::optional<Finger>& finger : fingers_) {
        if (finger) send(*finger, TouchEvent::Cancelled, finger->touch.location);
        finger.reset();
    }
}

void Input::step(float seconds) {
    sinceTilt_ += seconds;
    if (!tiltSensorOn_ || sinceTilt_ + kTimeTolerance < tiltInterval_) return;
    // Time beyond the interval is dropped rather than carried over, so a long step yields one
    // report, not several.
    sinceTilt_ = 0;
    for (const Ref<Node>& node : frontToBack(&Node::isTiltEnabled)) {
        if (mayHear(*node)) node->onTilt(tilt_);
    }
}

Input::Finger* Input::find(Contact contact) {
    for (std::optional<Finger>& finger : fingers_) {
        if (finger && finger->contact == contact) return &*finger;
    }
    return nullptr;
}

void Input::send(Finger& finger, TouchEvent event, Vec2 location) {
    // The new touch is built in full before it is assigned, so the old location can become the
    // previous one.
    finger.touch = {finger.touch.id, event, location, finger.touch.location};
    for (const std::weak_ptr<Node>& follower : finger.followers) {
        const Ref<Node> node = follower.lock();
        if (!node || !mayHear(*node)) continue;
        const Node::Lineage alive = node->lineage();
        node->receive(finger.touch);
    }
}

bool Input::mayHear(const Node& node) const {
    // While a scene is being replaced, only nodes under the overlay hear anything.
    return node.isActive() && (!director_.isReplacingScene() || &node.root() == &director_.overlay());
}

std::vector<Ref<Node>> Input::frontToBack(bool (Node::*listens)() const) const {
    std::vector<Ref<Node>> listeners;
    const auto collect = [&](Node& node) {
        if ((node.*listens)()) listeners.push_back(node.shared_from_this());
    };
    if (Node* scene = director_.runningScene()) scene->backToFront(collect);
    director_.overlay().backToFront(collect);
    // The overlay was collected last, so after reversing its front node comes first.
    std::reverse(listeners.begin(), listeners.end());
    return listeners;
}

}  // namespace engine
