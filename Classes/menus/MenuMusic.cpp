/*
 * Turns the looping background music on or off, leaving music that already plays running when
 * asked for on.
 */
#include "Classes/menus/MenuMusic.h"

#include "Classes/frame/MusicPlistParser.h"

namespace nimbero {
namespace {

constexpr float kMenuMusicVolume = 0.07f;

}  // namespace

void switchMenuMusic(bool on) {
    if (on) {
        if (!audio().isMusicPlaying()) audio().loopMusic(MusicPlistParser::getTrackName("backgroundmusic"));
        // Set even when music was playing already, so the volume is right then too.
        audio().setMusicVolume(kMenuMusicVolume);
    } else if (audio().isMusicPlaying()) {
        audio().stopMusic();
    }
}

}  // namespace nimbero
