#include "game/CookingTest.h"

namespace tiffin {
namespace {

struct Slicing : CookingTest {};

TEST_F(Slicing, TheKnifeCutsWithASwipeToTheLeftAndIsAskedForUntilThen) {
    open(Dish::vadaPav, 7);
    EXPECT_NEAR(secondsUntilHeard("cut pav.mp3"), 4, kSlack);
    const Node& knife = shown("knife.png");
    ASSERT_TRUE(takes(knife));
    move(middleOf(knife) + scaled(40, 0));
    up();
    wait(0.2);
    EXPECT_TRUE(findShown("Indication_Hand.png")) << "a press with no swipe asks again";
    EXPECT_TRUE(findShown("pb5_pav_top.png"));

    ASSERT_TRUE(takes(knife));
    slide(middleOf(knife) - scaled(300, 0));
    wait(1.5);
    EXPECT_TRUE(findShown("pb5_pav_bottom1.png"));
    EXPECT_EQ(events.count("done"), 1);
}

// A child who cuts as the knife lands, before it is asked for, is not asked to cut once it is done.
TEST_F(Slicing, AnEarlyCutFinishesTheScreenWithNoStalePrompt) {
    open(Dish::vadaPav, 7);
    wait(2.6);
    ASSERT_TRUE(takes("knife.png")) << "as it lands";
    slide(scaled(100, 60));
    up();
    wait(4);
    EXPECT_EQ(events.count("done"), 1);
    EXPECT_EQ(heard("cut pav.mp3"), 0);
    EXPECT_FALSE(findShown("Indication_Hand.png"));
    EXPECT_TRUE(findShown("BT_Level_Next.png"));
}

}  // namespace
}  // namespace tiffin
