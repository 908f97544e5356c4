/*
 * Plays whole cooking screens through touches and checks when each prompt, sound and picture comes
 * and which touches are refused. takes() tries to pick an item up and tells whether that worked;
 * move() then drags it and up() lets it go. The secondsUntil helpers let the game run until
 * something happens, so in a row each measures from the end of the one before. Items can be taken
 * only in their turn, which is why the waits belong to the steps.
 */
#include "game/CookingTest.h"

namespace tiffin {
namespace {

using testing::IsEmpty;

struct BowlSteps : CookingTest {
    /// The chick peas' screen, with the jug just asked for and the spices waiting below it.
    void reachTheJug() {
        open(Dish::chholeBhature, 1);
        tap(shown("stove_3.png"));
        // Just past the 3.3 seconds after which the water is asked for.
        wait(3.4);
    }
};

TEST_F(BowlSteps, NothingHappensUntilTheStoveIsLit) {
    open(Dish::chholeBhature, 1);
    EXPECT_NEAR(secondsUntil([this] { return isTapHandShown(); }), 1, kSlack);
    // Ten more seconds bring no jug: the step waits for the stove, not for the clock.
    wait(10);
    EXPECT_FALSE(findShown("water1.png"));

    ASSERT_TRUE(takes("stove_3.png"));
    EXPECT_TRUE(findShown("stove_2.png") || findShown("stove_2_1.png"));
    EXPECT_NEAR(secondsUntilHeard("add water.mp3"), 3.3, kSlack);
    EXPECT_FALSE(takes("stove_3.png")) << "the flame stays on until the end";
    EXPECT_FALSE(takes("yellow_bowl.png")) << "it is not its turn";
    EXPECT_TRUE(takes("water1.png"));
}

TEST_F(BowlSteps, AQuickChildGetsNoStaleHandsAndItsItemStillFindsItsPlace) {
    open(Dish::chholeBhature, 3);
    ASSERT_TRUE(takes("stove_3.png"));
    wait(2.2);
    EXPECT_FALSE(isTapHandShown());

    ASSERT_TRUE(takes("oil_1.png")) << "in the middle of its hop";
    move({800, 500});
    wait(2);
    EXPECT_EQ(shown("oil_1.png").position(), (Vec2{800, 500}));
    EXPECT_LT(shown("Indication_Hand.png").position().x, 400) << "it still points at the pan";
    up();
    wait(1.5);
    // It goes to its own place, not to the point of the hop where it was caught, and the tilt of
    // the hop is gone too.
    EXPECT_LT((shown("oil_1.png").position() - Vec2{645, 351}).length(), 0.1);
    EXPECT_EQ(shown("oil_1.png").rotation(), 0);
}

TEST_F(BowlSteps, AnItemKeepsAboveItsFloorAndHopsHomeWhenLetGo) {
    reachTheJug();
    const Node& jug = shown("water1.png");
    const Vec2 home = middleOf(jug);
    ASSERT_TRUE(takes(jug));
    move({700, 20});
    // Only the height is held back, from 20 up to 215; the sideways move goes through unchanged.
    EXPECT_EQ(jug.position(), (Vec2{700, 215}));

    up();
    // The hand returns after one second but the jug can be taken only after one and a half, so for
    // half a second it is pointed at and still refused.
    EXPECT_NEAR(secondsUntilShown("Indication_Hand.png"), 1, kSlack);
    EXPECT_FALSE(takes(jug)) << "not for another half second";
    wait(0.5);
    EXPECT_LT((middleOf(jug) - home).length(), 0.1);
    EXPECT_TRUE(takes(jug));
}

TEST_F(BowlSteps, TheDropComesDuringTheMoveAndTheNextItemIsAskedForWhenItIsThere) {
    reachTheJug();
    ASSERT_TRUE(takes("water1.png"));
    // Reaching the pan is enough for the drop, as the finger is never lifted here.
    move({360, 470});
    EXPECT_FALSE(findShown("Indication_Hand.png"));
    // The 5.2 equals what the water pours return in PoursTest, and the 3.9 further down equals
    // what the bowl returns there.
    EXPECT_NEAR(secondsUntilHeard("add bay leaves cardamom cinnamons.mp3"), 5.2 + 0.1, kSlack);
    EXPECT_TRUE(findShown("cb1_pan_water.png"));

    wait(0.2);
    ASSERT_TRUE(takes("yellow_bowl.png"));
    move({360, 470});
    EXPECT_NEAR(secondsUntilHeard("add soaked chick peas.mp3"), 3.9 + 3, kSlack);
}

TEST_F(BowlSteps, AnOpenAlertStopsNewTouchesButNotADragUnderWay) {
    reachTheJug();
    back();
    EXPECT_FALSE(takes("water1.png"));
    up();
    tap(shown("BT_close.png"));
    wait(0.3);

    ASSERT_TRUE(takes("water1.png"));
    // Opened with the jug already in hand, so the drag goes on and the pour is heard a second
    // after it reaches the pan.
    back();
    move({360, 470});
    EXPECT_NEAR(secondsUntilHeard("pour_milk.mp3"), 1, kSlack);
}

TEST_F(BowlSteps, TheLidCooksUnderTheClockAndOnlyThenCanTheStoveBePutOut) {
    open(Dish::chholeBhature, 1);
    cookUntilHeard("cook it for sometimes.mp3");
    wait(0.2);
    ASSERT_TRUE(takes("lid.png"));
    move({360, 470});

    // Counted from the drop, the screen darkens at 2.1 seconds, the clock starts at 3.1 and runs
    // out at 6.8, and the hand is back at 10.
    EXPECT_NEAR(secondsUntilShown("black_screen.png"), 2.1, kSlack);
    EXPECT_NEAR(secondsUntilHeard("clock_run.mp3"), 1, kSlack);
    EXPECT_FALSE(takes("lid.png"));
    EXPECT_NEAR(secondsUntilHeard("clock_time_out.mp3"), 3.7, kSlack);
    EXPECT_THAT(speaker.loops(), IsEmpty());
    EXPECT_NEAR(secondsUntil([this] { return isTapHandShown(); }), 3.2, kSlack);
    EXPECT_FALSE(findShown("black_screen.png"));
    // The first picture is gone and the second fully opaque, so the change between them is
    // complete by the time the hand appears.
    EXPECT_FALSE(findShown("cb1_pan_chick_peas1.png"));
    EXPECT_EQ(shown("cb1_pan_chick_peas2.png").opacity(), 255);

    // The lid has to come off first; until then the stove refuses the touch.
    EXPECT_FALSE(takes("stove_3.png"));
    ASSERT_TRUE(takes("lid.png"));
    EXPECT_NEAR(secondsUntil([this] { return isTapHandShown(); }), 1.5, kSlack);
    EXPECT_FALSE(findShown("lid.png"));
    wait(0.2);
    ASSERT_TRUE(takes("stove_3.png"));
    // A second press is refused, and the single done event below shows that the screen finishes
    // once.
    EXPECT_FALSE(takes("stove_3.png"));
    wait(1);
    EXPECT_FALSE(findShown("stove_2.png") || findShown("stove_2_1.png"));
    EXPECT_EQ(events.count("done"), 1);
}

}  // namespace
}  // namespace tiffin
