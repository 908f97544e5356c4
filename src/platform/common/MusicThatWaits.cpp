/*
 * Keeps at most one file waiting: a new request or a stop forgets the one held before, and a start
 * takes it out, so it is tried only once.
 */
#include "platform/common/MusicThatWaits.h"

namespace tiffin {
namespace {

bool isStillEmpty(const std::filesystem::path& file) {
    std::error_code error;
    // A missing file gives an error, so it goes straight to the device.
    return std::filesystem::file_size(file, error) == 0 && !error;
}

}  // namespace

bool MusicThatWaits::playMusic(const std::filesystem::path& file) {
    waiting_.reset();
    paused_ = false;
    if (isStillEmpty(file)) {
        waiting_ = file;
        return true;
    }
    return device_.playMusic(file);
}

void MusicThatWaits::setMusicPaused(bool paused) {
    paused_ = paused;
    device_.setMusicPaused(paused);
}

void MusicThatWaits::stopMusic() {
    waiting_.reset();
    device_.stopMusic();
}

std::optional<MusicThatWaits::Started> MusicThatWaits::startIfArrived() {
    if (!waiting_ || isStillEmpty(*waiting_)) return std::nullopt;
    Started started{*std::exchange(waiting_, std::nullopt), false};
    started.played = device_.playMusic(started.file);
    // The earlier pause came before this music was playing.
    if (started.played && paused_) device_.setMusicPaused(true);
    return started;
}

}  // namespace tiffin
