#pragma once

#include "Classes/frame/Prelude.h"

/// What most screens do alike.
namespace nimbero {

inline constexpr const char* kButtonSheet = "hd/buttons/Buttons";
inline constexpr Color kFaintTint{71, 75, 73, 15};
inline constexpr Vec2 kTopLeftAnchor{0, 1};

/// Replaces the running scene with a new one that holds `screen`.
void showScreen(const Ref<Node>& screen);

Vec2 visibleCentre();

template <class T>
Ref<T> atContentScale(Ref<T> node) {
    node->setScale(director().contentScale());
    return node;
}

template <class T>
Ref<T> placed(Ref<T> node, Vec2 position) {
    node->setPosition(position);
    return node;
}

template <class T>
Ref<T> anchored(Ref<T> node, Vec2 anchor) {
    node->setAnchor(anchor);
    return node;
}

template <class T>
Ref<T> tagged(Ref<T> node, int tag) {
    node->setTag(tag);
    return node;
}

template <class T>
Ref<T> hidden(Ref<T> node) {
    node->setVisible(false);
    return node;
}

/// The scale at which `measured` points come out as `wanted`. What measures nothing, like a picture that did not
/// load, keeps the scale 1: no scale would show it.
float scaleFor(float wanted, float measured);

/// A picture file in the middle of the screen.
Ref<Sprite> centredPicture(const std::string& name);

// Buttons whose pictures are `name`_0.png and, while pressed, `name`_1.png.
Ref<SpriteMenuItem> fileButton(const std::string& name, MenuItem::Callback callback);
Ref<SpriteMenuItem> sheetButton(const std::string& name, MenuItem::Callback callback);

enum class Corner { TopLeft, TopRight };

Vec2 cornerPosition(Size button, Corner corner);
Ref<SpriteMenuItem> inTopRightCorner(Ref<SpriteMenuItem> button);

/// Fades a node in and out, `seconds` each way, until its actions are stopped.
void blink(Node& node, float seconds);
void stopBlinking(Node& node);

}  // namespace nimbero
