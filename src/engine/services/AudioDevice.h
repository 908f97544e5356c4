#pragma once

#include <filesystem>

namespace tiffin {

/// Names one playing of an effect. Ids are never reused, so stopping a finished effect does nothing.
enum class SoundId : unsigned { none };

/// Plays sound files. The play functions return false for a file that cannot be decoded.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual bool playEffect(SoundId id, const std::filesystem::path& file, bool looped) = 0;
    virtual void stopEffect(SoundId id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;

    /// Music always loops.
    virtual bool playMusic(const std::filesystem::path& file) = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual void stopMusic() = 0;
};

}  // namespace tiffin
