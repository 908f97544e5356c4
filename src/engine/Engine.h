#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Stage.h"
#include "engine/services/Host.h"
#include "engine/services/ImageCodec.h"
#include "engine/services/System.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Settings.h"

namespace tiffin {

class Application;

/// What a platform gives the engine. All of it must outlive the engine.
struct Services {
    Graphics& graphics;
    ImageCodec& images;
    AudioDevice& audio;
    System& system;
    Host& host;
};

struct EngineOptions {
    PixelSize visibleSize;
    std::filesystem::path assetsFolder;
    std::filesystem::path writableFolder;
    std::uint64_t seed = 0;
    /// None where there are no threads: the drawing thread then decodes pictures itself, between frames.
    int loadingThreads = PictureLoader::workersForThisMachine();
    /// Off where there are no threads: work meant to go alongside is then done at once.
    bool workAlongside = true;
};

/// Everything that a running game shares. There is one at a time, reached through `engine()`.
/// It belongs to the main thread, except for `post` and the settings.
class Engine {
public:
    Engine(const Services& services, EngineOptions options);
    ~Engine();

    // For the platform's main loop.

    bool launch(Application& application);
    void enterBackground();
    void enterForeground();
    /// One frame without its drawing. After a stall the game slows down rather than leaps ahead. It ends by
    /// handing decoded pictures to the graphics device, for a few milliseconds at most.
    void step(float seconds);
    /// Only the part of a step that carries out what other threads have posted.
    void runPosted();
    void draw() { stage_->draw(); }
    float frameInterval() const { return frameInterval_; }
    bool isAnimating() const { return animating_; }
    bool hasEnded() const { return ended_; }

    // For the game.

    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    /// While this is off, steps move nothing.
    void setAnimating(bool animating) { animating_ = animating; }
    void end() { ended_ = true; }
    /// From any thread: runs `work` on the main thread at the start of the next step.
    void post(std::function<void()> work);
    /// Runs `work` on another thread, while this one goes on: slow work whose result nothing looks at
    /// straight away, such as writing a file. It is finished at the start of the first step after the clock
    /// has moved on, or by `finishWorkAlongside`.
    void runAlongside(std::function<void()> work);
    void finishWorkAlongside();

    PixelSize visiblePixels() const { return options_.visibleSize; }
    Size visibleSize() const;
    const std::filesystem::path& writableFolder() const { return options_.writableFolder; }

    Stage& stage() { return *stage_; }
    Input& input() { return stage_->input(); }
    Clock& clock() { return clock_; }
    AudioPlayer& audio() { return audio_; }
    Settings& settings() { return settings_; }
    Assets& assets() { return assets_; }
    PictureLoader& pictures() { return pictures_; }
    TextureCache& textures() { return *textures_; }
    Graphics& graphics() { return services_.graphics; }
    ImageCodec& images() { return services_.images; }
    System& system() { return services_.system; }
    Host& host() { return services_.host; }
    /// For choices that the player notices. Sparkles draw on `randomForLooks`, and never disturb these.
    Random& random() { return random_; }
    Random& randomForLooks() { return randomForLooks_; }

private:
    Services services_;
    EngineOptions options_;
    Application* application_ = nullptr;
    Clock clock_;
    Random random_;
    Random randomForLooks_;
    Assets assets_;
    Settings settings_;
    AudioPlayer audio_;
    PictureLoader pictures_;
    std::unique_ptr<TextureCache> textures_ = std::make_unique<TextureCache>();
    std::unique_ptr<Stage> stage_ = std::make_unique<Stage>();

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    struct WorkAlongside {
        std::future<void> done;
        double started;  ///< on the clock
    };
    std::vector<WorkAlongside> alongside_;
    float frameInterval_ = 1.f / 60;
    bool animating_ = true;
    bool ended_ = false;
};

Engine& engine();

/// For other threads: runs `work` while the engine cannot go away, or not at all if there is none.
void ifEngineExists(const std::function<void(Engine&)>& work);

inline AudioPlayer& audio() {
    return engine().audio();
}

inline Settings& settings() {
    return engine().settings();
}

}  // namespace tiffin
