#pragma once

#include <filesystem>

#include "engine/services/Host.h"
#include "engine/services/System.h"
#include "platform/desktop/Window.h"

namespace tiffin {

struct PlayOptions {
    std::filesystem::path assetsFolder;
    std::filesystem::path writableFolder;
    WindowOptions window;
};

/// Opens a window and the sound, and runs the game in them until it ends.
/// Throws `std::runtime_error`, with a line for the player, if it cannot start.
void playInWindow(Application& game, System& system, Host& host, PlayOptions options);

}  // namespace tiffin
