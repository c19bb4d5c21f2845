#include "engine/audio/Audio.h"

namespace engine {

void Audio::playEffect(const std::string& name) {
    if (!name.empty()) device_.playEffect(files_.resolve(name));
}

void Audio::loopMusic(const std::string& name) {
    if (name.empty()) return;
    device_.loopMusic(files_.resolve(name));
    music_ = Music::Playing;
}

void Audio::pauseMusic() {
    if (music_ != Music::Playing) return;
    device_.setMusicPaused(true);
    music_ = Music::Paused;
}

void Audio::resumeMusic() {
    if (music_ != Music::Paused) return;
    device_.setMusicPaused(false);
    music_ = Music::Playing;
}

void Audio::stopMusic() {
    device_.stopMusic();
    music_ = Music::Stopped;
}

}  // namespace engine
