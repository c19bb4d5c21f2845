#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/graphics/Texture.h"
#include "engine/resources/Files.h"

namespace engine {

/// Textures by resolved path. Dropping one gives up only the cache's own reference.
///
/// An asset "a.png" may have twins: "a@2x.png", which a tall window loads in its place, and "a.closeup.png", which
/// is drawn while the picture is magnified.
class TextureCache {
public:
    /// Gets null when the picture does not load.
    using Answer = std::function<void(const Ref<Texture>&)>;

    TextureCache(Files& files, const Disk& disk, Window& window);

    /// When the window has grown tall, the cached assets are exchanged for their twins in the background.
    void setPixelsPerPoint(float pixelsPerPoint);

    /// The cached texture, or null; loads nothing.
    Ref<Texture> find(const std::string& name);
    /// Null, and logged, when the picture does not load.
    Ref<Texture> load(const std::string& name);
    /// Decodes on a worker thread. Answers exactly once: at once if cached, else from `deliverAnswers`.
    void loadAsync(const std::string& name, Answer answer);

    /// Decodes the pictures side by side and waits for them, and for any earlier requests.
    void loadTogether(const std::vector<std::string>& names);

    void deliverAnswers();
    bool isLoading() const { return !waiting_.empty(); }

    void remove(const std::string& name);
    void removeUnused();
    void removeAll() { textures_.clear(); }

private:
    struct Source {
        std::string path;
        bool isAsset = false;
        bool dense = false;
    };

    struct Decoded {
        Size size;
        Image image;
        std::optional<Image> closeup;
    };

    struct Finished {
        Source source;
        Result<Decoded> picture;
    };

    Source sourceOf(const std::string& path) const;
    void request(const std::string& path, Answer answer);
    void deliverOne(std::unique_lock<std::mutex>& lock);
    Result<Decoded> decode(const Source& source) const;
    Ref<Texture> keep(const std::string& path, const Result<Decoded>& picture);
    void work(const std::stop_token& stop);

    Files& files_;
    const Disk& disk_;
    Window& window_;
    bool dense_ = false;
    std::unordered_map<std::string, Ref<Texture>> textures_;
    std::unordered_map<std::string, std::vector<Answer>> waiting_;

    std::mutex mutex_;  // Guards the two queues, which are all that the workers share.
    std::condition_variable_any workArrived_;
    std::condition_variable workFinished_;
    std::deque<Source> queued_;
    std::deque<Finished> finished_;
    std::vector<std::jthread> workers_;
};

}  // namespace engine
