/*
 * Plays effects on a fixed set of mixer channels, and music from a single stream. A channel's
 * record shares ownership of the samples it last played, which keeps them alive for the mixer and
 * doubles as the cache searched before a file is decoded. Without a device, requests to play
 * report success and load nothing.
 */
#include "platform/desktop/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/services/System.h"

namespace tiffin {
namespace {

/// The rate of the sound files. Resampled, a loop would click at its seam.
constexpr int kSampleRate = 44100;
// At 44100 a second, one buffer lasts about 23 ms.
constexpr int kSamplesInBuffer = 1024;
constexpr int kForever = -1;
constexpr int kEveryChannel = -1;

}  // namespace

struct MixerAudio::Music {
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream;
};

MixerAudio::MixerAudio(System& system)
    : isOpen_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
              Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kSamplesInBuffer, nullptr,
                                  /*allowed_changes=*/0) == 0) {
    if (isOpen_) {
        Mix_AllocateChannels(kChannels);
    } else {
        system.reportProblem(std::string("no audio device, so the game is silent: ") + SDL_GetError());
    }
}

MixerAudio::~MixerAudio() {
    // Samples and music must be freed while the mixer is open; the members' own destructors would
    // run only after it had closed.
    channels_ = {};
    music_.reset();
    if (isOpen_) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<Mix_Chunk> MixerAudio::samplesOf(const std::filesystem::path& file) const {
    const auto holder = std::ranges::find(channels_, file, &Channel::file);
    if (holder != channels_.end()) return holder->samples;
    // Closed here, because the mixer forgets to close a file that it cannot decode.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(SDL_RWFromFile(file.c_str(), "rb"),
                                                                    SDL_RWclose);
    return {Mix_LoadWAV_RW(source.get(), /*freesrc=*/0), Mix_FreeChunk};
}

// An idle channel, else the oldest sound that is not a loop.
int MixerAudio::leastMissedChannel() const {
    // Tuples compare from the left, and the smallest is given up. Idle with id 9 is (false, false,
    // 9) and goes before a playing sound with id 3, (true, false, 3), which goes before a loop
    // with id 1, (true, true, 1). If every channel loops, the lowest id loses its place.
    const auto worth = [this](int i) {
        const bool playing = Mix_Playing(i);
        return std::tuple(playing, playing && channels_[i].looped, channels_[i].id);
    };
    int least = 0;
    for (int i = 1; i < kChannels; ++i) {
        if (worth(i) < worth(least)) least = i;
    }
    return least;
}

bool MixerAudio::playEffect(SoundId id, const std::filesystem::path& file, bool looped) {
    if (!isOpen_) return true;
    std::shared_ptr<Mix_Chunk> samples = samplesOf(file);
    const int channel = leastMissedChannel();
    if (!samples || Mix_PlayChannel(channel, samples.get(), looped ? kForever : 0) < 0) return false;
    // Recorded only once the mixer has accepted the sound, so a failure leaves the old record. The
    // local share keeps the samples alive even if this channel was their only holder.
    channels_[channel] = {id, looped, file, std::move(samples)};
    return true;
}

void MixerAudio::stopEffect(SoundId id) {
    for (int i = 0; i < kChannels; ++i) {
        // A halted channel keeps its samples for reuse. The id of a sound whose channel was since
        // taken over matches nothing.
        if (channels_[i].samples && channels_[i].id == id) Mix_HaltChannel(i);
    }
}

void MixerAudio::stopAllEffects() {
    if (isOpen_) Mix_HaltChannel(kEveryChannel);
}

void MixerAudio::setEffectsVolume(float volume) {
    // The mixer counts from 0 to 128, so 0.5 becomes 64.
    if (isOpen_) Mix_Volume(kEveryChannel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

bool MixerAudio::playMusic(const std::filesystem::path& file) {
    if (!isOpen_) return true;
    // The new file is loaded before the old stream is freed, and freeing stops the old music even
    // if the load failed.
    music_.reset(new Music{{Mix_LoadMUS(file.c_str()), Mix_FreeMusic}});
    return music_->stream && Mix_PlayMusic(music_->stream.get(), kForever) == 0;
}

void MixerAudio::setMusicPaused(bool paused) {
    if (music_) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void MixerAudio::stopMusic() {
    music_.reset();
}

}  // namespace tiffin
