/*
 * Turns the command line into a request, then either prints its answer or plays the game in a
 * window. The option handlers fill in the request, and a non-empty answer, set by --help or
 * --version, takes the place of playing. Exceptions on the way reach main, which reports them
 * through the system and turns them into an exit code.
 */
#include <iostream>

#include "app/EntryPoint.h"
#include "game/menus/Photo.h"
#include "platform/common/CommandLine.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/DesktopSystem.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/Play.h"

namespace tiffin {
namespace {

/// What the command line asks for.
struct Request {
    WindowOptions window;
    std::filesystem::path dataFolder = userDataFolder();
    /// Something to print instead of playing.
    std::string answer;
};

// The handlers refer to locals of this function, so they must not outlive it. A relative
// --data-dir is resolved here, against the current folder.
Request readCommandLine(std::span<char*> arguments) {
    Request request;
    const std::vector<Option> options{
        {"--size", "WxH", "size of the picture (default: 4:3, to fit the display)",
         [&](auto size) { request.window.size = parseSize(size); }},
        {"--fullscreen", "", "fill the display",
         [&](auto) { request.window.mode = WindowOptions::Mode::fullscreen; }},
        {"--data-dir", "DIR", "keep settings and the photo here (default: $XDG_DATA_HOME/tiffin-time)",
         [&](auto folder) { request.dataFolder = std::filesystem::absolute(folder); }},
        {"--help", "", "show this text",
         [&](auto) {
             // Reads `options` from within its own initialiser, which works because this runs only
             // once the list is complete.
             request.answer =
                 "Usage: tiffin-time [OPTION]...\n"
                 "A cooking game for children. Play with the mouse or a finger; Escape goes back.\n\n" +
                 describe(options);
         }},
        {"--version", "", "show the version",
         [&](auto) { request.answer = "Tiffin Time " TIFFIN_VERSION "\n"; }},
    };
    applyOptions(options, arguments);
    return request;
}

void play(const Request& request, System& system) {
    const PlayOptions options{findAssetsFolder(), request.dataFolder, request.window};
    DesktopHost host(request.dataFolder / kPhotoFile, userPicturesFolder());
    playInWindow(tiffinTimeMain(system), system, host, options);
}

}  // namespace
}  // namespace tiffin

int main(int argc, char** argv) {
    // Outside the try block, so that the handlers below can still report through it.
    tiffin::DesktopSystem system;
    try {
        const tiffin::Request request = tiffin::readCommandLine({argv + 1, argv + argc});
        std::cout << request.answer;
        if (request.answer.empty()) tiffin::play(request, system);
        return 0;
    } catch (const tiffin::UsageError& error) {
        // A command line that cannot be used exits with 2, any other standard exception with 1.
        system.reportFailureToStart(std::string(error.what()) + " (see --help)");
        return 2;
    } catch (const std::exception& error) {
        system.reportFailureToStart(error.what());
        return 1;
    }
}
