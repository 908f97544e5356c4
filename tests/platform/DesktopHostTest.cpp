/*
 * Tests how the desktop build answers the game's requests to its host, and where it looks for the
 * user's folders. Each Desktop test has a temporary home of its own. Most results are read from
 * the recorded events, but the link test runs a real script in place of xdg-open.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

#include "ScopedVariable.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/DesktopSystem.h"
#include "platform/desktop/Folders.h"
#include "support/EmptyStage.h"

namespace tiffin {
namespace {

struct Desktop : EmptyStage {
    TemporaryFolder home;
    // Members are initialised in the order they are declared, so home must stay above photo and
    // desktop, which take their paths from it.
    std::filesystem::path photo = home.path() / "photo.jpg";
    DesktopHost desktop{photo, home.path() / "My Pictures"};
};

TEST_F(Desktop, ShareCopiesThePhotoUnderADatedNameAndOpensIt) {
    desktop.call("ShareImageJNI", {});
    EXPECT_EQ(events.count("problem"), 1) << "there is no photo yet";

    ASSERT_TRUE(writeFileWhole(photo, "jpeg"));
    desktop.call("ShareImageJNI", {});
    ASSERT_THAT(events.details("url"),
                testing::ElementsAre(testing::MatchesRegex(".*/My Pictures/tiffin-time-2[-0-9]{16}\\.jpg")));
    EXPECT_EQ(readFile(events.details("url")[0]), "jpeg");
    EXPECT_EQ(readFile(photo), "jpeg");
}

TEST_F(Desktop, LinksOpenAndAdsArePassedOver) {
    events.clear();
    for (const char* method : {"showAd", "loadAdmob", "loadChartboost", "isAvailAd"})
        desktop.call(method, {});
    desktop.call("setValueForCheckScreen", {"anything else"});
    desktop.call("showMoreApps", {"https://example.com/"});
    // The link is the only event, so the five calls before it left no trace.
    EXPECT_EQ(events.all().size(), 1u);
    EXPECT_EQ(events.count("url", "https://example.com/"), 1);
    EXPECT_FALSE(engine().hasEnded());
}

TEST(DesktopQuit, EitherRequestEndsTheGame) {
    for (const char* request : {"closeApp", "closeApp1"}) {
        // Made anew for each request: an engine already ended by the first would make the second
        // pass unearned.
        Harness running;
        DesktopHost({}, {}).call("setValueForCheckScreen", {request});
        EXPECT_TRUE(engine().hasEnded()) << request;
    }
}

TEST_F(Desktop, ALinkReachesTheOpenerUntouchedByAnyShell) {
    const std::filesystem::path opener = home.path() / "xdg-open";
    const std::filesystem::path pipe = home.path() / "xdg-open.out";
    // Prints every argument with a bar after it, so a link split in two would show an extra bar.
    // $0.out is the script's own path with .out added, which is the pipe.
    ASSERT_TRUE(writeFileWhole(opener, "#!/bin/sh\nprintf '%s|' \"$@\" >\"$0.out\"\n"));
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // The opener may still be running when openUrl returns. A plain file could be read too early,
    // but opening a pipe waits for the other end.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    // With this folder alone in PATH, the script is the xdg-open that gets found. It needs nothing
    // else from PATH, as printf is built into the shell.
    const ScopedVariable path("PATH", home.path());
    // A shell would change nearly all of this: cut the command at &, run $(id) and the backquoted
    // e, drop the quotes and expand the star.
    const std::string link = "https://example.com/?a=1&b=$(id) 'c' \"d\"; `e` *";
    DesktopSystem().openUrl(link);
    std::ifstream reader(pipe);  // which waits for the opener to write
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), {}), link + "|");
}

TEST_F(Desktop, FoldersFollowTheUsersSettings) {
    const ScopedVariable homeVariable("HOME", home.path());
    // Left empty, so that the settings are sought in .config under HOME, where the second loop
    // writes them.
    const ScopedVariable config("XDG_CONFIG_HOME", "");
    for (const auto& [variable, folder] : {std::pair<std::string, std::filesystem::path>{"/data", "/data"},
                                           {"", home.path() / ".local/share"},
                                           {"relative", home.path() / ".local/share"}}) {
        const ScopedVariable data("XDG_DATA_HOME", variable);
        // An empty or relative value is ignored in favour of .local/share under HOME.
        EXPECT_EQ(userDataFolder(), folder / "tiffin-time");
    }
    for (const auto& [line, folder] :
         {std::pair<std::string, std::filesystem::path>{R"(XDG_PICTURES_DIR="$HOME/Meine Bilder")",
                                                        home.path() / "Meine Bilder"},
          {R"(XDG_PICTURES_DIR="/photos")", "/photos"},
          {R"(# XDG_PICTURES_DIR="/photos")", home.path() / "Pictures"}}) {
        // The music line comes first, so the reader has to get past an entry it does not want. In
        // the last round the pictures line is commented out, which leaves the default.
        ASSERT_TRUE(writeFileWhole(home.path() / ".config/user-dirs.dirs", "XDG_MUSIC_DIR=\"/m\"\n" + line));
        EXPECT_EQ(userPicturesFolder(), folder);
    }
}

}  // namespace
}  // namespace tiffin
