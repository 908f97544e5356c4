#pragma once

#include "engine/services/System.h"

namespace tiffin {

/// The operating system, as a page sees it: links open in a new tab, and what goes wrong goes to the console.
class WebSystem final : public System {
public:
    void openUrl(std::string_view url) override;
    void showMessageBox(std::string_view title, std::string_view message) override;
    void log(std::string_view tag, std::string_view text) override;
    void reportProblem(std::string_view text) override;
    void reportBadFile(std::string_view name, std::string_view why) override;
    void reportFailureToStart(std::string_view text);
};

}  // namespace tiffin
