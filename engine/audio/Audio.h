#pragma once

#include <string>

#include "engine/platform/SoundDevice.h"
#include "engine/resources/Files.h"

namespace engine {

/// Effects and one piece of background music, by asset name. It behaves alike with and without a sound device.
class Audio {
public:
    Audio(Files& files, SoundDevice& device) : files_(files), device_(device) {}

    /// Once, at its own pitch, in the middle and at full gain.
    void playEffect(const std::string& name);
    void stopAllEffects() { device_.stopEffects(); }

    void loopMusic(const std::string& name);
    void pauseMusic();
    void resumeMusic();
    void stopMusic();
    bool isMusicPlaying() const { return music_ == Music::Playing; }
    void setMusicVolume(float volume) { device_.setMusicVolume(volume); }

private:
    enum class Music { Stopped, Playing, Paused };

    Files& files_;
    SoundDevice& device_;
    Music music_ = Music::Stopped;
};

}  // namespace engine
