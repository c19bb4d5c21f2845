/*
 * Switches scenes, fits the visible area to the window and draws the running scene with the
 * overlay on top. A requested scene waits in nextScene_ until changeScene lets the old one leave
 * and the new one enter.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"

namespace engine {

Size View::visibleSize() const {
    constexpr float kNarrowest = 4.0f / 3;
    constexpr float kWidest = 20.0f / 9;
    // With a design height of 600, a square frame is raised to 4:3 and shows 800 by 600.
    return {designSize.height * std::clamp(frameSize.width / frameSize.height, kNarrowest, kWidest), designSize.height};
}

Director::Director() {
    overlay_->onEnter();
    overlay_->onEntered();
}

void Director::setView(View view) {
    view_ = std::move(view);
    fitInto(view_->frameSize);
}

void Director::fitInto(Size window) {
    const Size visible = visibleSize();
    pixelsPerPoint_ = std::min(window.width / visible.width, window.height / visible.height);
    textures().setPixelsPerPoint(pixelsPerPoint_);
}

void Director::changeScene() {
    while (nextScene_) {
        leaveScene();
        // Emptied before the scene enters, so that a request made in onEnter survives for the next
        // round.
        scene_ = std::exchange(nextScene_, nullptr);
        scene_->onEnter();
        scene_->onEntered();
    }
}

void Director::leaveScene() {
    if (!scene_) return;
    scene_->onExit();
    scene_->cleanUp();
    scene_.reset();
}

void Director::clearStage() {
    leaveScene();
    nextScene_.reset();
    overlay_->removeAllChildren();
}

void Director::render(DrawList& list) const {
    list.reset(visibleSize(), pixelsPerPoint());
    if (scene_) scene_->render(list, {});
    overlay_->render(list, {});
}

}  // namespace engine
