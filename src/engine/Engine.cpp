/*
 * Ties together what a running game shares and drives it a frame at a time. A step first runs what
 * was posted, then moves the stage, then hands over decoded pictures. Posted work crosses threads
 * through a locked queue, while work alongside is held as futures that a later step or the
 * destructor waits for.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/Application.h"

namespace tiffin {
namespace {

constexpr float kLongestStep = 0.1f;
/// Of each frame, for handing pictures to the graphics device: a full-screen picture takes a few frames, and
/// no frame pays for all of it.
constexpr auto kTimeForPictures = std::chrono::milliseconds(2);

Engine* current = nullptr;
std::mutex currentMutex;

void setCurrent(Engine* engine) {
    const std::lock_guard lock(currentMutex);
    current = engine;
}

}  // namespace

Engine& engine() {
    assert(current);
    return *current;
}

// The lock is held while `work` runs, so the destructor cannot clear the pointer until it returns.
// `work` must not call this again, as the mutex is not recursive.
void ifEngineExists(const std::function<void(Engine&)>& work) {
    const std::lock_guard lock(currentMutex);
    if (current) work(*current);
}

Engine::Engine(const Services& services, EngineOptions options)
    : services_(services),
      options_(std::move(options)),
      random_(options_.seed),
      randomForLooks_(~options_.seed),
      assets_(options_.assetsFolder, services.system),
      settings_(options_.writableFolder / "settings.json", services.system),
      audio_(services.audio, assets_),
      pictures_(services.images, services.graphics, options_.loadingThreads) {
    assert(!current);
    setCurrent(this);
}

Engine::~Engine() {
    finishWorkAlongside();
    // Scenes and textures still call on the engine as they go.
    stage_.reset();
    textures_.reset();
    audio_.stopAllEffects();
    audio_.stopMusic();
    setCurrent(nullptr);
}

Size Engine::visibleSize() const {
    return {static_cast<float>(options_.visibleSize.width), static_cast<float>(options_.visibleSize.height)};
}

bool Engine::launch(Application& application) {
    application_ = &application;
    if (!application.launch()) return false;
    step(0);
    return true;
}

void Engine::enterBackground() {
    input().releaseTouch();
    if (application_) application_->enterBackground();
    // Comes after the application's turn, so that settings it changes there are written too.
    settings_.flush();
}

void Engine::enterForeground() {
    if (application_) application_->enterForeground();
}

void Engine::post(std::function<void()> work) {
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(work));
}

void Engine::runAlongside(std::function<void()> work) {
    if (!options_.workAlongside) return work();
    alongside_.push_back({std::async(std::launch::async, std::move(work)), clock_.now()});
}

void Engine::finishWorkAlongside() {
    // The member list is emptied before the waiting starts. `get` also rethrows whatever the work
    // threw.
    for (WorkAlongside& work : std::exchange(alongside_, {})) work.done.get();
}

void Engine::runPosted() {
    std::erase_if(alongside_, [this](WorkAlongside& work) {
        // Work begun at the present clock time is left for a later step; older work is waited for.
        if (work.started == clock_.now()) return false;
        work.done.get();
        return true;
    });
    std::vector<std::function<void()>> posted;
    {
        const std::lock_guard lock(postedMutex_);
        // Swapped out so that the lock is free while the work runs: a callback may post again, and
        // that waits for the next round.
        posted.swap(posted_);
    }
    for (const auto& work : posted) work();
}

void Engine::step(float seconds) {
    runPosted();
    // A stall of 0.5 seconds moves the stage by only 0.1.
    if (animating_) stage_->step(std::min(seconds, kLongestStep));
    pictures_.takeInSome(kTimeForPictures);
}

}  // namespace tiffin
