#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "engine/storage/Files.h"
#include "support/TemporaryFolder.h"

namespace tiffin {

struct Outcome {
    int status;
    std::string out;
    std::string errors;
};

/// Runs a shell script in an empty folder that is also its home, with no display. $BUILD is the build folder.
inline Outcome runScript(const std::string& script) {
    const TemporaryFolder home;
    const std::string setUp = "cd '" + home.path().string() +
                              "' && export HOME=$PWD BUILD='" TIFFIN_BUILD_FOLDER
                              "' && unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR XDG_DATA_HOME TIFFIN_DEBUG"
                              " SDL_VIDEODRIVER && exec >out 2>errors\n";
    const int status = std::system((setUp + script).c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(home.path() / "out").value(),
            readFile(home.path() / "errors").value()};
}

}  // namespace tiffin
