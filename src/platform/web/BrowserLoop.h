#pragma once

namespace tiffin {

class Engine;
class MusicThatWaits;
class Window;

/// Feeds the page's touches and back presses to the engine, and steps and draws it once a display frame,
/// giving the browser its turn in between; starts the music once its file has come. While the page is hidden
/// the game rests. Driven from outside, as by the browser test, it plays as many steady frames as it is told
/// to, and stands still in between.
class BrowserLoop {
public:
    BrowserLoop(Engine& engine, Window& window, MusicThatWaits& music)
        : engine_(engine), window_(window), music_(music) {}

    /// Until the game ends.
    void run();

private:
    /// One frame of those that the driver asks for, or none while it asks for none.
    void playAsDriven(int framesToPlay);
    void draw();
    /// Has the browser's storage take what changed.
    void keep();
    void takePresses();
    void setHidden(bool hidden);
    void startMusicIfArrived();

    Engine& engine_;
    Window& window_;
    MusicThatWaits& music_;
    bool hidden_ = false;
};

}  // namespace tiffin
