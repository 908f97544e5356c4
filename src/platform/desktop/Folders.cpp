/*
 * Finds the game's folders from the running program's path, the environment and the user's own
 * settings. Both user folders fall back on the home folder, which itself comes from HOME, then the
 * password database, then the root.
 */
#include "platform/desktop/Folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <string>

namespace tiffin {
namespace {

namespace fs = std::filesystem;

/// A variable that is empty or relative counts as unset.
fs::path folderNamedBy(const char* variable, const fs::path& otherwise) {
    const char* value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? value : otherwise;
}

fs::path homeFolder() {
    const passwd* user = getpwuid(getuid());
    return folderNamedBy("HOME", user ? user->pw_dir : "/");
}

}  // namespace

fs::path findAssetsFolder() {
    // The link names the program itself, so the working directory does not matter.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path built = programFolder / "assets";
    const fs::path installed = (programFolder / TIFFIN_INSTALLED_ASSETS).lexically_normal();
    for (const fs::path& folder : {built, installed}) {
        // With an error code, a folder that does not exist gives false instead of throwing, and
        // the next is tried.
        std::error_code error;
        if (fs::is_directory(folder, error) && !fs::is_empty(folder, error)) return folder;
    }
    throw std::runtime_error("no assets in " + built.string() + " or " + installed.string());
}

fs::path userDataFolder() {
    return folderNamedBy("XDG_DATA_HOME", homeFolder() / ".local/share") / "tiffin-time";
}

fs::path userPicturesFolder() {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
    constexpr std::string_view kHome = "$HOME/";
    // If the file cannot be opened, the loop reads no lines and the default below is used.
    std::ifstream lines(folderNamedBy("XDG_CONFIG_HOME", homeFolder() / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(kKey)) continue;
        std::string folder;
        // Takes off the quotes: "$HOME/Bilder" is read as $HOME/Bilder, and the next line joins
        // Bilder to the home folder.
        std::istringstream(line.substr(kKey.size())) >> std::quoted(folder);
        if (folder.starts_with(kHome)) return homeFolder() / folder.substr(kHome.size());
        if (folder.starts_with('/')) return folder;
    }
    return homeFolder() / "Pictures";
}

}  // namespace tiffin
