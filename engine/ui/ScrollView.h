#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace engine {

/// A window onto content that scrolls up and down, glides after a flick and, when short, stays at the top.
///
/// The newest finger leads. The view goes by where that finger is, not by how far it has just moved, so a touch
/// that a child forwards to it and that also reaches it directly counts once.
class ScrollView : public Node {
public:
    explicit ScrollView(Size viewSize);

    /// The parent of everything that scrolls.
    Node& content() const { return content_; }
    void setContentHeight(float height);

    /// Of the content's lower edge above the view's.
    float offset() const { return content_.position().y; }
    void setOffset(float offset);

    void render(DrawList& list, const Transform& parentToWorld, std::uint8_t parentOpacity) const override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void letGoOfTouches() override;

private:
    void update(float seconds);

    Node& content_;
    std::optional<int> finger_;
    float fingerY_ = 0;
    float offsetLastFrame_ = 0;
    float speed_ = 0;
};

}  // namespace engine
