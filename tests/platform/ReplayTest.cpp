/*
 * Feeds lines of commands to the replay tool and checks the timed events it prints, its messages
 * and its exit status. Good scripts must give the same output each time, and a bad line must end
 * the run.
 */
#include <gmock/gmock.h>

#include "Command.h"

namespace tiffin {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

// The commands travel in an unquoted here-document, so the shell would expand a $ or a backquote
// in them. If replay fails, exit keeps its status and skips what comes afterwards.
Outcome replay(const std::string& commands, const std::string& afterwards = "") {
    return runScript("timeout 120 \"$BUILD/replay\" --size 320x240 --seed 5 <<END || exit\n" + commands +
                     "\nEND\n" + afterwards);
}

TEST(Replay, PrintsTimedEventsFromLaunchAndSavesPictures) {
    const std::string commands =
        "wait 1\ndown 5 5\nmove 6 6\nup\n\nmark touched\nopen 1 1\ncook\nmark cooked\nshot my dish.png";
    // Bytes 2 to 4 of a PNG file spell PNG, which shows that the picture was written under a name
    // with a space.
    const Outcome outcome = replay(commands, "head -c 4 'my dish.png' | tail -c 3");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.errors, "");
    EXPECT_THAT(outcome.out,
                MatchesRegex("0.000 music bg.mp3\n.*0.000 screen MainScreen\n.*1.050 mark touched\n.*"
                             "1.050 screen ChholeBhatureScreen1\n.* sound add water.mp3\n.*"
                             "[0-9] done\n.* mark cooked\nPNG"));
    EXPECT_THAT(outcome.out, testing::Not(testing::ContainsRegex(" log |showAd|hideAd|isConnected")));
    EXPECT_EQ(replay(commands).out + "PNG", outcome.out) << "the same seed plays the same game";
}

TEST(Replay, ABadCommandEndsItWithAMessage) {
    // 86401 is one second more than a day; cook fails here because no screen was opened first.
    for (const std::string bad :
         {"dance", "wait", "wait -1", "wait nan", "wait inf", "wait 1e300", "wait 86401", "down 1 x", "up 1",
          "open 8 1", "open 1 99", "mark", "shot /dev/null/picture.png", "cook"}) {
        const Outcome outcome = replay(bad + "\nmark survived");
        EXPECT_EQ(outcome.status, 1) << bad;
        EXPECT_THAT(outcome.errors, HasSubstr('"' + bad + '"'));
        EXPECT_THAT(outcome.out, testing::Not(HasSubstr("survived")));
    }
}

TEST(Replay, QuotesABadLineOnOneShortLine) {
    // The line begins with 12 bytes, escape and tab included, and 188 sevens bring the quoted part
    // to 200. Escapes are longer in print but count as the single bytes they stand for.
    const Outcome outcome = runScript(
        R"({ printf 'wait \033[2J\t"\\'; head -c 300000 /dev/zero | tr '\0' 7; echo; } | "$BUILD/replay")");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, MatchesRegex(R"(replay: "wait \\x1B\[2J\\t\\"\\\\7{188}"\.\.\.: )"
                                             "[^\n]*\n"));
}

}  // namespace
}  // namespace tiffin
