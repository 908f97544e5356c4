/*
 * Steps the engine by hand, one frame per call, and records what it does as timed events. Touches
 * are passed to the engine's input and followed by a frame, so waits, taps and slides all come
 * down to calls of frame(). Nodes are looked up by picture in the running scene, and the last
 * finger position is kept so that a slide can go on from it. The speaker, system and host report
 * through recorders that hold a pointer to this object, which must therefore stay where it is.
 */
#include "support/Harness.h"

#include <cxxabi.h>

#include <ranges>

#include "engine/storage/Files.h"
#include "engine/widgets/Button.h"
#include "platform/desktop/GlGraphics.h"

namespace tiffin {
namespace {

constexpr Input::Finger kFinger = 0;

std::string className(const Node& node) {
    // The demangled name is allocated with malloc, hence std::free.
    const std::unique_ptr<char, decltype(&std::free)> qualified(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = qualified.get();
    // Without a colon, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name. With
    // one, "tiffin::LevelSelect" becomes "LevelSelect".
    return name.substr(name.rfind(':') + 1);
}

std::string_view pictureOf(const Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->picture();
    if (const auto* button = dynamic_cast<const Button*>(&node)) return button->picture();
    return {};
}

// Null without real drawing, which is what makes makeGraphics choose the headless kind.
std::unique_ptr<Window> makeWindow(const HarnessOptions& options) {
    if (!options.realDrawing) return nullptr;
    return std::make_unique<Window>(WindowOptions{WindowOptions::Mode::offScreen, options.size});
}

std::unique_ptr<Graphics> makeGraphics(const HarnessOptions& options, const Window* window) {
    if (window) return std::make_unique<GlGraphics>(*window);
    return std::make_unique<HeadlessGraphics>(options.size);
}

}  // namespace

// An empty data folder in the options is replaced by the harness's own temporary one.
Harness::Harness(const HarnessOptions& options)
    : speaker(recorder()),
      host(recorder()),
      system_(recorder()),
      window_(makeWindow(options)),
      graphics_(makeGraphics(options, window_.get())),
      engine_({*graphics_, images_, speaker, system_, host},
              {options.size, options.assetsFolder,
               options.dataFolder.empty() ? temporaryData_.path() : options.dataFolder, options.seed,
               options.loadingThreads}) {
    engine_.stage().onSceneStarted = [this](Scene&) { record("screen", screenName()); };
}

Recorder Harness::recorder() {
    return [this](std::string_view kind, std::string_view detail) { record(kind, detail); };
}

void Harness::record(std::string_view kind, std::string_view detail) {
    events.add({eventTime_, std::string(kind), std::string(detail)});
}

void Harness::frame(float seconds) {
    beforeFrame();
    // Events during the step carry the time at which it ends: a step of 0.1 from 2.0 logs 2.1. If
    // the engine is not animating, nothing is added. Afterwards the stamp returns to the engine's
    // actual time for what happens between frames.
    eventTime_ = now() + (engine_.isAnimating() ? seconds : 0);
    engine_.step(seconds);
    eventTime_ = now();
    afterFrame();
}

void Harness::wait(double seconds) {
    // Rounds to whole frames, so less than half a frame runs none.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) frame();
}

void Harness::letPicturesCome() {
    // The limit is a minute of real time, not of the game's.
    engine_.pictures().takeInAll(std::chrono::steady_clock::now() + std::chrono::minutes(1));
}

bool Harness::waitUntil(const std::function<bool()>& condition, double patience) {
    // The condition is tested before each frame, so one that already holds costs no time, and once
    // more at the end, so the last frame counts too. It may be called again after it has held.
    for (long frames = std::lround(patience / kFrame); frames > 0 && !condition(); --frames) frame();
    return condition();
}

// Runs a frame at once, so that a press and its release, as in tap(), fall in different frames.
void Harness::down(Vec2 point) {
    if (onTouch) onTouch("down " + std::to_string(point.x) + ' ' + std::to_string(point.y));
    engine_.input().touchDown(kFinger, finger_ = point);
    frame();
}

void Harness::move(Vec2 point) {
    if (onTouch) onTouch("move " + std::to_string(point.x) + ' ' + std::to_string(point.y));
    engine_.input().touchMove(kFinger, finger_ = point);
    frame();
}

void Harness::up() {
    if (onTouch) onTouch("up");
    engine_.input().touchUp(kFinger);
    frame();
}

void Harness::back() {
    engine_.input().backKey();
    frame();
}

void Harness::tap(Vec2 point) {
    down(point);
    up();
}

void Harness::slide(Vec2 to, int moves) {
    // A copy, because each move overwrites finger_.
    const Vec2 from = finger_;
    // Starts at 1 since the finger is already at the beginning; with 4 moves it goes to 1/4, 1/2,
    // 3/4 and the end itself.
    for (int i = 1; i <= moves; ++i) move(mix(from, to, static_cast<float>(i) / moves));
}

void Harness::drag(Vec2 from, Vec2 to, int moves) {
    down(from);
    slide(to, moves);
    up();
}

// Named after the class of the scene's first child, or empty if the scene has none.
std::string Harness::screenName() {
    return scene().children().empty() ? "" : className(*scene().children().front());
}

// Includes nodes that are hidden, transparent or off the screen.
std::vector<Node*> Harness::findAll(std::string_view picture) {
    std::vector<Node*> nodes = scene().subtree();
    std::erase_if(nodes, [&](const Node* node) { return pictureOf(*node) != picture; });
    return nodes;
}

Node* Harness::findShown(std::string_view picture) {
    const std::vector<Node*> nodes = findAll(picture);
    // Of several that can be seen, the last in the subtree's order is taken.
    for (Node* node : std::views::reverse(nodes)) {
        if (canBeSeen(*node)) return node;
    }
    return nullptr;
}

Node& Harness::shown(std::string_view picture) {
    if (Node* node = findShown(picture)) return *node;
    // Throwing ends the test with the picture and screen named, so callers need no null check.
    throw std::runtime_error(std::string(picture) + " is not to be seen on " + screenName());
}

// Being partly on the screen is enough; a node without width or height never counts.
bool Harness::canBeSeen(const Node& node) {
    const Rect box = node.toScreen().bounds({0, 0, node.size().width, node.size().height});
    const Size screen = engine().visibleSize();
    return node.isShowing() && node.opacity() > 0 && box.width > 0 && box.height > 0 &&
           box.intersects({0, 0, screen.width, screen.height});
}

Image Harness::screenshot() {
    engine_.draw();
    // Drawing may have ended on another target, so it is reset before the pixels are read.
    graphics_->setTarget(TextureId::none);
    return graphics_->readPixels();
}

bool Harness::saveScreenshot(const std::filesystem::path& file) {
    // False if either the encoding or the writing fails.
    const auto png = images_.encodePng(screenshot());
    return png && writeFileWhole(file, *png);
}

}  // namespace tiffin
