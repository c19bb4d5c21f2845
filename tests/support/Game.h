#pragma once

#include <mutex>

#include "Classes/frame/Prelude.h"
#include "jni/Entry.h"
#include "tests/support/Fakes.h"

namespace nimbero::test {

/// The whole game with its real assets, in a window that nobody sees, on a clock that moves only when stepped.
/// Whatever goes wrong in driving it is thrown.
class Game {
public:
    struct Device {
        int width = 1280;
        int height = 720;
        Language language = Language::English;
        std::string assetFolder = NIMBERO_ASSETS;
    };

    Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    /// Starts the engine on `device`, with an empty scene and no application.
    void startEngine();
    /// Starts the app, or starts it again over the same data folder.
    void launch(const LaunchOptions& options = {});
    /// Launches, and waits for the screen that follows the boot screen.
    void boot();
    void quit() { engine_.reset(); }
    bool isRunning() const { return engine_ != nullptr; }

    // Time. Pictures and replies that are under way arrive before the next step, unless `waitsForWorkers` is off.

    void step(int frames = 1);
    void wait(float seconds) { step(static_cast<int>(std::lround(seconds * Engine::kStepsPerSecond))); }
    /// Gives the seconds that it took.
    float waitUntil(const std::function<bool()>& condition, float limit = 30);
    /// Waits until another scene runs.
    float waitForNextScreen();

    template <class Screen>
    Screen& waitFor() {
        waitUntil(isShowing<Screen>);
        return screen<Screen>();
    }

    /// Replaces the scene and lets the new one enter.
    template <class Screen>
    Screen& open(const Ref<Screen>& layer) {
        open(Scene::holding(layer));
        return *layer;
    }
    void open(const Ref<Scene>& scene);

    // Fingers. A tap or a drag ends with one step, so that a screen that it asks for is there.

    void press(Vec2 point, int finger = 0) { input().press(finger, fingerAt_[finger] = point); }
    void move(Vec2 point, int finger = 0) { input().drag(finger, fingerAt_[finger] = point); }
    void lift(int finger = 0) { input().release(finger, fingerAt_[finger]); }
    void tap(Vec2 point, int finger = 0);
    void tap(const Node& node, int finger = 0) { tap(centreOf(node), finger); }
    void drag(Vec2 from, Vec2 to, int frames = 10);

    static Vec2 centreOf(const Node& node) { return node.toWorld(node.size().centre()); }

    // Looking

    /// Every `T` in a tree, back to front.
    template <class T>
    static std::vector<T*> all(Node& root = *director().runningScene()) {
        std::vector<T*> found;
        root.backToFront([&](Node& node) {
            if (auto* typed = dynamic_cast<T*>(&node)) found.push_back(typed);
        });
        return found;
    }

    template <class T>
    static std::vector<T*> shown(Node& root = *director().runningScene()) {
        std::vector<T*> found = all<T>(root);
        std::erase_if(found, [](const T* node) { return !node->isShown(); });
        return found;
    }

    template <class T>
    static bool isShowing() {
        return !shown<T>().empty();
    }

    /// The frontmost `T` that shows.
    template <class T>
    static T& screen() {
        const std::vector<T*> found = shown<T>();
        if (found.empty()) throw std::runtime_error(std::string("nothing shows of the type ") + typeid(T).name());
        return *found.back();
    }

    /// The node at the end of a path of tags.
    template <class T = Node>
    static T& at(Node& root, std::initializer_list<int> tags) {
        Node* node = &root;
        for (const int tag : tags) node = node ? node->child(tag) : nullptr;
        if (auto* typed = dynamic_cast<T*>(node)) return *typed;
        throw std::runtime_error("no such node under the tag " + std::to_string(*tags.begin()));
    }

    static bool shows(const Sprite& sprite, const std::string& picture);
    static bool showsText(const std::string& words);
    /// Closes the open message boxes by their buttons, and gives their texts.
    std::vector<std::string> readMessages();

    Image picture();
    void savePicture(const std::string& pngPath);

    std::vector<std::string> takeSounds() { return std::exchange(sound.effects, {}); }
    std::vector<std::string> takeErrors();
    bool logged(const std::string& line) const;
    /// Empties every record, for a long run.
    void forgetHistory();

    Device device;
    bool waitsForWorkers = true;
    TempFolder data;
    SteppedClock clock;
    FaultyDisk disk;
    RecordingSound sound;
    RecordingJava java;

private:
    std::unique_ptr<Window> window_;
    std::unique_ptr<Engine> engine_;
    std::map<int, Vec2> fingerAt_;
    mutable std::mutex logMutex_;
    std::vector<std::string> log_;
    std::vector<std::string> errors_;
};

}  // namespace nimbero::test
