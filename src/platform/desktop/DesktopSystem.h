#pragma once

#include "engine/services/System.h"

namespace tiffin {

/// Problems go to stderr, and so does the debug log if TIFFIN_DEBUG is set in the environment.
class DesktopSystem final : public System {
public:
    /// Takes an absolute file path as well. Does not wait for the browser or viewer.
    void openUrl(std::string_view url) override;
    void showMessageBox(std::string_view title, std::string_view message) override;

    void log(std::string_view tag, std::string_view text) override;
    void reportProblem(std::string_view text) override;
    void reportBadFile(std::string_view name, std::string_view why) override;

    /// For a fault that keeps the game from starting: the line on stderr, and, where there is a display, a
    /// box that says it to a player who started the game from a menu. Returns once the box is closed.
    void reportFailureToStart(std::string_view text);
};

}  // namespace tiffin
