#pragma once

namespace tiffin {

class Engine;
class Window;

/// Feeds the page's touches and back presses to the engine, and steps and draws it once a display frame,
/// giving the browser its turn in between. While the page is hidden the game rests. Driven from outside, as
/// by the browser test, it plays as many steady frames as it is told to, and stands still in between.
class BrowserLoop {
public:
    BrowserLoop(Engine& engine, Window& window) : engine_(engine), window_(window) {}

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

    Engine& engine_;
    Window& window_;
    bool hidden_ = false;
};

}  // namespace tiffin
