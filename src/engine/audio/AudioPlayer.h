#pragma once

#include <map>
#include <string_view>

#include "engine/services/AudioDevice.h"

namespace tiffin {

class Assets;
class Scene;

/// Effects, voice lines and the background music, by file name.
class AudioPlayer {
public:
    AudioPlayer(AudioDevice& device, Assets& assets) : device_(device), assets_(assets) {}

    SoundId play(std::string_view name) { return start(name, false); }
    /// Plays until it is stopped, or until the scene that started it has gone.
    SoundId loop(std::string_view name);
    void stop(SoundId id);
    void stopAllEffects();
    void setEffectsVolume(float volume) { device_.setEffectsVolume(volume); }

    /// Loops the file from its beginning.
    void playMusic(std::string_view name);
    void pauseMusic();
    void resumeMusic();
    void stopMusic();
    /// Paused music is not playing.
    bool isMusicPlaying() const { return music_ == Music::playing; }

    /// Runs `work`; the loops that it starts belong to `scene`.
    template <typename Work>
    void onBehalfOf(const Scene& scene, Work&& work) {
        const Scene* outer = owner_;
        owner_ = &scene;
        work();
        owner_ = outer;
    }
    void stopLoopsOf(const Scene& scene);

private:
    enum class Music { stopped, playing, paused };

    SoundId start(std::string_view name, bool looped);

    AudioDevice& device_;
    Assets& assets_;
    unsigned lastId_ = 0;
    const Scene* owner_ = nullptr;
    std::map<SoundId, const Scene*> loops_;
    Music music_ = Music::stopped;
};

}  // namespace tiffin
