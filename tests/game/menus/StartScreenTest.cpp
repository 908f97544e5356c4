/*
 * Tests the start screen: when its sounds come and its buttons begin to answer, how its letters
 * and snacks hop, and what its quit and social alerts let through. A new Game begins on this
 * screen, so the times count from the start of the Game. Tests that care only for what follows the
 * intro call watchIntro(), which waits it out and empties the log. The music setting is followed
 * through several Games that share one data folder.
 */
#include "game/frame/FromHost.h"
#include "game/menus/MenuTest.h"

namespace tiffin {
namespace {

struct StartScreen : testing::Test, Game {
    void watchIntro() {
        wait(4.3);
        events.clear();
    }
};

TEST_F(StartScreen, TheIntroIsDeafToTapsAndThenPlayOpensTheSelectionOnce) {
    wait(2.85);
    tapOn(*this, "play.png");
    wait(1.5);
    EXPECT_THAT(events.times("sound", "welcome_splash.mp3"), HappensAt({1}));
    EXPECT_THAT(events.times("sound", "whoo_came.mp3"), HappensAt({1.2, 2.5}));
    // The splash and the two whoos make up all three, so the tap on Play during the intro made no
    // sound.
    EXPECT_EQ(events.count("sound"), 3);
    EXPECT_EQ(host.timesCalled["hideAd"], 1);

    const double tapped = now();
    tapOn(*this, "play.png");
    back();  // an alert that comes and goes switches touches on again
    tapOn(*this, "BT_no.png");
    wait(0.4);
    // Touches are on again and the change of screen is still to come, yet this tap may cause
    // neither a second sound nor a second change.
    tapOn(*this, "play.png");
    wait(3);
    EXPECT_THAT(events.times("screen", "LevelSelect"), HappensAt({tapped + 1}));
    EXPECT_EQ(events.count("sound", "particle.mp3"), 1);
}

TEST_F(StartScreen, LettersAndSnacksHopInTurnAndNeverDrift) {
    // The rows must stand in order of takeOff, since the loop can only wait forwards. Later rows
    // add whole rounds to a first hop: 2.2 + 3 * 5.5 = 18.7 s is the second idli's fourth hop, and
    // the last row, at 189.8 s, would show a small error added up over fifty rounds.
    const struct {
        const char* picture;
        int copy;
        Vec2 home;
        double takeOff;
        float height;
    } hops[] = {
        {"splash_idli.png", 0, {106, 79}, 2.2, 50},
        {"splash_meduvada.png", 0, {144, 174}, 3.2, 40},
        {"title1.png", 0, {127, 171}, 4.3, 50},
        {"title6.png", 0, {515, 170}, 6.8, 50},
        {"title9.png", 0, {586, 87}, 7.5, 70},
        {"splash_idli.png", 1, {258, 79}, 2.2 + 3 * 5.5, 50},
        {"splash_meduvada.png", 2, {226, 92}, 3.2 + 5 * 6.5, 40},
        {"title2.png", 0, {192, 173}, 4.8 + 50 * 3.7, 50},
    };
    for (const auto& [picture, copy, home, takeOff, height] : hops) {
        const Node& node = *findAll(picture).at(copy);
        wait(takeOff - now());
        EXPECT_THAT(node.position(), IsAt(home.x, home.y)) << picture;
        // The piece must be at its full height a quarter of a second after take-off, so a hop that
        // starts early or late fails too.
        wait(0.25);
        EXPECT_THAT(node.position(), IsAt(home.x, home.y + height)) << picture;
    }
}

TEST_F(StartScreen, TheTitleSaysItsNameButNeverOverItself) {
    watchIntro();
    // The taps fall at 0, 1.2 and 1.4 s. The second comes after the name has been said, the third
    // only 0.2 s into the next saying, so two sounds are heard.
    for (const double pause : {1.2, 0.2, 0.0}) {
        tapOn(*this, "title.png");
        wait(pause);
    }
    EXPECT_THAT(events.details("sound"), ElementsAre("title.mp3", "title.mp3"));
}

TEST(MusicSetting, SurvivesARestart) {
    const TemporaryFolder data;
    // Each Game must start with the setting that the one before it left in the folder: on, then
    // muted, then on again.
    for (const bool on : {true, false, true}) {
        Game game({.dataFolder = data.path()});
        game.wait(3);
        EXPECT_EQ(audio().isMusicPlaying(), on);
        tapOn(game, on ? "BT_sound.png" : "BT_mute.png");
        EXPECT_EQ(audio().isMusicPlaying(), !on);
        EXPECT_TRUE(game.findShown(on ? "BT_mute.png" : "BT_sound.png"));
    }
}

TEST_F(StartScreen, ButtonsOpenTheStoreButNothingActsUnderAnAlert) {
    watchIntro();
    back();
    events.clear();
    back();
    for (const char* picture :
         {"BT_Level_MoreApps.png", "BT_Splash_Rateus.png", "BT_info.png", "BT_sound.png"})
        tapOn(*this, picture);
    tap(shown("Alert_Exit2.png"));  // the play button lies behind it
    EXPECT_THAT(events.all(), IsEmpty());
    EXPECT_EQ(openAlerts(*this), 1);

    tapOn(*this, "BT_no.png");
    tapOn(*this, "BT_yes.png");  // too late
    wait(0.25);
    EXPECT_EQ(openAlerts(*this), 0);
    tapOn(*this, "BT_Level_MoreApps.png");
    tapOn(*this, "BT_Splash_Rateus.png");
    EXPECT_THAT(events.details("host"),
                ElementsAre(opening(configuration::kDeveloperPage), opening(configuration::kStorePage)));
}

TEST(Quitting, ShowsALastInterstitialOnlyIfOneIsReady) {
    const std::pair<void (*)(), std::vector<std::string>> cases[] = {
        {fromHost::AvailAd, {"isAvailAd", "setValueForCheckScreen closeApp", "loadAdmob"}},
        {fromHost::NotAvailAd, {"isAvailAd", "setValueForCheckScreen closeApp1"}},
    };
    for (const auto& [answer, requests] : cases) {
        Game game;
        // Every case begins with an ad reported as ready, so the second one shows that
        // NotAvailAd() takes that back.
        fromHost::AvailAd();
        game.back();  // even during the intro
        answer();
        tapOn(game, "BT_yes.png");
        tapOn(game, "BT_yes.png");
        EXPECT_EQ(game.events.details("host"), requests);
        // The flag ends up false even where the host had said yes, so one report does not count
        // twice.
        EXPECT_FALSE(isAvail);
    }
}

TEST_F(StartScreen, TheSocialAlertOpensOneLinkAtATimeOnceItHasPoppedIn) {
    watchIntro();
    tapOn(*this, "BT_info.png");
    wait(1.1);
    // The alert is still popping in and ignores this tap; if it closed, none of the links below
    // could be opened.
    tapOn(*this, "BT_close.png");
    wait(0.2);

    const std::pair<const char*, const char*> links[] = {{"BT_facebook.png", configuration::kFacebookPage},
                                                         {"BT_twitter.png", configuration::kTwitterPage},
                                                         {"BT_youtube.png", configuration::kYouTubeChannel},
                                                         {"privacy.png", configuration::kPrivacyPolicy}};
    for (const auto& [picture, link] : links) {
        const double touched = now();
        tapOn(*this, picture);
        // Falls in the half second before the link opens and must be ignored, or the alert would
        // be gone for the next link.
        tapOn(*this, "BT_close.png");
        wait(0.5);
        EXPECT_THAT(events.times("url", link), HappensAt({touched + 0.5})) << picture;
    }

    tapOn(*this, "BT_close.png");
    wait(1.8);
    // The alert is still there 1.8 s after the tap and has to be out of Play's way 0.15 s later.
    EXPECT_EQ(openAlerts(*this), 1);
    wait(0.15);
    tapOn(*this, "play.png");
    EXPECT_TRUE(arrivesAt(*this, "LevelSelect"));
}

}  // namespace
}  // namespace tiffin
