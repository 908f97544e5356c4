// Plays the real game with no display, on a stepped clock: commands in on stdin, events out on stdout.

#include <iostream>

#include "platform/common/CommandLine.h"
#include "replay/Replay.h"

namespace tiffin {
namespace {

void run(std::span<char*> arguments) {
    HarnessOptions harness{.realDrawing = true};
    bool wantsHelp = false;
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
        {"--help", "", "show this text", [&](auto) { wantsHelp = true; }},
    };
    applyOptions(options, arguments);
    if (wantsHelp) {
        std::cout << "Usage: replay [OPTION]... <COMMANDS\n\n" << describe(options) << '\n' << Replay::kHelp;
        return;
    }

    Replay replay(harness);
    for (std::string line; std::getline(std::cin, line);) {
        try {
            replay.obey(line);
        } catch (const std::exception& error) {
            throw std::runtime_error('"' + line + "\": " + error.what());
        }
    }
}

}  // namespace
}  // namespace tiffin

int main(int argc, char** argv) {
    try {
        tiffin::run({argv + 1, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "replay: " << error.what() << '\n';
        return 1;
    }
}
