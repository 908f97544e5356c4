#pragma once

#include <filesystem>

// Where things are kept on a freedesktop.org system.

namespace tiffin {

/// Beside the program in a build tree, or in its share folder once installed.
/// Throws `std::runtime_error` if it is in neither place.
std::filesystem::path findAssetsFolder();

/// $XDG_DATA_HOME/tiffin-time
std::filesystem::path userDataFolder();

/// Whatever it is called in the user's language.
std::filesystem::path userPicturesFolder();

}  // namespace tiffin
