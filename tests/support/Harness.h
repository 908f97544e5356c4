#pragma once

#include "engine/Engine.h"
#include "engine/scene/Sprite.h"
#include "platform/common/SdlImageCodec.h"
#include "platform/desktop/Window.h"
#include "platform/headless/Headless.h"
#include "support/EventLog.h"
#include "support/TemporaryFolder.h"

namespace tiffin {

struct HarnessOptions {
    PixelSize size = {1024, 768};
    /// Empty: a fresh temporary folder.
    std::filesystem::path dataFolder = {};
    std::filesystem::path assetsFolder = TIFFIN_SOURCE_ASSETS;
    std::uint64_t seed = 1;
    /// Draw with OpenGL, off screen, so that pixels can be read back.
    bool realDrawing = false;
    /// None: the drawing thread decodes the pictures too, as where there are no threads.
    int loadingThreads = PictureLoader::workersForThisMachine();
};

/// An engine with no display, on a clock that is stepped by hand and a finger that is moved by hand.
class Harness {
public:
    static constexpr float kFrame = 1.f / 60;

    explicit Harness(const HarnessOptions& options = {});
    virtual ~Harness() = default;

    double now() { return engine_.clock().now(); }
    void frame(float seconds = kFrame);
    void wait(double seconds);
    /// Lets the loading threads finish what they are on, and the pictures reach the device, as they would in
    /// the moments that frames take in play. A picture from outside the game, which no frame waits for, comes
    /// in the frame after.
    void letPicturesCome();
    /// Steps until `condition` holds; false if it still does not after `patience` seconds.
    bool waitUntil(const std::function<bool()>& condition, double patience = 30);

    // Each of these takes one frame. Points are in pixels from the lower left.
    void down(Vec2 point);
    void move(Vec2 point);
    void up();
    void back();

    void tap(Vec2 point);
    void tap(const Node& node) { tap(middleOf(node)); }
    /// Moves the finger, which is already down, along a straight line.
    void slide(Vec2 to, int moves = 12);
    /// Down, slide, up.
    void drag(Vec2 from, Vec2 to, int moves = 12);

    Scene& scene() { return *engine_.stage().runningScene(); }
    /// The class name of the running screen.
    std::string screenName();
    /// The sprites and buttons of the running scene that show this picture, back to front, hidden or not.
    std::vector<Node*> findAll(std::string_view picture);
    /// The topmost of them that can be seen, or null.
    Node* findShown(std::string_view picture);
    /// The same, but throws if there is none.
    Node& shown(std::string_view picture);
    /// Showing, not transparent, not shrunk to nothing and at least partly on the screen.
    static bool canBeSeen(const Node& node);
    static Vec2 middleOf(const Node& node) { return node.toScreen().apply(node.centre()); }

    /// Draws a frame and reads it back.
    Image screenshot();
    /// The same, as a PNG file. False if it cannot be written.
    bool saveScreenshot(const std::filesystem::path& file);

    EventLog events;
    /// Told of every touch, as "down X Y", "move X Y" or "up", before its frame.
    std::function<void(const std::string&)> onTouch;
    HeadlessAudio speaker;
    HeadlessHost host;
    /// Where the drawing is real, the window that it is drawn in.
    Window* window() const { return window_.get(); }

protected:
    void record(std::string_view kind, std::string_view detail = {});
    virtual void beforeFrame() {}
    virtual void afterFrame() {}

private:
    Recorder recorder();

    double eventTime_ = 0;
    TemporaryFolder temporaryData_;
    HeadlessSystem system_;
    SdlImageCodec images_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Graphics> graphics_;
    Engine engine_;
    Vec2 finger_;
};

}  // namespace tiffin
