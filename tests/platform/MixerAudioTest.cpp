/*
 * Plays sounds through the real SDL_mixer on SDL's dummy driver, and asks SDL_mixer itself what is
 * playing. The fixture writes the sound file and counts the problems reported to its system. Each
 * test makes its own MixerAudio, after the driver has been chosen.
 */
#include <SDL_mixer.h>

#include "ScopedVariable.h"
#include "platform/desktop/MixerAudio.h"
#include "support/EmptyStage.h"

namespace tiffin {
namespace {

/// Two minutes of silence as a WAV file of 1000 samples a second, so that nothing ends by itself in a test.
std::string longSilence() {
    constexpr char kHeader[] =
        "RIFF\xe4\xd4\1\0WAVEfmt \x10\0\0\0\1\0\1\0\xe8\3\0\0\xe8\3\0\0\1\0\x08\0data\xc0\xd4\1\0";
    // The header holds zero bytes, so its length must be given; the 1 taken off is the literal's
    // closing zero. 120,000 samples at 1000 a second last 120 seconds.
    return std::string(kHeader, sizeof kHeader - 1) + std::string(120'000, '\x80');
}

struct Mixer : testing::Test, SampleAssets {
    Mixer() { write("long.wav", longSilence()); }

    ScopedVariable driver{"SDL_AUDIODRIVER", "dummy"};
    int problems = 0;
    HeadlessSystem system{[this](auto, auto) { ++problems; }};
    std::filesystem::path sound = assets.path() / "long.wav";
};

TEST_F(Mixer, AFloodOfEffectsIsAllHeardAndNeverCutsOffALoop) {
    MixerAudio mixer(system);
    ASSERT_TRUE(mixer.playEffect(SoundId{1}, sound, true));
    for (unsigned id = 2; id <= 100; ++id) ASSERT_TRUE(mixer.playEffect(SoundId{id}, sound, false));
    // Of the 100 sounds, 98 are stopped here, which leaves the loop, 1, and the last effect, 100.
    // Had the flood taken the loop's channel, the count would be 1.
    for (unsigned id = 2; id <= 99; ++id) mixer.stopEffect(SoundId{id});
    EXPECT_EQ(Mix_Playing(-1), 2);
    mixer.stopEffect(SoundId{1});
    EXPECT_EQ(Mix_Playing(-1), 1);
    mixer.stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(Mixer, PausedMusicThatIsStoppedCanBePlayedAgain) {
    MixerAudio mixer(system);
    const std::filesystem::path tune = Assets(TIFFIN_SOURCE_ASSETS, system).find("bg.mp3").value();
    ASSERT_TRUE(mixer.playMusic(tune));
    mixer.setMusicPaused(true);
    EXPECT_TRUE(Mix_PausedMusic());
    mixer.stopMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
    ASSERT_TRUE(mixer.playMusic(tune));
    // Mix_PlayingMusic is true of paused music too, so both are asked.
    EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
}

TEST_F(Mixer, ABrokenFileIsRefused) {
    MixerAudio mixer(system);
    write("broken.mp3", "not a sound");
    EXPECT_FALSE(mixer.playEffect(SoundId{1}, assets.path() / "broken.mp3", false));
    EXPECT_FALSE(mixer.playMusic(assets.path() / "broken.mp3"));
}

TEST_F(Mixer, WithNoDeviceItSaysSoOnceAndBlamesNoFile) {
    // Hides the fixture's dummy driver until the test ends.
    const ScopedVariable none("SDL_AUDIODRIVER", "no-such-driver");
    MixerAudio mixer(system);
    // A missing device still gives true: false is the answer for a file that cannot be played, as
    // in the test above.
    EXPECT_TRUE(mixer.playEffect(SoundId{1}, sound, true));
    EXPECT_TRUE(mixer.playMusic(sound));
    mixer.setMusicPaused(true);
    mixer.setEffectsVolume(0.5f);
    mixer.stopEffect(SoundId{1});
    mixer.stopAllEffects();
    mixer.stopMusic();
    EXPECT_EQ(problems, 1);
}

}  // namespace
}  // namespace tiffin
