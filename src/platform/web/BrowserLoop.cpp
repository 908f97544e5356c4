#include "platform/web/BrowserLoop.h"

#include <SDL_events.h>
#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "engine/Engine.h"
#include "platform/common/MusicThatWaits.h"
#include "platform/desktop/Window.h"
#include "platform/web/Page.h"

namespace tiffin {
namespace {

using WallClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr int kHiddenNapMs = 250;
/// Nearer than this to the time asked for, the clock stands still rather than creep on by slivers.
constexpr double kHeldCloseEnough = 1e-4;

// The loop's own stack lives on across the wait, which the compiler turns into a return to the browser.
EM_ASYNC_JS(void, waitForDisplayFrame, (), { await new Promise(requestAnimationFrame); });
// A turn for the browser, and back as soon as it has done what it had to: a timer would wait four
// milliseconds.
EM_ASYNC_JS(void, giveTheBrowserATurn, (), {
    await new Promise(function(resolve) {
        const channel = new MessageChannel();
        channel.port1.onmessage = resolve;
        channel.port2.postMessage(0);
    });
});

}  // namespace

void BrowserLoop::run() {
    page::noteScreenStarted(engine_.clock().now());  // the first, which the launch began
    engine_.stage().onSceneStarted = [this](Scene&) { page::noteScreenStarted(engine_.clock().now()); };
    auto lastFrame = WallClock::now();
    auto due = lastFrame;
    while (!engine_.hasEnded()) {
        // Touches and keys come from the page, which sees each press once; SDL's copies are dropped.
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        setHidden(page::isHidden());
        if (hidden_) {
            emscripten_sleep(kHiddenNapMs);
            engine_.runPosted();
            lastFrame = WallClock::now();
            continue;
        }

        takePresses();
        startMusicIfArrived();
        const std::optional<int> framesToPlay = page::framesToPlay();
        if (framesToPlay) {
            playAsDriven(*framesToPlay);
            lastFrame = due = WallClock::now();
            continue;
        }
        const auto now = WallClock::now();
        const double held = page::clockHeldAt() - engine_.clock().now();
        if (held < kHeldCloseEnough) {  // standing still: the last picture stays on the canvas
            lastFrame = now;
            waitForDisplayFrame();
            continue;
        }
        engine_.step(
            std::min(Seconds(now - std::exchange(lastFrame, now)).count(), static_cast<float>(held)));
        draw();
        keep();

        // A display faster than the game's rate skips frames: stirs count frames, and must not get easier.
        due += std::chrono::duration_cast<WallClock::duration>(Seconds(engine_.frameInterval()));
        do {
            waitForDisplayFrame();
        } while (WallClock::now() + std::chrono::milliseconds(4) < due);
        due = std::max(due, WallClock::now());
    }
    page::keepWritableFolder();
    page::sayGoodbye();
}

void BrowserLoop::playAsDriven(int framesToPlay) {
    // A burst of frames at a time, and never a wait for the display: the driver, which waits for the game
    // to stand still, looks again as soon as the page has had its turn.
    constexpr auto kBurst = std::chrono::milliseconds(10);
    const auto until = WallClock::now() + kBurst;
    for (; framesToPlay > 0 && WallClock::now() < until; --framesToPlay) {
        engine_.step(engine_.frameInterval());
        page::noteClock(engine_.clock().now());
        page::playedAFrame();
        keep();
    }
    if (framesToPlay == 0 && page::takeDrawRequest()) draw();
    giveTheBrowserATurn();
}

void BrowserLoop::draw() {
    engine_.draw();
    engine_.graphics().screenShown(window_.present());
    page::noteClock(engine_.clock().now());
}

void BrowserLoop::keep() {
    // A tab may be closed at any moment, with no word to the game: what changed is kept at once.
    engine_.settings().flush();
    page::keepWritableFolder();
}

void BrowserLoop::takePresses() {
    Input& input = engine_.input();
    for (const page::Press& press : page::takePresses()) {
        using Kind = page::Press::Kind;
        const Vec2 point = window_.toPicture(press.fraction);
        switch (press.kind) {
            case Kind::down: input.touchDown(press.pointer, point); break;
            case Kind::move: input.touchMove(press.pointer, point); break;
            case Kind::up: input.touchUp(press.pointer); break;
            case Kind::back: input.backKey(); break;
        }
    }
}

void BrowserLoop::startMusicIfArrived() {
    const auto started = music_.startIfArrived();
    if (started && !started->played)
        engine_.assets().reportBad(started->file.filename().string(), "is not a sound that can be played");
}

void BrowserLoop::setHidden(bool hidden) {
    if (std::exchange(hidden_, hidden) == hidden) return;
    hidden ? engine_.enterBackground() : engine_.enterForeground();
}

}  // namespace tiffin
