#include <SDL_mixer.h>

#include "tests/support/GameTest.h"

namespace nimbero::test {
namespace {

using Sound = GameTest;

TEST_F(Sound, TheRealMixerPlaysEveryFileAndLogsABadOneOnce) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    launch();
    const std::unique_ptr<SoundDevice> mixer = makeSystemSoundDevice();
    const Dictionary tracks = files().readDictionary("music.plist").dictionary("Android");
    EXPECT_EQ(tracks.size(), 20);
    for (const auto& [key, file] : tracks) mixer->playEffect(files().resolve(file.text()));
    // A channel of -1 asks for all of them together.
    EXPECT_GT(Mix_Playing(-1), 0);
    mixer->stopEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);

    mixer->setMusicVolume(0.07f);
    mixer->loopMusic(files().resolve(tracks.text("backgroundmusic")));
    EXPECT_TRUE(Mix_PlayingMusic());
    // SDL counts volume up to 128, and 0.07 * 128 = 8.96 must be rounded to 9, not cut to 8.
    EXPECT_EQ(Mix_VolumeMusic(-1), 9);

    // The file exists but is no sound. The second try must stay quiet, and none of the 20 tracks
    // may have logged anything either.
    for (int time = 0; time < 2; ++time) mixer->playEffect(files().resolve("music.plist"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("music.plist")));
}

TEST_F(Sound, WithoutADeviceThereIsSilenceAndNoError) {
    ::setenv("SDL_AUDIODRIVER", "none-such", 1);
    const std::unique_ptr<SoundDevice> mixer = makeSystemSoundDevice();
    mixer->playEffect("/a.wav");
    mixer->loopMusic("/b.wav");
    mixer->setMusicPaused(true);
    mixer->stopEffects();
    EXPECT_THAT(takeErrors(), IsEmpty());
}

}  // namespace
}  // namespace nimbero::test
