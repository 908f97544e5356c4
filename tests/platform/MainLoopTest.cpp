/*
 * Hands made-up SDL events to the main loop and checks what reaches the game. The fixture is both
 * the stage and the Application, so its scene hears touches and keys while it hears the changes to
 * background and foreground itself. Both write to one string, which lets a test compare the order
 * of events as well as their number.
 */
#include <SDL.h>

#include "engine/Application.h"
#include "platform/desktop/MainLoop.h"
#include "support/EmptyStage.h"
#include "support/Listener.h"

namespace tiffin {
namespace {

struct WindowEvents : EmptyStage, Application {
    ViewAttributes viewAttributes() const override { return {}; }
    bool launch() override { return true; }
    void enterBackground() override { heard += "background "; }
    void enterForeground() override { heard += "foreground "; }

    void press(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        loop.handle({.button = {.type = type, .button = button, .x = x, .y = y}});
    }
    void touch(Uint32 type, SDL_FingerID finger, float x, float y) {
        loop.handle({.tfinger = {.type = type, .fingerId = finger, .x = x, .y = y}});
    }

    std::string heard;
    // Members are built in this order: the string before the listener that is given it, the window
    // before the loop.
    Listener& listener = scene().add<Listener>(0, heard);
    Window window{{WindowOptions::Mode::offScreen, PixelSize{400, 300}}};
    MainLoop loop{engine(), window};
};

TEST_F(WindowEvents, TouchesLandTrueInAResizedWindow) {
    // The picture is 400 × 300 with y running upwards. At 1000 × 600 the scale is min(2.5, 2) = 2,
    // which leaves bars of (1000 - 800) / 2 = 100, so 300, 100 becomes (300 - 100) / 2 = 100 and
    // 300 - 100 / 2 = 250. On the bar, 20 would give -40 and is held at 0.
    const struct {
        PixelSize window;
        int x, y;
        Vec2 inPicture;
    } cases[] = {
        {{400, 300}, 100, 50, {100, 250}},
        {{1000, 600}, 300, 100, {100, 250}},  // twice the size, with bars at the sides
        {{200, 350}, 50, 125, {100, 250}},    // half the size, with bars above and below
        {{1000, 600}, 20, 100, {0, 250}},     // on a bar
    };
    for (const auto& [size, x, y, inPicture] : cases) {
        SDL_SetWindowSize(window.handle(), size.width, size.height);
        press(SDL_MOUSEBUTTONDOWN, x, y);
        press(SDL_MOUSEBUTTONUP, x, y);
        // Cleared as it is read, or the finger could pass on the point that the mouse left.
        EXPECT_NEAR((std::exchange(listener.lastPoint, {}) - inPicture).length(), 0, 0.01) << "mouse " << x;
        touch(SDL_FINGERDOWN, 7, 1.f * x / size.width, 1.f * y / size.height);
        touch(SDL_FINGERUP, 7, 0, 0);
        EXPECT_NEAR((listener.lastPoint - inPicture).length(), 0, 0.01) << "finger " << x;
    }
}

TEST_F(WindowEvents, OnlyAHeldLeftButtonAndEscapeReachTheGame) {
    loop.handle({.motion = {.type = SDL_MOUSEMOTION, .x = 5}});
    press(SDL_MOUSEBUTTONDOWN, 10, 0, SDL_BUTTON_RIGHT);
    frame();
    press(SDL_MOUSEBUTTONDOWN, 20, 0);
    press(SDL_MOUSEBUTTONUP, 20, 0, SDL_BUTTON_RIGHT);
    // This finger never went down, so its lift must not end the mouse's press.
    touch(SDL_FINGERUP, 0, 0, 0);
    loop.handle({.motion = {.type = SDL_MOUSEMOTION, .x = 30}});
    frame();
    press(SDL_MOUSEBUTTONUP, 30, 0);
    for (SDL_Keycode key : {SDLK_SPACE, SDLK_BACKSPACE, SDLK_ESCAPE}) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYDOWN, SDL_KEYUP}) {
            loop.handle({.key = {.type = type, .keysym = {.sym = key}}});
        }
    }
    EXPECT_EQ(heard, "down20 move30 up30 back ");
}

TEST_F(WindowEvents, OnlyMinimisingIsTheBackground) {
    engine().launch(*this);
    // The second MINIMIZED and the last SHOWN bring no change, so neither may be announced again.
    for (Uint8 change : {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MAXIMIZED,
                         SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                         SDL_WINDOWEVENT_SHOWN}) {
        loop.handle({.window = {.type = SDL_WINDOWEVENT, .event = change}});
    }
    EXPECT_EQ(heard, "background foreground ");
}

TEST_F(WindowEvents, NoFrameRunsWhileMinimisedAndTheWindowCanStillBeClosed) {
    scene().scheduleEveryFrame([] { ADD_FAILURE(); });
    loop.handle({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    // Empties the queue of earlier events, so that run() finds the quit, which is what lets it
    // return.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
    loop.run();
}

}  // namespace
}  // namespace tiffin
