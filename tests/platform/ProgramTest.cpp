/*
 * Runs the built program from shell scripts and judges it by its exit status and by what it
 * prints. Status 2 stands for a wrong command line, 1 for a failure to start and 0 for a normal
 * end. Tests that need the game running go through playBriefly, the others call runScript
 * directly.
 */
#include <gmock/gmock.h>

#include "Command.h"

namespace tiffin {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

/// Starts the program off screen, waits until the shell test `reached` passes, and asks it to end.
Outcome playBriefly(const std::string& command, const std::string& reached) {
    return runScript("export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy\n" + command +
                     " &\nwhile kill -0 $! && ! " + reached + "; do sleep 0.05; done\n" +
                     "kill $! && wait $!");
}

TEST(Program, AWrongCommandLineGetsOneClearLine) {
    // Each wrong command line, with what the message must name: the faulty text, or the form of
    // the value that is missing. The last width is too large for a 32-bit int.
    const std::pair<std::string, std::string> cases[] = {
        {"--nonsense", "--nonsense"},
        {"stray", "stray"},
        {"--fullscreen=no", "=no"},
        {"--size", "WxH"},
        {"--data-dir ''", "DIR"},
        {"--data-dir --fullscreen", "DIR"},
        {"--size 800", "800"},
        {"--size=800x600x2", "800x600x2"},
        {"--size 0x0", "0x0"},
        {"--size -800x600", "-800x600"},
        {"--size 99999999999x600", "99"},
    };
    for (const auto& [arguments, named] : cases) {
        const Outcome outcome = runScript("\"$BUILD/tiffin-time\" " + arguments);
        EXPECT_EQ(outcome.status, 2) << arguments;
        // The match covers the whole output, and [^\n] keeps a second line from slipping through.
        EXPECT_THAT(outcome.errors, MatchesRegex("tiffin-time: [^\n]*" + named + "[^\n]*\n"));
    }
}

TEST(Program, HelpAndVersionNeedNoDisplay) {
    const Outcome outcome = runScript(R"("$BUILD/tiffin-time" --version && "$BUILD/tiffin-time" --help)");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.out, MatchesRegex("Tiffin Time [0-9.]+\nUsage: .*--size WxH.*--data-dir DIR.*"));
}

TEST(Program, WithoutADisplayOrAssetsItSaysSoAndFails) {
    for (const auto& [script, complaint] : {std::pair{R"("$BUILD/tiffin-time")", "tiffin-time: no display"},
                                            {R"(cp "$BUILD/tiffin-time" . && ./tiffin-time)", "no assets"}}) {
        const Outcome outcome = runScript(script);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.errors, HasSubstr(complaint));
    }
}

TEST(Program, PlaysOnWithNoSoundAndCorruptSettings) {
    // A lone brace is JSON cut short. The driver set in front of the program overrides the
    // exported dummy for that one command.
    const Outcome outcome = playBriefly(
        R"(mkdir data; echo '{' >data/settings.json; SDL_AUDIODRIVER=none "$BUILD/tiffin-time" --data-dir data)",
        "[ -e data/settings.json.corrupt ]");
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(outcome.errors,
                MatchesRegex("tiffin-time: no audio device[^\n]*\ntiffin-time: .* is corrupt.*"));
}

TEST(Program, PlaysOnWhenItCannotSave) {
    // A folder cannot be made below a plain file, whatever rights the user has.
    const Outcome outcome =
        playBriefly(R"(touch file; "$BUILD/tiffin-time" --data-dir file/data)", "grep -q settings errors");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.errors,
                MatchesRegex("tiffin-time: cannot save the settings to /.*/file/data/settings.json\n"));
}

TEST(Program, InstallsItsAssetsIconAndDesktopEntryAndRunsFromThere) {
    // Missing files are named on the standard output, which must stay empty. Without --data-dir
    // the settings land under .local/share, and their appearance there ends the wait.
    const Outcome outcome =
        playBriefly("'" TIFFIN_CMAKE R"(' --install "$BUILD" --prefix usr >/dev/null || exit
        for file in bin/tiffin-time share/tiffin-time/assets/menus/splash_bg.png \
                    share/applications/tiffin-time.desktop share/icons/hicolor/256x256/apps/tiffin-time.png; do
            test -s usr/$file || echo "no $file"
        done
        desktop-file-validate usr/share/applications/tiffin-time.desktop || exit
        usr/bin/tiffin-time --size 320x240)",
                    "[ -e .local/share/tiffin-time/settings.json ]");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.errors, "");
}

}  // namespace
}  // namespace tiffin
