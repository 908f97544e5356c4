#pragma once

#include <array>
#include <memory>

#include "engine/services/AudioDevice.h"

struct Mix_Chunk;

namespace tiffin {

class System;

/// Sound through SDL_mixer. Where there is no audio device it says so once, and plays everything in silence.
class MixerAudio final : public AudioDevice {
public:
    explicit MixerAudio(System& system);
    ~MixerAudio() override;

    bool playEffect(SoundId id, const std::filesystem::path& file, bool looped) override;
    void stopEffect(SoundId id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

    bool playMusic(const std::filesystem::path& file) override;
    void setMusicPaused(bool paused) override;
    void stopMusic() override;

private:
    static constexpr int kChannels = 32;

    /// A channel keeps its samples when it has finished, so the latest sounds need no decoding again.
    struct Channel {
        SoundId id = SoundId::none;
        bool looped = false;
        std::filesystem::path file;
        std::shared_ptr<Mix_Chunk> samples;
    };
    struct Music;

    std::shared_ptr<Mix_Chunk> samplesOf(const std::filesystem::path& file) const;
    int leastMissedChannel() const;

    bool isOpen_;
    std::array<Channel, kChannels> channels_;
    std::unique_ptr<Music> music_;
};

}  // namespace tiffin
