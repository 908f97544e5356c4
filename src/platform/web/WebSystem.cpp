#include "platform/web/WebSystem.h"

#include <string>

#include "platform/web/Page.h"

namespace tiffin {

void WebSystem::openUrl(std::string_view url) {
    page::openInNewTab(url);
}

void WebSystem::showMessageBox(std::string_view title, std::string_view message) {
    page::showMessage(title, message.empty() ? title : message);
}

void WebSystem::log(std::string_view, std::string_view) {}

void WebSystem::reportProblem(std::string_view text) {
    page::console(false, "tiffin-time: " + std::string(text));
}

// The game ships every file it asks for, so one that is missing or broken is a fault in the build.
void WebSystem::reportBadFile(std::string_view name, std::string_view why) {
    page::console(true, "tiffin-time: \"" + std::string(name) + "\" " + std::string(why));
}

void WebSystem::reportFailureToStart(std::string_view text) {
    page::console(true, "tiffin-time: " + std::string(text));
    page::showMessage("Tiffin Time", "The game cannot start: " + std::string(text) + '.');
}

}  // namespace tiffin
