#pragma once

#include <optional>

#include "Classes/frame/Prelude.h"

namespace nimbero {

/// A card of the carousel. It looks the same pressed or not.
class CustomMenuItem : public SpriteMenuItem {
public:
    ~CustomMenuItem() override;

    static Ref<CustomMenuItem> getNewItem(Ref<Node> normal, Ref<Node> selected, Callback callback, float width);
    bool init(Ref<Node> normal, Ref<Node> selected, Callback callback, float width);

    /// The order number is also the item's tag.
    void setCustomOrder(int order);
    int getCustomOrder() const { return customOrder; }
    void setCustomPositionX(float x) { setPosition({x, position().y}); }
    float scaledWidth() const { return width() * scale(); }

    // An item that has gone a whole width into a dead zone wraps round to the other end.
    void setDeadZones(Vec2 left, Vec2 right);
    bool isInLeftDeadZone() const { return position().x <= leftDeadZone.x - width(); }
    bool isInRigthDeadZone() const { return position().x >= rightDeadZone.x + width(); }

    void SetLeftLast(bool last) { leftLast = last; }
    void SetRightLast(bool last) { rightLast = last; }
    bool IsLeftLast() const { return leftLast; }
    bool IsRightLast() const { return rightLast; }

    static constexpr std::size_t kTextCount = 4;
    const std::string& getText(std::size_t index) const { return texts.at(index); }
    void setText(std::size_t index, std::string text) { texts.at(index) = std::move(text); }

    /// The web address of an item that shows an advertisement.
    std::optional<std::string> userObject;

protected:
    void showState() override;

private:
    int customOrder = 0;
    float itemWidth = 0;
    Vec2 rightDeadZone;
    Vec2 leftDeadZone;
    bool leftLast = false;
    bool rightLast = false;
    std::array<std::string, kTextCount> texts;
};

}  // namespace nimbero
