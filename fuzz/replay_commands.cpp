// The commands of the replay tool, one a line. Waits are kept to two seconds an input, the cook is left out
// and no picture is saved, so that each input plays in moments and writes nothing.

#include <iostream>
#include <sstream>

#include "FuzzedFile.h"
#include "replay/Replay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tiffin;
    static const bool quiet = [] {
        std::cout.setstate(std::ios::failbit);
        return true;
    }();
    static Replay replay({});
    (void)quiet;
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    double waits = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string command;
        double seconds = 0;
        if (words >> command && (command == "shot" || command == "cook")) continue;
        if (command == "wait" && words >> seconds && !((waits += seconds) <= 2)) continue;
        try {
            replay.obey(line);
        } catch (const std::runtime_error&) {
        }
    }
    return 0;
}
