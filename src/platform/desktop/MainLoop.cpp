/*
 * Each turn of the loop drains the waiting events, steps the engine by the wall time since the
 * last turn, draws, presents, and sleeps until the next frame is due. Mouse and fingers both
 * become touches in picture coordinates, so the engine gets one kind of input. The minimised flag,
 * which window events change, is checked as a turn begins and decides whether it draws.
 */
#include "platform/desktop/MainLoop.h"

#include <SDL_events.h>

#include <chrono>
#include <limits>
#include <thread>

#include "engine/Engine.h"
#include "platform/desktop/Window.h"

namespace tiffin {
namespace {

using WallClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr Input::Finger kMouse = std::numeric_limits<Input::Finger>::min();
// An event ends the wait early; without one, posted work still runs about four times a second.
constexpr int kMinimisedNapMs = 250;

}  // namespace

void MainLoop::run() {
    auto lastFrame = WallClock::now();
    auto due = lastFrame;
    while (!engine_.hasEnded()) {
        SDL_Event event;
        if (minimised_) {
            if (SDL_WaitEventTimeout(&event, kMinimisedNapMs)) handle(event);
            engine_.runPosted();  // the host may have asked for the end
            // Keeps the time spent minimised out of the first step after the window returns.
            lastFrame = WallClock::now();
            continue;
        }

        while (SDL_PollEvent(&event)) handle(event);
        const auto now = WallClock::now();
        engine_.step(Seconds(now - std::exchange(lastFrame, now)).count());
        engine_.draw();
        engine_.graphics().screenShown(window_.present());

        // Also on a faster display: stirs count frames, and must not get easier there.
        due += std::chrono::duration_cast<WallClock::duration>(Seconds(engine_.frameInterval()));
        // A late frame shifts the schedule, so no burst of short frames follows to catch up. With
        // an interval of 20 ms, a frame that ends 25 ms after the last due time is followed at
        // once, and the one after is due 20 ms later.
        due = std::max(due, WallClock::now());
        std::this_thread::sleep_until(due);
    }
}

void MainLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return engine_.end();
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONUP: return handleMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return handleFinger(event);
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) engine_.input().backKey();
            return;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED: return setMinimised(true);
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: return setMinimised(false);
            }
    }
}

void MainLoop::handleMouse(const SDL_Event& event) {
    // Mouse positions are in points, so dividing by the size in points gives a fraction of the
    // window, as SDL reports for fingers: 400 of 800 is 0.5.
    const auto at = [this](int x, int y) {
        const Size window = window_.sizeInPoints();
        return window_.toPicture({x / window.width, y / window.height});
    };
    Input& input = engine_.input();
    if (event.type == SDL_MOUSEMOTION) return input.touchMove(kMouse, at(event.motion.x, event.motion.y));
    // The release of another button must not end a drag with the left one.
    if (event.button.button != SDL_BUTTON_LEFT) return;
    if (event.type == SDL_MOUSEBUTTONUP) return input.touchUp(kMouse);
    input.touchDown(kMouse, at(event.button.x, event.button.y));
}

void MainLoop::handleFinger(const SDL_Event& event) {
    const Input::Finger finger = event.tfinger.fingerId;
    const Vec2 point = window_.toPicture({event.tfinger.x, event.tfinger.y});
    Input& input = engine_.input();
    if (event.type == SDL_FINGERDOWN) return input.touchDown(finger, point);
    if (event.type == SDL_FINGERMOTION) return input.touchMove(finger, point);
    input.touchUp(finger);
}

void MainLoop::setMinimised(bool minimised) {
    // One change can bring several window events, such as shown and restored; the engine hears
    // only of a real change.
    if (std::exchange(minimised_, minimised) == minimised) return;
    minimised ? engine_.enterBackground() : engine_.enterForeground();
}

}  // namespace tiffin
