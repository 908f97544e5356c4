/*
 * Checks the spoken script of this dish, then drives screens 2, 5 and 6 by touch to pin down
 * timing and what each tool accepts. The tests share one pattern: open a screen, cook up to a
 * spoken line or sound, then take over by hand. Many checks touch a tool too early or let go of it
 * halfway, to show that neither breaks the order of steps.
 */
#include "game/CookingTest.h"

namespace tiffin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each row holds the screen number, the interstitial flag and the spoken lines in order. The rows
// here leave the banner field at its default.
TEST(ChholeBhatureScreens, AskForEachThingInOrder) {
    expectScripts(
        Dish::chholeBhature,
        {{1,
          false,
          {"add water.mp3", "add bay leaves cardamom cinnamons.mp3", "add soaked chick peas.mp3",
           "cook it for sometimes.mp3"}},
         {2, false, {"strain water from bowl.mp3", "wash vegetables.mp3"}},
         {3,
          true,
          {"add oil.mp3", "add bay leaves _cinnemon.mp3", "add cumin seed.mp3", "add chopped onion.mp3",
           "add chopped tomato.mp3", "add ginger garlic paste.mp3", "fry it.mp3", "add chilli powder.mp3",
           "add turmeric powder.mp3", "add coriander powder.mp3", "add cumin powder.mp3",
           "add dry mango powder.mp3", "add hot spices.mp3", "add salt.mp3", "mix it well.mp3",
           "add cooked chick peas.mp3", "add water.mp3", "mix it well.mp3"}},
         {4,
          true,
          {"add flour.mp3", "add baking soda.mp3", "add salt.mp3", "add oil.mp3", "add water.mp3",
           "mix it well.mp3"}},
         {5, true, {"make dough bread.mp3", "cut potatos.mp3", "use mold to cut it.mp3"}},
         {6, true, {"add oil.mp3"}}});
}

using ChholeBhature = CookingTest;

// The bowl is refused at 3.8 seconds and taken at 4.2. After it is tipped, the water must still be
// visible when the next line is heard, and must have given way to the peas by the time the button
// appears.
TEST_F(ChholeBhature, TheStrainedPeasDrainBeforeTheScreenIsDone) {
    open(Dish::chholeBhature, 2);
    wait(3.8);
    EXPECT_FALSE(takes("bowl_small.png")) << "before it is asked for";
    wait(0.4);
    ASSERT_TRUE(takes("bowl_small.png"));
    move({300, 450});
    EXPECT_NEAR(secondsUntilHeard("wash vegetables.mp3"), 4.4, kSlack);
    EXPECT_TRUE(findShown("cb2_bowl_water.png"));
    EXPECT_NEAR(secondsUntilShown("BT_Level_Next.png"), 2.5, kSlack);
    EXPECT_FALSE(findShown("cb2_bowl_water.png"));
    EXPECT_TRUE(findShown("cb2_bowl_chick_peas.png"));
}

TEST_F(ChholeBhature, TheDoughIsFlatAfterAHundredMovesOverItHoweverOftenThePinIsPutDown) {
    open(Dish::chholeBhature, 5);
    EXPECT_NEAR(secondsUntilHeard("make dough bread.mp3"), 5.8, kSlack);
    EXPECT_THAT(speaker.loops(), IsEmpty());

    ASSERT_TRUE(takes("cb5_rolling_pin.png"));
    // These 30 moves must not count. Were they added to the 60 below, the dough would be flat too
    // early.
    rub({518, 700}, 30);  // above the dough
    rub({518, 450}, 60);
    up();
    wait(0.7);
    ASSERT_TRUE(takes("cb5_rolling_pin.png"));
    // 60 moves before the lift and 39 after it make 99, so the dough is not yet flat. The single
    // move that follows is the hundredth, which shows that lifting the pin keeps the count.
    rub({518, 450}, 39);
    EXPECT_FALSE(findShown("cb5_flour_dough1.png"));
    rub({518, 450}, 1);
    EXPECT_TRUE(findShown("cb5_flour_dough1.png"));
    EXPECT_NEAR(secondsUntilHeard("use mold to cut it.mp3"), 1.3, kSlack);
}

