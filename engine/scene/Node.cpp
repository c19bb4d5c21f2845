/*
 * Keeps a tree of nodes and carries drawing, stage changes and touches through it. Children stay
 * sorted by z and then arrival, which render and backToFront rely on. Entering takes two passes:
 * onEnter goes down the whole tree before onEntered does. Hooks may change the tree, so the passes
 * walk over copies and check each child's stage. Actions and timers are shared with the scheduler
 * and ended by setting their stopped flag.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Color.h"

namespace engine {

Node::~Node() {
    stopActions();
    stopTimers();
    // A child may outlive its parent through another reference and must not keep a dangling
    // pointer.
    for (const Ref<Node>& child : children_) child->parent_ = nullptr;
}

Transform Node::localTransform() const {
    Transform transform{{scale_.x, 0}, {0, scale_.y}, {}};
    if (rotation_ != 0) {
        const float sine = std::sin(radians(rotation_));
        const float cosine = std::cos(radians(rotation_));
        // Clockwise: at 90 degrees the x axis points down, to (0, -1).
        transform.xAxis = Vec2{cosine, -sine} * scale_.x;
        transform.yAxis = Vec2{sine, cosine} * scale_.y;
    }
    // Moves the origin so that the anchor lands on the position. A plain node of 100 by 50,
    // anchored at its centre and placed at (200, 100), has its origin at (150, 75).
    transform.origin = position_ - transform.direction({anchor_.x * size_.width, anchor_.y * size_.height});
    return transform;
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

void Node::render(DrawList& list, const Transform& parentToWorld, std::uint8_t parentOpacity) const {
    if (!visible_) return;
    const Transform toWorld = parentToWorld * localTransform();
    const std::uint8_t opacity = kWhite.faded(opacity_).faded(parentOpacity).a;
    // Without fading, children get the parent's opacity as it came in, so an ancestor's fade still
    // reaches them.
    const std::uint8_t passedOn = fadesChildren_ ? opacity : parentOpacity;

    auto next = children_.begin();
    for (; next != children_.end() && (*next)->z_ < 0; ++next) (*next)->render(list, toWorld, passedOn);
    draw(list, toWorld, opacity);
    for (; next != children_.end(); ++next) (*next)->render(list, toWorld, passedOn);
}

void Node::backToFront(const std::function<void(Node&)>& visit) {
    auto next = children_.begin();
    for (; next != children_.end() && (*next)->z_ < 0; ++next) (*next)->backToFront(visit);
    visit(*this);
    for (; next != children_.end(); ++next) (*next)->backToFront(visit);
}

void Node::setZ(int z) {
    z_ = z;
    // Sorted in again with its old arrival number, so a node that returns to its former z also
    // returns to its former place among equals.
    if (parent_) parent_->insertInOrder(parent_->takeOut(*this));
}

void Node::adopt(const Ref<Node>& child, int z) {
    // Moving a child from another parent also stops its actions and timers.
    child->removeFromParent();
    child->parent_ = this;
    child->z_ = z;
    child->arrival_ = ++arrivals_;
    insertInOrder(child);

    // A child added while this node is still entering gets only onEnter here; the node's own
    // onEntered pass reaches it later.
    if (stage_ != Stage::Outside) child->onEnter();
    if (stage_ == Stage::Entered) child->onEntered();
}

void Node::insertInOrder(Ref<Node> child) {
    const auto order = [](const Ref<Node>& node) { return std::pair(node->z_, node->arrival_); };
    const auto place = std::ranges::upper_bound(children_, order(child), {}, order);
    children_.insert(place, std::move(child));
}

Ref<Node> Node::takeOut(const Node& child) {
    // The node passed in must be one of this node's children.
    const auto place = std::ranges::find_if(children_, [&](const Ref<Node>& node) { return node.get() == &child; });
    Ref<Node> taken = std::move(*place);
    children_.erase(place);
    return taken;
}

void Node::removeFromParent() {
    if (!parent_) return;
    // The parent's reference may be the last one; this copy keeps the node alive through onExit
    // and cleanUp.
    const Ref<Node> alive = parent_->takeOut(*this);
    parent_ = nullptr;
    if (stage_ != Stage::Outside) onExit();
    cleanUp();
}

void Node::removeChild(int tag) {
    if (Node* found = child(tag)) found->removeFromParent();
}

void Node::removeAllChildren() {
    for (const Ref<Node>& child : children()) child->removeFromParent();
}

Node::Lineage Node::lineage() {
    Lineage lineage;
    for (Node* node = this; node; node = node->parent_) lineage.push_back(node->shared_from_this());
    return lineage;
}

void Node::onEnter() {
    if (stage_ != Stage::Outside) return;
    stage_ = Stage::Entering;
    for (const Ref<Node>& child : children()) {
        // An earlier child's hook may have removed this one, or it may have entered already.
        if (child->parent_ == this && child->stage_ == Stage::Outside) child->onEnter();
    }
}

void Node::onEntered() {
    if (stage_ != Stage::Entering) return;
    stage_ = Stage::Entered;
    for (const Ref<Node>& child : children()) {
        if (child->stage_ == Stage::Entering) child->onEntered();
    }
}

void Node::onExit() {
    stage_ = Stage::Outside;
    letGoOfTouches();
    for (const Ref<Node>& child : children()) {
        if (child->stage_ != Stage::Outside) child->onExit();
    }
}

void Node::pause() {
    paused_ = true;
    letGoOfTouches();
}

void Node::run(ActionPtr action) {
    // Stopped actions are dropped only here, which is why hasActions has to skip them.
    std::erase_if(actions_, [](const auto& running) { return running->stopped; });
    actions_.push_back(std::make_shared<RunningAction>(RunningAction{{*this}, std::move(action)}));
    director().scheduler().add(actions_.back());
}

void Node::stopActions() {
    for (const Ref<RunningAction>& running : actions_) running->stopped = true;
    actions_.clear();
}

bool Node::hasActions() const {
    return std::ranges::any_of(actions_, [](const auto& running) { return !running->stopped; });
}

void Node::startTimer(Timer::Handler handler, float interval) {
    // A handler has at most one timer, so scheduling it again replaces the old one.
    stopTimer(handler);
    timers_.push_back(std::make_shared<Timer>(Timer{{*this}, handler, interval}));
    director().scheduler().add(timers_.back());
}

void Node::stopTimer(Timer::Handler handler) {
    const auto timer = std::ranges::find_if(timers_, [&](const auto& known) { return known->handler == handler; });
    if (timer == timers_.end()) return;
    (*timer)->stopped = true;
    timers_.erase(timer);
}

void Node::stopTimers() {
    for (const Ref<Timer>& timer : timers_) timer->stopped = true;
    timers_.clear();
}

void Node::cleanUp() {
    stopActions();
    stopTimers();
    for (const Ref<Node>& child : children_) child->cleanUp();
}

void Node::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (!enabled) letGoOfTouches();
}

bool Node::receive(const Touch& touch) {
    // This is a proxy for the finger's bit, not a copy: assigning to it changes claimedFingers_.
    auto claimed = claimedFingers_[touch.id];
    if (touch.event == TouchEvent::Began) {
        // Claimed beforehand, so that a hook which lets go of its touches lets go of this one too.
        claimed = true;
        const bool wanted = onTouchBegan(touch);
        if (!wanted) claimed = false;
        return wanted;
    }

    if (!claimed) return false;
    // Settled before the hook runs, so a finger that ends or is cancelled is already released when
    // its hook is called.
    claimed = touch.event == TouchEvent::Moved;
    if (touch.event == TouchEvent::Moved) onTouchMoved(touch);
    if (touch.event == TouchEvent::Ended) onTouchEnded(touch);
    if (touch.event == TouchEvent::Cancelled) onTouchCancelled(touch);
    return true;
}

}  // namespace engine
