/*
 * Plays effects and looping music through SDL_mixer, opening the audio device only when the first
 * sound is requested. Each play request goes through `load`, which opens the device if need be and
 * then takes the sound from a cache keyed by path, reading the file on a first request. The
 * outcome of opening is remembered, failure included, so pausing, stopping and volume changes
 * merely check it.
 */
#include "engine/platform/SoundDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <cmath>
#include <map>
#include <optional>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 512;
constexpr int kVoices = 24;
constexpr int kAnyVoice = -1;
constexpr int kForever = -1;

template <class Sound>
using Cache = std::map<std::string, std::unique_ptr<Sound, void (*)(Sound*)>>;

/// On a machine without a sound card ALSA prints a screenful of its own; our one line says enough.
void hushAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*);
    // Looked up at run time, so nothing here links against ALSA; a null result means the symbol is
    // not loaded and there is nothing to hush.
    const auto setHandler = reinterpret_cast<int (*)(Handler)>(::dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setHandler) setHandler([](const char*, int, const char*, int, const char*) {});
}

class Mixer final : public SoundDevice {
public:
    ~Mixer() override {
        // Sounds must be freed while the mixer is still open, and the members' own destruction
        // would come only after this body.
        effects_.clear();
        tunes_.clear();
        if (isOpen()) Mix_CloseAudio();
        if (SDL_WasInit(SDL_INIT_AUDIO) != 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playEffect(const std::string& path) override {
        // With all 24 channels busy, SDL_mixer finds no free one and the effect is dropped.
        if (Mix_Chunk* effect = load(effects_, path, Mix_LoadWAV, Mix_FreeChunk)) Mix_PlayChannel(kAnyVoice, effect, 0);
    }

    void stopEffects() override {
        if (isOpen()) Mix_HaltChannel(kAnyVoice);
    }

    void loopMusic(const std::string& path) override {
        if (Mix_Music* tune = load(tunes_, path, Mix_LoadMUS, Mix_FreeMusic)) {
            Mix_VolumeMusic(musicVolume_);
            Mix_PlayMusic(tune, kForever);
        }
    }

    void setMusicPaused(bool paused) override {
        if (isOpen()) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

    void stopMusic() override {
        if (isOpen()) Mix_HaltMusic();
    }

    void setMusicVolume(float volume) override {
        // Remembered even while the device is closed, for `loopMusic` to apply; 0.5 becomes 64 of
        // 128.
        musicVolume_ = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
        if (isOpen()) Mix_VolumeMusic(musicVolume_);
    }

private:
    bool isOpen() const { return opened_.value_or(false); }

    bool open() {
        if (opened_) return *opened_;
        hushAlsa();
        opened_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                  Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
        if (isOpen()) {
            Mix_AllocateChannels(kVoices);
        } else {
            logInfo(std::string("Playing without sound: ") + SDL_GetError());
        }
        return isOpen();
    }

    template <class Sound>
    Sound* load(Cache<Sound>& cache, const std::string& path, Sound* (*read)(const char*), void (*free)(Sound*)) {
        if (!open()) return nullptr;
        auto known = cache.find(path);
        if (known == cache.end()) {
            // A failed read is stored as a null pointer, so the file is neither tried nor logged
            // again.
            known = cache.try_emplace(path, read(path.c_str()), free).first;
            if (!known->second) logFileError("load", path, SDL_GetError());
        }
        return known->second.get();
    }

    std::optional<bool> opened_;
    int musicVolume_ = MIX_MAX_VOLUME;
    Cache<Mix_Chunk> effects_;
    Cache<Mix_Music> tunes_;
};

}  // namespace

std::unique_ptr<SoundDevice> makeSystemSoundDevice() {
    return std::make_unique<Mixer>();
}

}  // namespace engine
