#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/Application.h"
#include "engine/core/Geometry.h"
#include "engine/core/Image.h"

struct SDL_Window;

namespace tiffin {

struct WindowOptions {
    enum class Mode { windowed, fullscreen, offScreen };

    Mode mode = Mode::windowed;
    /// The visible size. By default the whole display in fullscreen, else a 4:3 window that fits it.
    std::optional<PixelSize> size;
    /// The window's own size in points, where it is chosen apart from the picture's; the picture then has
    /// as many pixels as the display has there.
    std::optional<PixelSize> points;
    ViewAttributes attributes = {8, 8, 8, 8, 0, 0, 0};
};

/// A window with an OpenGL ES context, of version 3 if the driver has it and else 2, current on the thread
/// that opened it, which is the only one to draw. The visible size is fixed when it opens; if the window is
/// resized, the picture is scaled to fit, with bars.
class Window {
public:
    /// Throws `std::runtime_error`, with a line for the player, if there is nothing to draw on.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    PixelSize visibleSize() const { return visibleSize_; }
    /// Where the picture lies in the window, in whole pixels from the lower left.
    Rect viewport() const;
    PixelSize sizeInPixels() const;
    /// The point of the picture under a point given as fractions of the window from its upper left.
    Vec2 toPicture(Vec2 fraction) const;
    /// In the units of mouse events, which are not pixels on a dense display.
    Size sizeInPoints() const;

    void setIcon(const Image& image);
    /// Shows what has been drawn, and says which frame the pixels that the next is drawn over come from: 1
    /// for the one just shown, 2 for the one before, and so on; 0 if the driver cannot say.
    int present();
    SDL_Window* handle() const { return window_.get(); }

private:
    struct Video {
        explicit Video(bool offScreen);
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    PixelSize visibleSize_;
    /// None if the driver cannot say.
    std::function<int()> backBufferAge_;
};

}  // namespace tiffin
