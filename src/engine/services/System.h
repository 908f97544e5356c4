#pragma once

#include <string_view>

namespace tiffin {

/// What the engine needs of the operating system, apart from drawing and sound.
class System {
public:
    virtual ~System() = default;

    virtual void openUrl(std::string_view url) = 0;
    virtual void showMessageBox(std::string_view title, std::string_view message) = 0;

    /// A line for the platform's debug log.
    virtual void log(std::string_view tag, std::string_view text) = 0;
    /// Something went wrong that the game survives.
    virtual void reportProblem(std::string_view text) = 0;
    /// A file that the game wanted is missing or broken; `why` completes the sentence "<name> ...".
    virtual void reportBadFile(std::string_view name, std::string_view why) = 0;
};

}  // namespace tiffin
