#pragma once

#include <memory>
#include <string>

namespace engine {

/// The loudspeaker. Paths are resolved; a file that does not load is logged once and stays silent.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    virtual void playEffect(const std::string& path) = 0;
    virtual void stopEffects() = 0;

    virtual void loopMusic(const std::string& path) = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
};

/// The machine's own device, opened at the first sound. Without one, everything is silent.
std::unique_ptr<SoundDevice> makeSystemSoundDevice();

}  // namespace engine
