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
  press PICTURE    taps the button that shows it, and waits for the screen that it leads to
  choose DISH      from the street, swipes to the dish's stall and opens it
  shot FILE.png
  mark WORD        echoed, and the output flushed

Events are printed as SECONDS KIND DETAIL. The kinds:
  screen, sound, music, host, url, done, missing, mark
)";

    explicit Replay(const HarnessOptions& options);

    /// Prints every touch too, the cook's among them, as SECONDS touch down X Y, move X Y or up.
    void showTouches();

    /// Throws if the line is no command, or cannot be carried out. An empty line does nothing.
    void obey(const std::string& line);
};

}  // namespace tiffin
