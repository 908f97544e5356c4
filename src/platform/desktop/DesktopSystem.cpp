/*
 * Opens addresses through a child process, shows message boxes through SDL and writes text to
 * stderr. Everything but the debug log reports through `reportProblem`, which gives each line the
 * program's prefix.
 */
#include "platform/desktop/DesktopSystem.h"

#include <SDL_messagebox.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

namespace tiffin {

void DesktopSystem::openUrl(std::string_view url) {
    std::string opener = "xdg-open";
    // The view need not end in a null, and the argument array wants writable characters, so both
    // strings are owned here until the spawn returns.
    std::string target(url);
    char* const arguments[] = {opener.data(), target.data(), nullptr};
    pid_t child = 0;
    // The error number is the return value, not errno.
    if (const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments, environ)) {
        return reportProblem("cannot open " + target + ": " + opener + ": " + std::strerror(error));
    }
    // A finished child stays a zombie until it is waited for, and waiting here would hold up the
    // game.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

void DesktopSystem::showMessageBox(std::string_view title, std::string_view message) {
    const std::string heading(title);
    const std::string text(message.empty() ? title : message);  // not every desktop shows the title
    // If no box can be shown, the text still reaches stderr.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, heading.c_str(), text.c_str(), nullptr) != 0) {
        reportProblem(text);
    }
}

void DesktopSystem::reportFailureToStart(std::string_view text) {
    reportProblem(text);
    const std::string message = "The game cannot start: " + std::string(text) + '.';
    // Without a display this fails at once, and the line above has said it all.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tiffin Time", message.c_str(), nullptr);
}

void DesktopSystem::log(std::string_view tag, std::string_view text) {
    if (std::getenv("TIFFIN_DEBUG")) std::cerr << '[' << tag << "] " << text << '\n';
}

void DesktopSystem::reportProblem(std::string_view text) {
    std::cerr << "tiffin-time: " << text << '\n';
}

void DesktopSystem::reportBadFile(std::string_view name, std::string_view why) {
    reportProblem('"' + std::string(name) + "\" " + std::string(why));
}

}  // namespace tiffin
