// Plays the real game with no display, on a stepped clock: commands in on stdin, events out on stdout.

#include <cstdio>
#include <iostream>

#include "platform/common/CommandLine.h"
#include "replay/Replay.h"

namespace tiffin {
namespace {

/// The line in quotes, as one short line of a terminal: cut after 200 characters, with control characters,
/// quotes and backslashes escaped.
std::string inQuotes(std::string_view line) {
    constexpr std::size_t kShown = 200;
    std::string shown = "\"";
    std::size_t characters = 0;
    std::size_t at = 0;
    for (; at < line.size(); ++at) {
        // Plain char may be signed; bytes from 0x80 up would then be negative and be escaped as
        // control characters below.
        const auto byte = static_cast<unsigned char>(line[at]);
        const bool startsACharacter = (byte & 0xC0) != 0x80;  // not the rest of one in UTF-8
        // Stops only where a character starts, so a multi-byte one is never split. A line of
        // exactly 200 characters runs to its end and gets no dots.
        if (startsACharacter && characters == kShown) break;
        characters += startsACharacter;
        if (byte == '"' || byte == '\\') {
            shown += '\\';
            shown += static_cast<char>(byte);
        } else if (byte == '\t') {
            shown += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            // Room for a backslash, x, two hex digits and the terminating null, as in \x1B.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        } else {
            shown += static_cast<char>(byte);
        }
    }
    return shown + (at < line.size() ? "\"..." : "\"");
}

void run(std::span<char*> arguments) {
    HarnessOptions harness{.realDrawing = true};
    bool wantsHelp = false;
    bool showsTouches = false;
    // The callbacks write to the locals above by reference, so harness is complete only after
    // applyOptions, and the game must be built after that.
    const std::vector<Option> options{
        {"--size", "WxH", "size of the picture (default: 1024x768)",
         [&](auto size) { harness.size = parseSize(size); }},
        {"--data-dir", "DIR", "the writable folder (default: a fresh temporary one)",
         [&](auto folder) { harness.dataFolder = folder; }},
        {"--seed", "N", "for everything that is left to chance (default: 1)",
         [&](auto text) {
             const auto seed = parseNumber<std::uint64_t>(text);
             if (!seed) throw UsageError("the seed must be a whole number, 0 or more");
             harness.seed = *seed;
         }},
        {"--touches", "", "print every touch too, the automatic cook's among them",
         [&](auto) { showsTouches = true; }},
        {"--help", "", "show this text", [&](auto) { wantsHelp = true; }},
    };
    applyOptions(options, arguments);
    // Help returns before a game is built or stdin is read.
    if (wantsHelp) {
        std::cout << "Usage: replay [OPTION]... <COMMANDS\n\n" << describe(options) << '\n' << Replay::kHelp;
        return;
    }

    Replay replay(harness);
    if (showsTouches) replay.showTouches();
    for (std::string line; std::getline(std::cin, line);) {
        try {
            replay.obey(line);
        } catch (const std::exception& error) {
            // The first failing command ends the run, and later lines are not read. The command is
            // put in front of the reason: "open 0 1" gives "open 0 1": no such dish.
            throw std::runtime_error(inQuotes(line) + ": " + error.what());
        }
    }
}

}  // namespace
}  // namespace tiffin

// The exit status is 0 when the input ends without a failure or help was asked for, and 1 after an
// exception, whose text goes to stderr, apart from the events on stdout.
int main(int argc, char** argv) {
    try {
        tiffin::run({argv + 1, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "replay: " << error.what() << '\n';
        return 1;
    }
}
