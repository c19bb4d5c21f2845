#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"

/// The parts of the machine that a test watches or controls.
namespace nimbero::test {

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    std::string path(const std::string& name = "") const { return path_ + name; }
    bool has(const std::string& name) const { return std::filesystem::exists(path(name)); }
    std::string read(const std::string& name) const;
    void write(const std::string& name, const std::string& bytes) const;

    using Contents = std::map<std::string, std::string>;
    /// Every file directly in the folder, by name.
    Contents contents() const;
    void replaceContents(const Contents& files) const;

private:
    std::string path_;
};

struct SteppedClock : engine::Clock {
    std::chrono::microseconds now = std::chrono::seconds(1'800'000'000);

    std::chrono::microseconds since1970() const override { return now; }
};

/// The real disk, until told to fail one step, or to stop dead at one so that nothing after it happens either.
class FaultyDisk : public engine::Disk {
public:
    enum class Fault { FailOnce, StopDead };

    /// Every file of this name, in whatever folder, is missing from then on. Before the launch, since the workers
    /// that decode pictures read the list.
    void hide(const std::string& fileName) { hidden_.insert(fileName); }

    /// `step` counts the changes to come from 1, and the reads in the folder given to `countReadsIn`.
    void plan(Fault fault, int step);
    /// Pictures are read on other threads, in no set order, so only the reads of one folder can be counted.
    void countReadsIn(std::string folder) { readsCountedIn_ = std::move(folder); }
    void mend() { plan(Fault::FailOnce, 0); }
    bool hasFailed() const { return failAt_ > 0 && steps_ >= failAt_; }

    engine::Status write(const std::string& path, std::string_view bytes) override;
    engine::Status sync(const std::string& path) override;
    engine::Status rename(const std::string& from, const std::string& to) override;
    engine::Status remove(const std::string& path) override;
    bool exists(const std::string& path) const override;
    engine::Result<std::string> read(const std::string& path) const override;

    int reads() const { return reads_; }

    /// The next reads of files whose names end so fail, as a passing input/output error would fail them.
    void failNextReadOf(std::string ending, int reads = 1);
    /// The next write of a file whose name ends so fails, as a full disk would fail it.
    void failNextWriteOf(std::string ending) { unwritableEnding_ = std::move(ending); }

private:
    bool fails() const;
    bool isHidden(const std::string& path) const;

    Fault fault_ = Fault::FailOnce;
    int failAt_ = 0;
    mutable std::atomic<int> steps_ = 0;
    std::string readsCountedIn_;
    mutable std::atomic<int> reads_ = 0;
    std::set<std::string, std::less<>> hidden_;
    mutable std::mutex unreadableMutex_;  ///< Pictures are read on other threads.
    mutable std::string unreadableEnding_;
    mutable int unreadableReads_ = 0;
    std::string unwritableEnding_;
};

/// Effects are recorded by the stem of their file, which is their key.
struct RecordingSound : engine::SoundDevice {
    std::vector<std::string> effects;
    int effectStops = 0;
    int musicStarts = 0;
    bool musicAudible = false;
    float musicVolume = 1;

    void playEffect(const std::string& path) override { effects.push_back(std::filesystem::path(path).stem()); }
    void stopEffects() override { ++effectStops; }
    void loopMusic(const std::string& /*path*/) override { musicAudible = ++musicStarts > 0; }
    void setMusicPaused(bool paused) override { musicAudible = !paused; }
    void stopMusic() override { musicAudible = false; }
    void setMusicVolume(float volume) override { musicVolume = volume; }
};

/// Records calls as "sendTracker Nimbero. Main menu" or "showFullScreenAd 3 0". Only the network's state is answered.
struct RecordingJava : engine::JavaBridge {
    std::vector<std::string> calls;
    bool online = true;
    engine::JavaBridge* passOn = nullptr;  ///< Takes every call instead.

    std::optional<engine::JavaValue> callStatic(const engine::JavaMethod& method,
                                                const engine::JavaValue& argument) override;

    std::vector<std::string> callsOf(const std::string& method) const;
    /// The calls that lead out of the app.
    std::vector<std::string> links() const { return callsOf("open"); }
};

}  // namespace nimbero::test
