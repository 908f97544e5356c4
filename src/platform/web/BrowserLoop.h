#pragma once

namespace tiffin {

class Engine;
class MusicThatWaits;
class Window;

/// Feeds the page's touches and back presses to the engine, and steps and draws it once a display frame,
/// giving the browser its turn in between; starts the music once its file has come. While the page is hidden
/// the game rests.
class BrowserLoop {
public:
    BrowserLoop(Engine& engine, Window& window, MusicThatWaits& music)
        : engine_(engine), window_(window), music_(music) {}

    /// Until the game ends.
    void run();

private:
    void takePresses();
    void setHidden(bool hidden);
    void startMusicIfArrived();

    Engine& engine_;
    Window& window_;
    MusicThatWaits& music_;
    bool hidden_ = false;
};

}  // namespace tiffin
