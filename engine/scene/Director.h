#pragma once

#include <optional>
#include <string>

#include "engine/actions/Scheduler.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {

/// The window as the game sees it. The design height fills the frame, and the width follows the frame's shape
/// from 4:3 to 20:9; other shapes get bars. What is visible starts at the origin.
struct View {
    std::string title;
    Size frameSize;
    Size designSize;

    Size visibleSize() const;
};

/// Runs one scene at a time, under an overlay that outlives them all.
class Director {
public:
    Director();

    const std::optional<View>& view() const { return view_; }
    void setView(View view);
    /// For a window that has changed its size: what is visible stays, and is drawn larger or smaller.
    void fitInto(Size window);
    float pixelsPerPoint() const { return pixelsPerPoint_; }

    float contentScale() const { return contentScale_; }
    void setContentScale(float scale) { contentScale_ = scale; }

    /// The change is made between frames. Until then the running scene gets no touch, timer or action step.
    void replaceScene(Ref<Scene> scene) { nextScene_ = std::move(scene); }
    bool isReplacingScene() const { return nextScene_ != nullptr; }
    /// Makes the requested change, and any that the entering scene requests in turn.
    void changeScene();

    Scene* runningScene() const { return scene_.get(); }
    Scene& overlay() const { return *overlay_; }
    Scheduler& scheduler() { return scheduler_; }

    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    /// Asks the host to end the app.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    void render(DrawList& list) const;

    /// Lets the running scene leave with none to follow it.
    void clearStage();

private:
    void leaveScene();

    std::optional<View> view_;
    float pixelsPerPoint_ = 1;
    float contentScale_ = 1;
    Scheduler scheduler_{*this};
    Ref<Scene> overlay_ = std::make_shared<Scene>();
    Ref<Scene> scene_;
    Ref<Scene> nextScene_;
    bool animating_ = true;
    bool ended_ = false;
};

}  // namespace engine
