#pragma once

#include "engine/Application.h"
#include "engine/services/Host.h"
#include "engine/services/System.h"

namespace tiffin {

/// Where the page puts the assets that it has fetched, and the folder that it keeps in the browser's storage.
inline constexpr const char* kWebAssetsFolder = "/assets";
inline constexpr const char* kWebWritableFolder = "/data";

/// Opens the canvas and the sound, and runs the game in them until it ends. Throws `std::runtime_error`, with
/// a line for the player, if it cannot start.
void playInBrowser(Application& game, System& system, Host& host);

}  // namespace tiffin
