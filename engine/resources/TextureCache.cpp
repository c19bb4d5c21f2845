/*
 * Turns picture files into textures, on the spot or through worker threads. A request records its
 * callback in waiting_ and its source in queued_; a worker decodes the source into finished_, and
 * deliverOne uploads the result, caches it and answers. Workers never touch textures_, waiting_ or
 * dense_, so these go without a lock and belong to the calling thread. Answers to queued requests
 * come only while deliverAnswers or loadTogether runs.
 */
#include "engine/resources/TextureCache.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/ImageFile.h"
#include "engine/platform/Memory.h"

namespace engine {
namespace {

constexpr float kDenseFrom = 1.2f;
constexpr unsigned kMostWorkers = 8;
/// A photo keeps its size in points, but no screen has use for more pixels than this.
constexpr int kLongestPhotoSide = 2048;

void ignore(const Ref<Texture>& /*texture*/) {}

std::string twinOf(std::string path, const char* mark) {
    return path.insert(std::min(path.rfind('.'), path.size()), mark);
}

}  // namespace

TextureCache::TextureCache(Files& files, const Disk& disk, Window& window)
    : files_(files), disk_(disk), window_(window) {}

void TextureCache::setPixelsPerPoint(float pixelsPerPoint) {
    const bool wasDense = std::exchange(dense_, pixelsPerPoint > kDenseFrom);
    // Acts only on the step up past the threshold; shrinking again keeps the dense textures. The
    // loop calls request directly, because loadAsync would answer from the cache.
    if (wasDense || !dense_) return;
    for (const auto& [path, texture] : textures_) {
        if (files_.isAsset(path)) request(path, ignore);
    }
}

Ref<Texture> TextureCache::find(const std::string& name) {
    const auto cached = textures_.find(files_.resolve(name));
    return cached == textures_.end() ? nullptr : cached->second;
}

Ref<Texture> TextureCache::load(const std::string& name) {
    if (Ref<Texture> cached = find(name)) return cached;
    const Source source = sourceOf(files_.resolve(name));
    return keep(source.path, decode(source));
}

void TextureCache::loadAsync(const std::string& name, Answer answer) {
    const Ref<Texture> cached = find(name);
    cached ? answer(cached) : request(files_.resolve(name), std::move(answer));
}

void TextureCache::request(const std::string& path, Answer answer) {
    std::vector<Answer>& answers = waiting_[path];
    answers.push_back(std::move(answer));
    // The first request for a path queues it; later ones only add their callback, so the file is
    // decoded once.
    if (answers.size() > 1) return;

    // hardware_concurrency may return 0, hence the lower bound of one. If it reports 4, the first
    // four queued requests each start a thread, and later ones share those.
    if (workers_.size() < std::clamp(std::thread::hardware_concurrency(), 1U, kMostWorkers)) {
        workers_.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }
    const std::lock_guard lock(mutex_);
    // The source is settled here, so that a worker need not read dense_.
    queued_.push_back(sourceOf(path));
    workArrived_.notify_one();
}

void TextureCache::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // The wait can also return true after a stop request if work is still queued. The second test
    // then drops that work instead of decoding it.
    while (workArrived_.wait(lock, stop, [this] { return !queued_.empty(); }) && !stop.stop_requested()) {
        const Source source = std::move(queued_.front());
        queued_.pop_front();
        lock.unlock();
        Finished finished{source, decode(source)};
        lock.lock();
        finished_.push_back(std::move(finished));
        workFinished_.notify_one();
    }
}

void TextureCache::deliverAnswers() {
    // Only what is ready now, so that a long list does not hold up the frame.
    std::unique_lock lock(mutex_);
    // Each delivery unlocks the mutex, and a callback may drain the queue itself through
    // loadTogether, so the count alone does not prove that an entry is left.
    for (std::size_t ready = finished_.size(); ready > 0 && !finished_.empty(); --ready) deliverOne(lock);
}

void TextureCache::loadTogether(const std::vector<std::string>& names) {
    for (const std::string& name : names) loadAsync(name, ignore);
    std::unique_lock lock(mutex_);
    while (isLoading()) {
        workFinished_.wait(lock, [this] { return !finished_.empty(); });
        deliverOne(lock);
    }
}

void TextureCache::deliverOne(std::unique_lock<std::mutex>& lock) {
    std::optional<Finished> finished = std::move(finished_.front());
    finished_.pop_front();
    lock.unlock();

    const Source source = finished->source;
    const Ref<Texture> texture = keep(source.path, finished->picture);
    // Taken out before the callbacks run, so that one which asks for the path again starts a new
    // request.
    const auto asked = waiting_.extract(source.path);
    finished.reset();
    // The window may have become dense after this source was queued, when there was no cached
    // texture to exchange yet.
    if (texture && source.isAsset && dense_ && !source.dense) request(source.path, ignore);
    if (!isLoading()) returnFreeMemory();
    for (const Answer& answer : asked.mapped()) answer(texture);
    lock.lock();
}

void TextureCache::remove(const std::string& name) {
    textures_.erase(files_.resolve(name));
}

void TextureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

TextureCache::Source TextureCache::sourceOf(const std::string& path) const {
    return {path, files_.isAsset(path), dense_};
}

Result<TextureCache::Decoded> TextureCache::decode(const Source& source) const {
    const auto read = [this](const std::string& path) -> Result<Image> {
        const Result<std::string> bytes = disk_.read(path);
        return bytes ? decodeImage(*bytes) : bytes.failure();
    };

    const bool dense = source.isAsset && source.dense && disk_.exists(twinOf(source.path, "@2x"));
    const Result<Image> image = read(dense ? twinOf(source.path, "@2x") : source.path);
    if (!image) return image.failure();

    // A twin 200 pixels wide measures 100 points, like a plain picture of 100 pixels.
    const Size size = Size{static_cast<float>(image->width), static_cast<float>(image->height)} * (dense ? 0.5f : 1);
    if (!source.isAsset) return Decoded{size, image->fitted(kLongestPhotoSide), std::nullopt};

    const Result<Image> closeup = read(twinOf(source.path, dense ? ".closeup@2x" : ".closeup"));
    return Decoded{size, *image, closeup ? std::optional(*closeup) : std::nullopt};
}

Ref<Texture> TextureCache::keep(const std::string& path, const Result<Decoded>& picture) {
    if (!picture) {
        logFileError("load", path, picture.reason());
        return nullptr;
    }
    Texture texture{picture->size, window_.upload(picture->image)};
    if (!texture.surface) return nullptr;
    if (picture->closeup) texture.closeup = window_.upload(*picture->closeup);

    // A picture that is loaded again changes under the sprites that show it.
    Ref<Texture>& cached = textures_[path];
    // Writing into the existing object, not replacing the pointer, lets every holder see the new
    // picture.
    if (!cached) cached = std::make_shared<Texture>();
    *cached = std::move(texture);
    return cached;
}

}  // namespace engine
