/*
 * Checks the order in which the kadai paneer tools are offered: first the stove, then the oil,
 * then the blue bowl. A tool refuses touches until a moment after its hint, and the oil bottle,
 * let go away from the pan, goes home and can be taken again.
 */
#include "game/CookingTest.h"

namespace tiffin {
namespace {

struct ToolSteps : CookingTest {
    /// The onion and pepper screen, with the oil on offer and the onions waiting beside it.
    void reachTheOil() {
        open(Dish::kadaiPaneer, 1);
        cookUntil([this] { return findShown("Indication_Hand.png") != nullptr; });
        // The first test finds touches on 0.3 s after the hand, so 0.35 s is enough here.
        wait(0.35);
    }
};

TEST_F(ToolSteps, NothingCanBeTakenBeforeItIsPointedOut) {
    open(Dish::kadaiPaneer, 1);
    EXPECT_NEAR(secondsUntil([this] { return isTapHandShown(); }), 1.2, kSlack);
    EXPECT_FALSE(takes("stove_3.png")) << "touches follow the hand by a moment";
    wait(0.3);
    ASSERT_TRUE(takes("stove_3.png"));

    EXPECT_NEAR(secondsUntilHeard("add oil.mp3"), 0.3 + 0.5, kSlack);
    wait(2);
    EXPECT_FALSE(takes("oil_1.png"));
    EXPECT_NEAR(secondsUntilShown("Indication_Hand.png"), 0.3, kSlack);
    EXPECT_FALSE(takes("blue_bowl.png"));
    EXPECT_FALSE(takes("stove_3.png"));
    EXPECT_TRUE(takes("oil_1.png"));
}

TEST_F(ToolSteps, ABottleIsOpenInTheHandAndGlidesHomeClosedWhenLetGo) {
    reachTheOil();
    const Node& bottle = shown("oil_1.png");
    const Vec2 home = middleOf(bottle);
    ASSERT_TRUE(takes(bottle));
    move({700, 20});
    EXPECT_EQ(shown("oil_2.png").position(), (Vec2{700, 255}));

    up();
    EXPECT_NEAR(secondsUntilShown("Indication_Hand.png"), 0.5, kSlack);
    wait(0.35);
    EXPECT_LT((middleOf(shown("oil_1.png")) - home).length(), 0.1);
    // The hand comes back after the failed drop, but the sound is not played again.
    EXPECT_EQ(heard("add oil.mp3"), 1);
    EXPECT_TRUE(takes(bottle));
}

TEST_F(ToolSteps, ClosingAnAlertDuringAPourOffersNothingEarly) {
    reachTheOil();
    const Node& bottle = shown("oil_1.png");
    ASSERT_TRUE(takes(bottle));
    move({315, 470});
    const double dropped = now();
    up();
    openAndCloseAlert();
    EXPECT_FALSE(takes(bottle));
    EXPECT_FALSE(takes("blue_bowl.png"));

    secondsUntilHeard("add chopped onion.mp3");
    // Counted from the drop, so the alert may neither hurry the pour nor hold it up.
    EXPECT_NEAR(now() - dropped, 3.5 + 0.5, kSlack);
    EXPECT_TRUE(takes("blue_bowl.png"));
}

}  // namespace
}  // namespace tiffin
