#pragma once

union SDL_Event;

namespace tiffin {

class Engine;
class Window;

/// Feeds a window's events to the engine, and steps and draws it at the engine's frame rate.
class MainLoop {
public:
    MainLoop(Engine& engine, Window& window) : engine_(engine), window_(window) {}

    /// Until the game ends or the window is closed. While the window is minimised it only sleeps.
    void run();
    void handle(const SDL_Event& event);

private:
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    void setMinimised(bool minimised);

    Engine& engine_;
    Window& window_;
    bool minimised_ = false;
};

}  // namespace tiffin
