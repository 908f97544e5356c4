/*
 * Plays the second rasgulla step and checks how low a carried bowl can go, where it rests once let
 * go, and that a later drop still empties it.
 */
#include "game/CookingTest.h"

namespace tiffin {
namespace {

using Straining = CookingTest;

TEST_F(Straining, ABowlTakenAsItSwingsInKeepsAboveItsFloorAndCanStillBeEmptied) {
    open(Dish::rasgulla, 2);
    wait(2.8);
    ASSERT_TRUE(takes("bowl_small.png"));
    // The finger goes down to y 20, but the bowl stops at 270 while its x still follows.
    move({900, 20});
    EXPECT_EQ(shown("bowl_small.png").position(), (Vec2{900, 270}));
    up();
    wait(1.6);
    EXPECT_EQ(shown("bowl_small.png").position(), (Vec2{635, 243}));
    EXPECT_FALSE(findShown("rs2_bowl_chenna.png"));

    ASSERT_TRUE(takes("bowl_small.png"));
    move({300, 450});
    EXPECT_NEAR(secondsUntilShown("BT_Level_Next.png"), 6.9, kSlack);
    EXPECT_TRUE(findShown("rs2_bowl_chenna.png"));
    EXPECT_FALSE(findShown("rs2_bowl_chenna1.png")) << "the whey";
}

}  // namespace
}  // namespace tiffin
