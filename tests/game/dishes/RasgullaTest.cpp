/*
 * Checks the spoken script of this dish, then the curdling milk on screen 1 and the balls in syrup
 * on screen 4. Both tests first stir through the picture stages and then follow a slower change,
 * one counted in moves and the other in seconds.
 */
#include "game/CookingTest.h"

namespace tiffin {
namespace {

TEST(RasgullaScreens, AskForEachThingInOrder) {
    expectScripts(
        Dish::rasgulla,
        {{1, false, {"add milk.mp3", "add lemon juice.mp3", "mix it well.mp3"}},
         {2, false, {"strain water from bowl.mp3", "wash vegetables.mp3"}},
         {.screen = 3, .interstitial = true, .lines = {"make ball from dough1.mp3"}, .banner = false},
         {4,
          true,
          {"add water.mp3", "add sugar.mp3", "mix it well.mp3", "add ball in pan.mp3",
           "cook it for sometimes.mp3"}}});
}

using Rasgulla = CookingTest;

TEST_F(Rasgulla, TheMilkGivesWayToCurdMoveByMove) {
    open(Dish::rasgulla, 1);
    takeSpatulaAt("mix it well.mp3");
    expectStages({{5, "rs1_ani1.png"}, {200, "rs1_ani2.png"}});
    const Node& milk = shown("rs1_ani2.png");
    // The curd can already be seen when the last stage is reached, so its fade has begun before
    // the 99 moves below.
    const Node& curd = shown("rs1_ani3.png");

    rub(kInThePan, 99);
    up();
    wait(1.6);
    // One move adds one step: from 1, 99 moves give 100. The milk loses what the curd gains, and
    // 100 and 155 make 255.
    EXPECT_EQ(curd.opacity(), 100);
    EXPECT_EQ(milk.opacity(), 155);

    ASSERT_TRUE(takes("spatula_1.png"));
    rub(kInThePan, 153);
    EXPECT_EQ(curd.opacity(), 253);
    // This move closes the fade, taking the curd from 253 straight to 255 and the milk to 0.
    rub(kInThePan, 1);
    EXPECT_EQ(curd.opacity(), 255);
    EXPECT_EQ(milk.opacity(), 0);
    EXPECT_NEAR(secondsUntil([this] { return isTapHandShown(); }), 2.6, kSlack);
}

TEST_F(Rasgulla, TheBallsRollIntoTheSyrupOneByOneAndCookUnderTheLid) {
    open(Dish::rasgulla, 4);
    takeSpatulaAt("mix it well.mp3");
    expectStages({{5, "rs4_pan_ani1.png"}, {130, "rs4_pan_ani2.png"}, {250, "rs4_pan_ani3.png"}});
    EXPECT_EQ(shown("rs4_pan_syrup.png").opacity(), 255);
    EXPECT_NEAR(secondsUntilHeard("add ball in pan.mp3"), 5, kSlack);

    const auto ballsInPan = [this] {
        // A ball changes parent from the plate to the pan as it rolls, so the parent tells where
        // it is. The total of three must hold throughout.
        return std::ranges::count_if(findAll("rs3_rasgulla2.png"), [this](const Node* ball) {
            return canBeSeen(*ball) && ball->parent() == &shown("handle_pan.png");
        });
    };
    ASSERT_TRUE(takes("vp6_plate.png"));
    move({400, 470});
    const double dropped = now();
    // Times count from the drop, not from the ball before: the balls land 0.2 seconds apart.
    for (const auto& [balls, seconds] : {std::pair{1, 1.3}, {2, 1.5}, {3, 1.7}}) {
        waitUntil([&] { return ballsInPan() == balls; });
        EXPECT_NEAR(now() - dropped, seconds, kSlack);
        EXPECT_EQ(countShown("rs3_rasgulla2.png"), 3);
    }
    // The line is due 8.5 seconds after the drop, and 1.7 have passed when the third ball lands,
    // which leaves 6.8.
    EXPECT_NEAR(secondsUntilHeard("cook it for sometimes.mp3"), 8.5 - 1.7, kSlack);
    EXPECT_FALSE(findShown("vp6_plate.png"));
    EXPECT_FALSE(findShown("rs3_rasgulla_cooked.png"));

    ASSERT_TRUE(cook());
    EXPECT_EQ(countShown("rs3_rasgulla_cooked.png"), 3);
}

}  // namespace
}  // namespace tiffin
