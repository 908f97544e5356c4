/*
 * Starts and ends whole games to check what a launch sets up, what a second launch keeps from the
 * same folder, what the background holds back and how calls from another thread arrive. The
 * running game is reached through free functions such as settings(), audio() and engine(), so the
 * tests use those only while a Game is alive.
 */
#include <gmock/gmock.h>

#include <thread>

#include "game/frame/FromHost.h"
#include "game/frame/Globals.h"
#include "support/Game.h"

namespace tiffin {
namespace {

using testing::ElementsAre;

TEST(Lifecycle, TheScaleFollowsTheScreen) {
    // The scale is measured against 1024 by 768, and minscale is the smaller of the two: a width
    // of 768 gives 768 / 1024 = 0.75. A square screen counts as portrait.
    const struct {
        PixelSize size;
        float x, y, smaller;
        Orientation orientation;
        const char* logged;
    } cases[] = {
        {{1024, 768}, 1, 1, 1, Orientation::landscape, "Landscape"},
        {{2048, 768}, 2, 1, 1, Orientation::landscape, "Landscape"},
        {{768, 768}, 0.75f, 1, 0.75f, Orientation::portrait, "Portrait"},
    };
    for (const auto& [size, x, y, smaller, orientation, logged] : cases) {
        Game game({.size = size});
        EXPECT_EQ(std::tuple(scaleX, scaleY, minscale, deviceOrientation),
                  std::tuple(x, y, smaller, orientation));
        EXPECT_THAT(game.events.details("log"), ElementsAre("tiffinTimeMain", logged));
    }
}

TEST(Lifecycle, OnlyTheFirstLaunchWritesTheDefaultsButEveryLaunchClearsTheReward) {
    const TemporaryFolder data;
    {
        // This game ends with its block, before the second one opens the same folder.
        Game first({.dataFolder = data.path()});
        EXPECT_EQ(first.screenName(), "MainScreen");
        EXPECT_THAT(first.events.details("music"), ElementsAre("bg.mp3"));
        EXPECT_TRUE(std::filesystem::exists(data.path() / "settings.json"));
        EXPECT_TRUE(settings().getBool("isEffectVolume"));
        EXPECT_EQ(settings().getInt("WhichLevel"), 1);

        // A value other than the default of 1, so that a second launch writing the defaults again
        // would show.
        settings().setInt("WhichLevel", 5);
        // Sets the reward flag, which gives the next launch something to clear.
        fromHost::myCppFunction();
        EXPECT_TRUE(settings().getBool("V4VC_PlayVideo1"));
    }
    Game second({.dataFolder = data.path()});
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_EQ(settings().getInt("WhichLevel"), 5);
    EXPECT_FALSE(settings().getBool("V4VC_PlayVideo1"));
    EXPECT_TRUE(settings().getBool("V4VC_VideoAdd"));
}

TEST(Lifecycle, TheBackgroundIsStillAndSilentAndTheSettingsDecideWhatComesBack) {
    for (const bool on : {true, false}) {
        Game game;
        settings().setBool("isSound", on);
        settings().setBool("isEffectVolume", on);
        audio().loop("pour_milk.mp3");
        game.events.clear();

        engine().enterBackground();
        game.wait(5);
        EXPECT_FALSE(audio().isMusicPlaying());
        EXPECT_THAT(game.speaker.loops(), ElementsAre());
        // The welcome is held, not lost: it stays unheard for these five seconds and comes after
        // the return.
        EXPECT_EQ(game.events.count("sound"), 0);

        engine().enterForeground();
        game.wait(1.1);
        EXPECT_EQ(game.events.count("music", "bg.mp3"), on ? 1 : 0);
        // With effects off the volume is 0.01, not zero, and the welcome is still recorded as
        // played.
        EXPECT_EQ(game.speaker.effectsVolume(), on ? 1.f : 0.01f);
        EXPECT_THAT(game.events.details("sound"), ElementsAre("welcome_splash.mp3"));
    }
}

TEST(FromHost, TheMessageAndTheEndWaitForTheMainThreadEvenInTheBackground) {
    Game game;
    engine().enterBackground();
    // The thread is joined at once, so both calls have returned before the checks. What has not
    // happened yet is therefore waiting for a frame, not for the thread.
    std::jthread([] {
        fromHost::myInternetMessage();
        fromHost::endGame();
    }).join();
    EXPECT_EQ(game.events.count("message"), 0);
    EXPECT_FALSE(engine().hasEnded());

    game.frame();
    EXPECT_THAT(game.events.details("message"), ElementsAre("No Ad to show"));
    EXPECT_TRUE(engine().hasEnded());
}

// The sanitizers are the judge of this one.
TEST(FromHost, MayCallWhileGamesStartAndEnd) {
    // The calls keep coming between games too, so they can land during a start, during an end or
    // when no game exists. The jthread asks for the stop and joins when the test returns.
    const std::jthread host([](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            fromHost::myCppFunction();
            fromHost::endGame();
            std::this_thread::yield();
        }
    });
    // Each Game is a temporary that is destroyed at the end of the statement, which makes ten full
    // starts and ends.
    for (int launch = 0; launch < 10; ++launch) Game().wait(0.2);
}

}  // namespace
}  // namespace tiffin
