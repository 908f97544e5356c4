/*
 * Tests the selection screen, a street of dish stalls wider than the view, and the ways out of it:
 * to a dish's first screen, straight to the start screen, or there through the loading screen. On
 * the first visit the street sweeps from 3072 to 0 in three seconds, so tests that need it at rest
 * wait that long first. Stalls are reached as a player would reach them, by swiping.
 */
#include "game/menus/LevelSelect.h"
#include "game/menus/MenuTest.h"

namespace tiffin {
namespace {

/// How far the street has been scrolled, in design units.
float scrolled(Game& game) {
    // The street's first picture serves as the mark. With its x at 1024 * scaleX the result is 0,
    // and at -2048 * scaleX it is 3072.
    return 1024 - game.findAll("BG_selection1.png").at(0)->screenPosition().x / scaleX;
}

/// Swipes along the street, coming to rest before letting go, until the stall is in the middle of the view.
void walkTo(Game& game, const Node& stall) {
    const Vec2 middle = engine().visibleSize().centre();
    // The bound ends the walk even if a stall never comes within 100 pixels of the middle.
    for (int swipe = 0; swipe < 8; ++swipe) {
        // A swipe starts in the middle, so it can cover half the view at most. On a view 1920
        // wide, a stall 2500 to the right takes swipes of 960, 960 and 580, if the street follows
        // the finger exactly.
        const float distance = std::clamp(stall.screenPosition().x - middle.x, -middle.x, middle.x);
        if (std::abs(distance) < 100) return;
        game.down(middle);
        game.slide(middle - Vec2{distance, 0});
        game.wait(0.5);
        game.up();
    }
}

struct Selection : testing::Test, Game {
    Selection() : Game({.size = {1920, 1080}}) { cutTo(*this, LevelSelect::createScene); }
};

TEST_F(Selection, OnlyTheFirstVisitSweepsDownTheStreet) {
    EXPECT_NEAR(scrolled(*this), 3072, 1);
    wait(1.5);
    EXPECT_NEAR(scrolled(*this), 1536, 1);
    wait(1.5);
    EXPECT_NEAR(scrolled(*this), 0, 1);

    cutTo(*this, LevelSelect::createScene);
    wait(0.2);
    EXPECT_NEAR(scrolled(*this), 0, 1);
    EXPECT_THAT(events.details("host"), ElementsAre("loadAdmob"));
    EXPECT_EQ(host.timesCalled["showAd"], 0);
    EXPECT_FALSE(findShown("blck.png"));
}

TEST_F(Selection, TheThingsOnTheGroundKeepTheirShapeAndBreatheWithoutASqueeze) {
    std::vector<Node*> ground;
    for (const char* picture : {"BG_selection_item1.png", "BG_selection_item3.png", "BG_selection_item4.png",
                                "BG_selection_item5.png", "BG_selection_item6.png"}) {
        std::ranges::copy(findAll(picture), std::back_inserter(ground));
    }
    ASSERT_EQ(ground.size(), 12u);
    // Forty looks, a quarter of a second apart, cover ten seconds of breathing, in which only the
    // height may change.
    for (int quarter = 0; quarter < 40; ++quarter) {
        for (const Node* piece : ground) {
            ASSERT_FLOAT_EQ(piece->scale().x, minscale) << "at " << now() << " s";
            ASSERT_GE(piece->scale().y, minscale);
            ASSERT_LE(piece->scale().y, 1.051f * minscale);
        }
        wait(0.25);
    }
}

TEST_F(Selection, EveryStallCanBeReachedAndItsTapShutsOutAllElse) {
    wait(3);
    for (int dish = 1; dish <= kDishCount; ++dish) {
        SCOPED_TRACE(dish);
        // Each stall needs a fresh screen, because a chosen one shuts out all further taps. With
        // the first sweep over, every walk starts from 0.
        cutTo(*this, LevelSelect::createScene);
        const Node& stall = *findAll("BT_selection" + std::to_string(dish) + ".png").at(0);
        walkTo(*this, stall);
        EXPECT_EQ(events.count("sound"), 0) << "a swipe is no tap";

        tap(stall);
        tap(stall);
        tapOn(*this, "BT_Home.png");
        back();
        // The stall pictures are numbered like the values of Dish, from 1 up.
        EXPECT_EQ(static_cast<int>(LevelNumber), dish);
        EXPECT_THAT(events.details("sound"), ElementsAre("playSound.mp3", "particle.mp3"));
        EXPECT_EQ(screenName(), "LevelSelect");
    }
}

// They are the largest pictures of the first kitchen screen, which would otherwise wait for them as it came.
TEST_F(Selection, AChosenDishHasTheKitchensBackdropsDecodedBeforeItsFirstScreenIsBuilt) {
    wait(3);
    tap(*findAll("BT_selection1.png").at(0));
    letPicturesCome();
    EXPECT_EQ(screenName(), "LevelSelect");
    for (const char* backdrop : {"scene_bg1.png", "scene_bg2.png", "scene_bg3.png", "scene_bg4.png"})
        EXPECT_TRUE(engine().textures().get(backdrop)->isReady()) << backdrop;
    EXPECT_TRUE(waitUntil([this] { return screenName() == "ChholeBhatureScreen1"; }, 2));
}

TEST_F(Selection, TheBackKeyLeadsStraightToTheStartScreenWhereItAsksToQuit) {
    tapOn(*this, "BT_Level_MoreApps.png");
    EXPECT_EQ(events.count("host", opening(configuration::kDeveloperPage)), 1);
    back();
    ASSERT_TRUE(arrivesAt(*this, "MainScreen"));
    back();
    EXPECT_TRUE(findShown("BT_yes.png"));
}

TEST_F(Selection, HomePassesThroughEightSecondsOfLoadingThatNothingInterrupts) {
    // Press and release are kept apart so that the clock is read and the log cleared just before
    // the release, from which the times below count.
    down(middleOf(shown("BT_Home.png")));
    const double start = now();
    events.clear();
    up();
    ASSERT_TRUE(arrivesAt(*this, "LoadingScreen"));
    // Neither a tap in the middle of the view nor the back key may cut the loading short.
    tap({960, 540});
    back();
    ASSERT_TRUE(arrivesAt(*this, "MainScreen", 9));

    EXPECT_THAT(events.times("screen", "MainScreen"), HappensAt({start + 8}));
    EXPECT_EQ(events.count("sound", "main panel tap.mp3"), 9);
    EXPECT_THAT(events.times("sound", "cake_tap.mp3"), HappensAt({start + 3.68}));
    EXPECT_EQ(events.count("sound", "item go woosh.mp3"), 6);
    EXPECT_THAT(events.times("sound", "Char_jump.mp3"), HappensAt({start + 8.1}));
    EXPECT_THAT(events.details("missing"), IsEmpty());
}

}  // namespace
}  // namespace tiffin
