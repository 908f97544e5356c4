/*
 * Finds sounds and music by name and passes them to the device, keeping the state that decides
 * what may be stopped or resumed. Single and looped effects both go through start; a loop is then
 * entered under the scene that onBehalfOf has set, which is how stopLoopsOf finds it later. Music
 * is stopped, playing or paused, and pausing or resuming from another state does nothing.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/storage/Assets.h"

namespace tiffin {
namespace {

constexpr std::string_view kUndecodable = "is not a sound that can be played";

}  // namespace

SoundId AudioPlayer::start(std::string_view name, bool looped) {
    const auto file = assets_.find(name);
    if (!file) return SoundId::none;
    // An id is used up even if the device refuses the sound, so a later sound does not share it.
    const SoundId id{++lastId_};
    if (device_.playEffect(id, *file, looped)) return id;
    assets_.reportBad(name, kUndecodable);
    return SoundId::none;
}

SoundId AudioPlayer::loop(std::string_view name) {
    const SoundId id = start(name, true);
    if (id != SoundId::none) loops_[id] = owner_;
    return id;
}

void AudioPlayer::stop(SoundId id) {
    if (id == SoundId::none) return;
    device_.stopEffect(id);
    loops_.erase(id);
}

void AudioPlayer::stopAllEffects() {
    device_.stopAllEffects();
    loops_.clear();
}

void AudioPlayer::stopLoopsOf(const Scene& scene) {
    // Walks through a copy, because stop erases from loops_.
    for (const auto& [id, owner] : std::map(loops_)) {
        if (owner == &scene) stop(id);
    }
}

void AudioPlayer::playMusic(std::string_view name) {
    // Comes before the lookup, so a missing file leaves silence and not the old music.
    stopMusic();
    const auto file = assets_.find(name);
    if (!file) return;
    if (device_.playMusic(*file)) {
        music_ = Music::playing;
    } else {
        assets_.reportBad(name, kUndecodable);
    }
}

void AudioPlayer::pauseMusic() {
    if (music_ != Music::playing) return;
    device_.setMusicPaused(true);
    music_ = Music::paused;
}

void AudioPlayer::resumeMusic() {
    if (music_ != Music::paused) return;
    device_.setMusicPaused(false);
    music_ = Music::playing;
}

void AudioPlayer::stopMusic() {
    device_.stopMusic();
    music_ = Music::stopped;
}

}  // namespace tiffin
