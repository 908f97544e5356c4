/*
 * Tests the panel that a cooking screen carries: its drop-down of buttons, its Next button and its
 * exit alert. The screen under it is otherwise empty, so what happens comes from the panel alone.
 * The tests tap pictures by name and read the event log, clearing it where only what follows
 * should count. Setting and RingIndex are shared by all screens, so some tests check what is left
 * in them after a change of screen or alert.
 */
#include "game/menus/LevelSelect.h"
#include "game/menus/MenuTest.h"
#include "game/menus/SettingPanel.h"

namespace tiffin {
namespace {

/// A cooking screen with nothing to cook.
struct PanelOnly : Node {
    PanelOnly() { SetttingPanel(*this); }
};

struct Panel : testing::Test, Game {
    Panel() {
        cutTo(*this, LevelSelect::createScene);
        cutTo(*this, sceneOf<PanelOnly>);
    }

    void toggleDropDown() {
        tapOn(*this, "BT_Menu.png");
        // Lets the slide finish, since taps during it are ignored.
        wait(0.25);
    }
};

TEST_F(Panel, TheDropDownTakesNoTapWhileItSlides) {
    EXPECT_FALSE(findShown("BT_Home.png"));
    tapOn(*this, "BT_Menu.png");
    tapOn(*this, "BT_Menu.png");
    tapOn(*this, "BT_Home.png");
    wait(0.25);
    EXPECT_THAT(shown("BT_Home.png").position(), IsAt(178, 700));
    EXPECT_THAT(shown("BT_sound.png").position(), IsAt(288, 700));

    toggleDropDown();
    EXPECT_FALSE(findShown("BT_Home.png") || findShown("BT_sound.png"));
    // Four taps make two sounds, one for opening and one for closing; the two made during the
    // slide were ignored.
    EXPECT_EQ(events.count("sound", "playSound.mp3"), 2);
}

TEST_F(Panel, MutingPausesTheTuneAndLastsToTheNextScreen) {
    toggleDropDown();
    tapOn(*this, "BT_sound.png");
    cutTo(*this, sceneOf<PanelOnly>);
    EXPECT_FALSE(audio().isMusicPlaying());

    toggleDropDown();
    tapOn(*this, "BT_mute.png");
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_EQ(events.count("music"), 0) << "taken up, not restarted";

    tapOn(*this, "BT_sound.png");
    engine().enterBackground();
    engine().enterForeground();  // which leaves nothing to take up
    tapOn(*this, "BT_mute.png");
    // With nothing paused to take up, unmuting has to start the tune again, and that logs one
    // event.
    EXPECT_THAT(events.details("music"), ElementsAre("bg.mp3"));
}

TEST_F(Panel, NextComesOnlyWhenTheWorkIsDoneAndCanBeTappedOnce) {
    LevelNumber = Dish::pavBhaji;
    SubView = 99;  // leads nowhere, so that the screen stays
    // A tap where the button will show, while it is still hidden.
    tap(*findAll("BT_Level_Next.png").at(0));
    EXPECT_THAT(events.details("sound"), IsEmpty());

    Setting->ViewDone();
    EXPECT_EQ(findAll("food_particle5.png").size(), 1);
    audio().loop("pour_milk.mp3");
    events.clear();
    tapOn(*this, "BT_Level_Next.png");
    tapOn(*this, "BT_Level_Next.png");
    back();
    EXPECT_THAT(events.details("sound"), ElementsAre("playSound.mp3"));
    EXPECT_THAT(speaker.loops(), IsEmpty());
}

TEST_F(Panel, ItsAlertBlocksEveryButtonUntilItIsClosed) {
    toggleDropDown();
    Setting->ViewDone();
    // The first back key opens the alert and is cleared from the log; the second, with the alert
    // open, must log nothing.
    back();
    events.clear();
    back();
    for (const char* picture :
         {"BT_Menu.png", "BT_Home.png", "BT_sound.png", "BT_Level_MoreApps.png", "BT_Level_Next.png"})
        tapOn(*this, picture);
    EXPECT_THAT(events.all(), IsEmpty());

    tapOn(*this, "BT_Exit_Rateus.png");
    // Unlike Next, this button answers each tap and leaves the alert open, which gives the first
    // two of the three links below.
    tapOn(*this, "BT_Exit_Rateus.png");
    EXPECT_TRUE(Setting->isAlertOpen());
    tapOn(*this, "BT_close.png");
    tapOn(*this, "BT_Exit_No_now.png");  // too late
    wait(0.25);
    tapOn(*this, "BT_Level_MoreApps.png");
    EXPECT_THAT(events.details("host"),
                ElementsAre(opening(configuration::kStorePage), opening(configuration::kStorePage),
                            opening(configuration::kDeveloperPage)));
}

TEST_F(Panel, BothWaysHomeLeaveNoPanelBehind) {
    toggleDropDown();
    tapOn(*this, "BT_Home.png");
    ASSERT_TRUE(arrivesAt(*this, "LevelSelect"));
    EXPECT_EQ(Setting, nullptr);

    cutTo(*this, sceneOf<PanelOnly>);
    back();
    // This button of the alert leads to the selection screen, so it is the second way home.
    tapOn(*this, "BT_Exit_No_now.png");
    ASSERT_TRUE(arrivesAt(*this, "LevelSelect"));
    EXPECT_EQ(Setting, nullptr);
    EXPECT_EQ(RingIndex, 0);
}

TEST_F(Panel, TheOldScreensPanelDoesNotTakeTheNewOneWithIt) {
    cutTo(*this, sceneOf<PanelOnly>);
    // Setting would be null here if the outgoing panel cleared it after the new one had been put
    // there.
    ASSERT_NE(Setting, nullptr);
    EXPECT_EQ(Setting->parent()->parent(), &scene());
}

TEST_F(Panel, ANewAlertSwallowsTheLastOnesSignal) {
    back();
    tapOn(*this, "BT_close.png");
    // Stops as soon as the closing signal is raised, while it is still unread. The alert opened
    // next must put it back to 0, or the old signal could pass for its own.
    ASSERT_TRUE(waitUntil([] { return RingIndex == kAlertClosed; }));
    engine().input().backKey();
    EXPECT_EQ(RingIndex, 0);
}

}  // namespace
}  // namespace tiffin
