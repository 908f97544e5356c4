/*
 * Plays the third step of medu vada and rasgulla, in which three pieces go one at a time from a
 * heap to a board and are shaped there. The tests drive it by touches, wait for pictures and
 * sounds, and check that touches out of turn are refused. Each expected delay counts from where
 * the previous wait ended.
 */
#include "game/CookingTest.h"

namespace tiffin {
namespace {

constexpr Vec2 kOnTheBoard{420, 360};

struct ThreeBalls : CookingTest {
    // Ends with the finger still down on the board, so a test that needs the piece dropped calls
    // up() itself. A failed ASSERT leaves only this helper, and the test goes on.
    void bringPieceToBoard() {
        ASSERT_TRUE(takes("bowl_small.png"));
        move(scaled(kOnTheBoard));
    }

    std::vector<Vec2> placesOf(std::string_view picture) {
        std::vector<Vec2> places;
        for (const Node* ball : findAll(picture)) places.push_back(ball->position());
        return places;
    }
};

TEST_F(ThreeBalls, AreEachTakenDroppedAndTappedBeforeTheNext) {
    open(Dish::meduVada, 3);
    EXPECT_NEAR(secondsUntilShown("Indication_Hand.png"), 3, kSlack);
    EXPECT_FALSE(takes("bowl_small.png")) << "touches come on a moment after the hint";

    for (int made = 0; made < 3; ++made) {
        SCOPED_TRACE(made);
        wait(0.4);
        tap(kOnTheBoard);
        EXPECT_EQ(countShown("mv3_vada2_1.png"), made) << "there is nothing to shape yet";

        bringPieceToBoard();
        EXPECT_TRUE(isTapHandShown());
        EXPECT_FALSE(takes("bowl_small.png")) << "with a lump on the board";
        ASSERT_TRUE(takes("mv3_vada1.png"));
        EXPECT_EQ(countShown("mv3_vada2_1.png"), made + 1);
        EXPECT_FALSE(takes("mv3_vada2_1.png"));
        EXPECT_FALSE(takes("bowl_small.png")) << "while the vada hops";
        // Holds in the third round too: the step is done only once the last vada has finished its
        // hop.
        EXPECT_EQ(events.count("done"), 0);
        EXPECT_NEAR(secondsUntilHeard("particle.mp3"), 1.9 - 2 * kFrame, kSlack);
    }
    EXPECT_EQ(events.count("done"), 1);
    EXPECT_EQ(placesOf("mv3_vada2_1.png"), (std::vector<Vec2>{{120, 260}, {120, 121}, {308, 188}}));
    wait(1);
    EXPECT_FALSE(takes("bowl_small.png"));
}

TEST_F(ThreeBalls, APieceThatIsLetGoReturnsToTheHeap) {
    open(Dish::meduVada, 3);
    cookUntilHeard("particle.mp3");
    wait(0.4);
    const Node& heap = shown("mv2_bowl_ani3N.png");

    ASSERT_TRUE(takes("bowl_small.png"));
    move({900, 20});
    EXPECT_EQ(shown("mv3_vada1.png").position(), (Vec2{900, 215}));
    // Each piece that is away takes 0.1 off the heap: 0.8 with two gone, 0.9 when the second is
    // back, 0.7 after all three.
    EXPECT_FLOAT_EQ(heap.scale().x, 0.8f);
    up();
    EXPECT_NEAR(secondsUntilShown("Indication_Hand.png"), 0.5, kSlack);
    EXPECT_FALSE(findShown("mv3_vada1.png"));
    EXPECT_FLOAT_EQ(heap.scale().x, 0.9f);

    ASSERT_TRUE(cook());
    EXPECT_EQ(countShown("mv3_vada2_1.png"), 3);
    EXPECT_FLOAT_EQ(heap.scale().x, 0.7f);
}

TEST_F(ThreeBalls, TheHandComesUpRollsForFiveSecondsAndLeaves) {
    open(Dish::rasgulla, 3);
    wait(3.4);
    bringPieceToBoard();
    up();
    openAndCloseAlert();  // which switches touches on
    wait(0.4);
    EXPECT_FALSE(takes("Roll_hand.png")) << "while it is still coming";
    wait(0.3);

    ASSERT_TRUE(takes("Roll_hand.png"));
    wait(1);
    EXPECT_FALSE(takes("Roll_hand.png"));
    EXPECT_FALSE(takes("bowl_small.png"));
    // The roll lasts five seconds, and one has already gone by.
    EXPECT_NEAR(secondsUntilShown("rs3_rasgulla2.png"), 4 - 2 * kFrame, kSlack);
    EXPECT_NEAR(secondsUntilShown("Indication_Hand.png"), 1.9, kSlack);
    EXPECT_FALSE(findShown("Roll_hand.png"));

    ASSERT_TRUE(cook());
    EXPECT_EQ(placesOf("rs3_rasgulla2.png"), (std::vector<Vec2>{{104, 285}, {104, 186}, {104, 92}}));
}

}  // namespace
}  // namespace tiffin
