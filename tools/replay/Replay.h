#pragma once

#include "support/Game.h"

namespace tiffin {

/// The launched game, obeying commands and printing what happens.
class Replay : private Game {
public:
    static constexpr std::string_view kHelp = R"(Commands, one a line:
  wait SECONDS     a day (86400) at most; pictures that are being decoded come first
  down X Y, move X Y, up, back
                   one frame each; pixels from the lower left
  open DISH N      screen N of dish 1 to 7; one past the last is the tap-to-eat screen
  cook             the automatic cook finishes the screen
  shot FILE.png
  mark WORD        echoed, and the output flushed

Events are printed as SECONDS KIND DETAIL. The kinds:
  screen, sound, music, host, url, done, missing, mark
)";

    explicit Replay(const HarnessOptions& options);

    /// Throws if the line is no command, or cannot be carried out. An empty line does nothing.
    void obey(const std::string& line);
};

}  // namespace tiffin
