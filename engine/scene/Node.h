#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Scheduler.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class DrawList;

/// A place in the scene's tree. A node owns its children, its actions and its timers.
///
/// Its position is that of its anchor, measured from the lower left corner of its parent. Children draw by z, equal
/// ones in order of arrival, negative ones behind the node. Actions, timers and touches wait while the node is not
/// in the running scene, or is paused.
class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int kNoTag = -1;

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // Placement

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    /// In fractions of the size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// Before scaling.
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    void setSize(Size size) { size_ = size; }
    float scale() const { return scale_.x; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScaleX(float scale) { scale_.x = scale; }
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    Vec2 toWorld(Vec2 point) const { return worldTransform().apply(point); }
    Vec2 fromWorld(Vec2 point) const { return worldTransform().unapply(point); }
    bool covers(Vec2 worldPoint) const { return Rect{{}, size_}.contains(fromWorld(worldPoint)); }

    // Looks

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    /// Visible, and so are all its ancestors.
    bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }
    std::uint8_t opacity() const { return opacity_; }
    void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    /// Whether the node's opacity also dims its descendants.
    void setFadesChildren(bool fades) { fadesChildren_ = fades; }

    /// Adds the node and its descendants to a picture.
    virtual void render(DrawList& list, const Transform& parentToWorld, std::uint8_t parentOpacity = 255) const;

    // The tree

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int z() const { return z_; }
    void setZ(int z);

    /// A child of a running parent enters at once.
    template <class T>
    T& addChild(Ref<T> child, int z = 0) {
        adopt(child, z);
        return *child;
    }

    template <class T>
    T& addChild(const Ref<T>& child, int z, int tag) {
        child->setTag(tag);
        return addChild(child, z);
    }

    /// The first child with that tag that is a `T`, or null.
    template <class T = Node>
    T* child(int tag) const {
        for (const Ref<Node>& candidate : children_) {
            if (candidate->tag_ != tag) continue;
            if (auto* found = dynamic_cast<T*>(candidate.get())) return found;
        }
        return nullptr;
    }

    /// The children that are a `T`, in drawing order; a copy, so that they may come and go meanwhile.
    template <class T = Node>
    std::vector<Ref<T>> children() const {
        std::vector<Ref<T>> found;
        for (const Ref<Node>& candidate : children_) {
            if (auto typed = std::dynamic_pointer_cast<T>(candidate)) found.push_back(std::move(typed));
        }
        return found;
    }

    int childCount() const { return static_cast<int>(children_.size()); }
    Node* parent() const { return parent_; }
    const Node& root() const { return parent_ ? parent_->root() : *this; }

    // Removal also stops the actions and timers of the removed nodes and of all their descendants.
    void removeFromParent();
    void removeChild(int tag);
    void removeAllChildren();

    void backToFront(const std::function<void(Node&)>& visit);

    /// Holding this keeps a node and its ancestors alive through a callback that removes them.
    using Lineage = std::vector<Ref<Node>>;
    Lineage lineage();

    // Life on the stage. An override calls its base, which tolerates a second call.

    virtual void onEnter();
    /// After the whole scene has entered.
    virtual void onEntered();
    virtual void onExit();

    /// Covers this node only, not its descendants, and is not counted.
    void pause();
    void resume() { paused_ = false; }
    bool isActive() const { return stage_ != Stage::Outside && !paused_; }

    // Actions and timers

    void run(ActionPtr action);
    void stopActions();
    bool hasActions() const;

    /// Calls a member every `interval` seconds, or every frame; scheduling it again starts its time anew.
    template <class T>
    void schedule(void (T::*handler)(float seconds), float interval = 0) {
        startTimer(static_cast<Timer::Handler>(handler), interval);
    }

    template <class T>
    void unschedule(void (T::*handler)(float seconds)) {
        stopTimer(static_cast<Timer::Handler>(handler));
    }

    /// Stops every action and timer here and in all descendants.
    void cleanUp();

    // Input

    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled);
    /// Whether a touch that this node claims is kept from those behind it.
    bool swallowsTouches() const { return swallowsTouches_; }
    void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }

    /// True claims the touch; only then do its moves and its end follow.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return true; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}

    /// Passes a touch to the hook for its event; true when this node follows it.
    bool receive(const Touch& touch);

    bool isTiltEnabled() const { return tiltEnabled_; }
    void setTiltEnabled(bool enabled) { tiltEnabled_ = enabled; }
    virtual void onTilt(float /*lean*/) {}

protected:
    virtual void draw(DrawList& /*list*/, const Transform& /*toWorld*/, std::uint8_t /*opacity*/) const {}

    /// Hears no more of the touches it has claimed. Pausing, leaving and switching touch off all do this.
    virtual void letGoOfTouches() { claimedFingers_.reset(); }

    Transform worldTransform() const;

private:
    enum class Stage { Outside, Entering, Entered };

    Transform localTransform() const;
    void adopt(const Ref<Node>& child, int z);
    void insertInOrder(Ref<Node> child);
    Ref<Node> takeOut(const Node& child);
    void startTimer(Timer::Handler handler, float interval);
    void stopTimer(Timer::Handler handler);
    void stopTimers();

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    bool fadesChildren_ = false;

    int tag_ = kNoTag;
    int z_ = 0;
    std::uint64_t arrival_ = 0;
    std::uint64_t arrivals_ = 0;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;

    Stage stage_ = Stage::Outside;
    bool paused_ = false;
    std::vector<Ref<RunningAction>> actions_;
    std::vector<Ref<Timer>> timers_;

    bool touchEnabled_ = false;
    bool swallowsTouches_ = true;
    bool tiltEnabled_ = false;
    std::bitset<Touch::kMostFingers> claimedFingers_;
};

/// A callback into a member of a node, for an answer that may come after the node has gone.
template <class T, class... Args>
std::function<void(Args...)> whileAlive(T& node, void (T::*member)(Args...)) {
    return [alive = node.weak_from_this(), &node, member](Args... args) {
        if (const Ref<Node> held = alive.lock()) (node.*member)(args...);
    };
}

}  // namespace engine