TEST_F(ChholeBhature, TheMouldCutsOnlyAtTheMarkAndLeavesFourDiscs) {
    open(Dish::chholeBhature, 5);
    cookUntilHeard("use mold to cut it.mp3");
    ASSERT_TRUE(takes("cb5_dough_mold.png"));
    // The fourth mark's place is rubbed first, and the loop below still starts from zero discs, so
    // a spot cuts only in its turn.
    rub({616, 299}, 5);  // where the last disc will be
    up();
    EXPECT_FALSE(findShown("cb5_indication.png"));
    wait(2);

    int cut = 0;
    for (const Vec2 spot : {Vec2{416, 490}, {628, 487}, {416, 297}, {616, 299}}) {
        // The old value is compared before the increment: no discs on the first pass, three on the
        // last.
        EXPECT_EQ(countShown("cb5dough_cut.png"), cut++);
        EXPECT_EQ(events.count("done"), 0);
        ASSERT_TRUE(takes("cb5_dough_mold.png"));
        EXPECT_EQ(shown("cb5_indication.png").position(), spot);
        // The finger stops 30 units left of the mark, and that is near enough for the cut.
        move(spot - Vec2{30, 0});
        wait(2.5);
    }
    EXPECT_EQ(countShown("cb5dough_cut.png"), 4);
    EXPECT_FALSE(findShown("cb5_flour_dough1.png"));
    EXPECT_EQ(events.count("done"), 1);
}

// Each pass lets go twice, once with a raw bhatura and once with a fried one on the spatula, and
// then serves it. The loop sound, the stove and the spatula change state only after the third.
TEST_F(ChholeBhature, NoBhaturaIsLostByLettingGoAndTheOilSizzlesUntilTheLastIsServed) {
    open(Dish::chholeBhature, 6);
    cookUntilHeard("fry_donut.mp3");
    wait(3.2);

    for (int served = 0; served < 3; ++served) {
        SCOPED_TRACE(served);
        ASSERT_TRUE(takes("cb6_bhature1.png"));
        up();
        wait(1.6);
        // The dropped bhatura is back among the raw ones: three on the first pass, two on the
        // second, one on the last.
        EXPECT_EQ(countShown("cb6_bhature1.png"), 3 - served);

        ASSERT_TRUE(takes("cb6_bhature1.png"));
        move({320, 440});
        wait(3.1);
        // Frying has to run for a while first: the spatula is refused 3.1 seconds after the drop
        // and taken at about 3.5.
        EXPECT_FALSE(takes("spatula_1.png")) << "while it is still pale";
        wait(0.4);

        ASSERT_TRUE(takes("spatula_1.png"));
        move({880, 680});  // the plate, with nothing to serve
        move({420, 510});
        up();
        wait(1.6);
        // The fried bhatura hangs on the spatula as its child, so it travels home with it and is
        // still there to serve.
        EXPECT_EQ(shown("cb6_bhature2.png").parent(), &shown("spatula_1.png"));
        EXPECT_THAT(speaker.loops(), ElementsAre("fry_donut.mp3"));
        // The stove is refused while bhaturas remain, here even on the last pass, because the
        // third is not on the plate yet.
        EXPECT_FALSE(takes("stove_3.png"));

        ASSERT_TRUE(takes("spatula_1.png"));
        move({920, 680});
        wait(2);
        EXPECT_EQ(countShown("cb6_bhature2.png"), served + 1);
    }
    EXPECT_THAT(speaker.loops(), IsEmpty());
    EXPECT_FALSE(findShown("spatula_1.png"));
    ASSERT_TRUE(takes("stove_3.png"));
    EXPECT_NEAR(secondsUntilShown("BT_Level_Next.png"), 0.1, kSlack);
}

}  // namespace
}  // namespace tiffin
