#pragma once

#include <optional>
#include <utility>

#include "engine/services/AudioDevice.h"

namespace tiffin {

/// Passes everything on to another device, but holds back music whose file is still empty: in a page, a file
/// whose pack is on its way. `startIfArrived`, called now and then, starts it once it has come.
class MusicThatWaits final : public AudioDevice {
public:
    explicit MusicThatWaits(AudioDevice& device) : device_(device) {}

    bool playEffect(SoundId id, const std::filesystem::path& file, bool looped) override {
        return device_.playEffect(id, file, looped);
    }
    void stopEffect(SoundId id) override { device_.stopEffect(id); }
    void stopAllEffects() override { device_.stopAllEffects(); }
    void setEffectsVolume(float volume) override { device_.setEffectsVolume(volume); }

    bool playMusic(const std::filesystem::path& file) override;
    void setMusicPaused(bool paused) override;
    void stopMusic() override;

    /// The music that was held back, if its file has come and it now plays; otherwise nothing. A file that
    /// has come and cannot be played is given up.
    struct Started {
        std::filesystem::path file;
        bool played;
    };
    std::optional<Started> startIfArrived();

private:
    AudioDevice& device_;
    std::optional<std::filesystem::path> waiting_;
    bool paused_ = false;
};

}  // namespace tiffin
