#include "platform/desktop/Window.h"

#include <SDL.h>
#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/common/SdlSurface.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// Once a graphics driver is unloaded, everything that its globals held looks like a leak, and the thread
// checker loses track of what it was told to overlook in it. So it stays.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

#ifdef __SANITIZE_ADDRESS__
// SDL never closes its connection to the session bus, which it opens on X11.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}
#endif

namespace tiffin {
namespace {

using Mode = WindowOptions::Mode;

/// How much of the desktop a window takes, leaving room for its frame.
constexpr float kShareOfDesktop = 0.88f;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

PixelSize fourByThreeThatFits() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return {1024, 768};
    const int unit = static_cast<int>(kShareOfDesktop * std::min(desktop.w / 4, desktop.h / 3));
    return {4 * unit, 3 * unit};
}

PixelSize wholeDisplay() {
    SDL_Rect display;
    return SDL_GetDisplayBounds(0, &display) == 0 ? PixelSize{display.w, display.h} : fourByThreeThatFits();
}

void askFor(const ViewAttributes& view) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, view.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, view.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, view.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, view.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, view.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, view.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, view.samples);
}

Uint32 flagsFor(Mode mode) {
    if (mode == Mode::offScreen) return SDL_WINDOW_OPENGL;
    return SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
           (mode == Mode::fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

#ifndef __EMSCRIPTEN__
/// Whether a list of extensions, with a space after each, holds this one.
bool mentions(const char* extensions, std::string_view extension) {
    for (std::string_view rest = extensions ? extensions : ""; !rest.empty();) {
        const auto end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == extension) return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

/// A function of a library that SDL has already loaded, if it has.
template <typename Function>
Function* loadedFunction(std::initializer_list<const char*> libraries, const char* name) {
    for (const char* library : libraries) {
        if (void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD)) {
            void* function = dlsym(handle, name);
            dlclose(handle);  // SDL holds it still
            if (function) return reinterpret_cast<Function*>(function);
        }
    }
    return nullptr;
}
#endif

// Asks the driver, through EGL or GLX, whichever SDL drew with, how many frames back the pixels are that
// the next frame is drawn over; where neither can say, it says 0. A page's canvas is cleared once it is
// shown.
std::function<int()> backBufferAge() {
#ifdef __EMSCRIPTEN__
    return {};
#else
    constexpr int kEglDraw = 0x3059;
    constexpr int kEglExtensions = 0x3055;
    constexpr int kEglBufferAge = 0x313D;
    constexpr int kGlxBackBufferAge = 0x20F4;
    using Current = void*();
    const auto egl = {"libEGL.so.1", "libEGL.so"};
    auto* eglContext = loadedFunction<Current>(egl, "eglGetCurrentContext");
    auto* eglDisplay = loadedFunction<Current>(egl, "eglGetCurrentDisplay");
    auto* eglSurface = loadedFunction<void*(int)>(egl, "eglGetCurrentSurface");
    auto* eglExtensions = loadedFunction<const char*(void*, int)>(egl, "eglQueryString");
    auto* eglQuery = loadedFunction<unsigned(void*, void*, int, int*)>(egl, "eglQuerySurface");
    if (eglContext && eglDisplay && eglSurface && eglExtensions && eglQuery && eglContext()) {
        if (!mentions(eglExtensions(eglDisplay(), kEglExtensions), "EGL_EXT_buffer_age")) return {};
        return [=] {
            int age = 0;
            return eglQuery(eglDisplay(), eglSurface(kEglDraw), kEglBufferAge, &age) ? age : 0;
        };
    }
    const auto glx = {"libGLX.so.0", "libGL.so.1", "libGL.so"};
    auto* glxContext = loadedFunction<Current>(glx, "glXGetCurrentContext");
    auto* glxDisplay = loadedFunction<Current>(glx, "glXGetCurrentDisplay");
    auto* glxDrawable = loadedFunction<unsigned long()>(glx, "glXGetCurrentDrawable");
    auto* glxExtensions = loadedFunction<const char*(void*, int)>(glx, "glXQueryExtensionsString");
    auto* glxQuery = loadedFunction<void(void*, unsigned long, int, unsigned*)>(glx, "glXQueryDrawable");
    // Of the display's first screen: a desktop of several, each with a driver of its own, is rare, and
    // where this one has no such extension nothing is asked.
    if (glxContext && glxDisplay && glxDrawable && glxExtensions && glxQuery && glxContext() &&
        mentions(glxExtensions(glxDisplay(), 0), "GLX_EXT_buffer_age")) {
        return [=] {
            unsigned age = 0;
            glxQuery(glxDisplay(), glxDrawable(), kGlxBackBufferAge, &age);
            return static_cast<int>(age);
        };
    }
    return {};
#endif
}

}  // namespace

Window::Video::Video(bool offScreen) {
    if (offScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // A finger never also arrives as a mouse, nor the other way round.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display");

    // Left to itself, SDL falls back on drawing where nobody can see it.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no display: start the game from a graphical desktop");
    }
    SDL_StopTextInput();
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options)
    : video_(options.mode == Mode::offScreen),
      window_(nullptr, SDL_DestroyWindow),
      context_(nullptr, SDL_GL_DeleteContext) {
    const PixelSize size =
        options.points ? *options.points
                       : options.size.value_or(options.mode == Mode::fullscreen ? wholeDisplay()
                                                                                : fourByThreeThatFits());
    askFor(options.attributes);
    window_.reset(SDL_CreateWindow("Tiffin Time", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height, flagsFor(options.mode)));
    if (!window_) fail("cannot open a window");
    // The game needs no more than version 2, but version 3 takes pictures in more cheaply.
    for (const int version : {3, 2}) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, version);
        if (context_.reset(SDL_GL_CreateContext(handle())); context_) break;
    }
    if (!context_) fail("cannot start OpenGL ES 2");
    SDL_GL_SetSwapInterval(1);
    backBufferAge_ = backBufferAge();

    // Not the window's own size: a tiling desktop may already have given it an odd shape.
    const float density = sizeInPixels().height / sizeInPoints().height;
    visibleSize_ = options.size.value_or(
        PixelSize{static_cast<int>(size.width * density), static_cast<int>(size.height * density)});
}

Window::~Window() {
    context_.reset();  // before its window
}

PixelSize Window::sizeInPixels() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(handle(), &size.width, &size.height);
    return size;
}

Size Window::sizeInPoints() const {
    int width, height;
    SDL_GetWindowSize(handle(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Rect Window::viewport() const {
    const PixelSize window = sizeInPixels();
    const float scale = std::min(static_cast<float>(window.width) / visibleSize_.width,
                                 static_cast<float>(window.height) / visibleSize_.height);
    const float width = std::max(std::round(visibleSize_.width * scale), 1.f);
    const float height = std::max(std::round(visibleSize_.height * scale), 1.f);
    return {std::floor((window.width - width) / 2), std::floor((window.height - height) / 2), width, height};
}

Vec2 Window::toPicture(Vec2 fraction) const {
    const PixelSize window = sizeInPixels();
    const Rect view = viewport();
    const Vec2 point = Vec2{fraction.x * window.width, (1 - fraction.y) * window.height} - view.corner();
    // A drag that strays over the bars or out of the window stays at the edge, as it would on glass.
    return {std::clamp(point.x / view.width, 0.f, 1.f) * visibleSize_.width,
            std::clamp(point.y / view.height, 0.f, 1.f) * visibleSize_.height};
}

void Window::setIcon(const Image& image) {
    SDL_SetWindowIcon(handle(), surfaceOver(image).get());
}

int Window::present() {
    SDL_GL_SwapWindow(handle());
    return backBufferAge_ ? backBufferAge_() : 0;
}

}  // namespace tiffin
