/*
 * Checks the spoken script of this dish, then the greasing and filling of the moulds on screen 2
 * and the stirring on screens 3 to 5. Greasing must be finished before the batter is asked for,
 * and the batter before the steaming, so the tests cook ahead to the line they need. Progress is
 * read from opacity, scale, picture names and counts of sounds heard.
 */
#include "game/CookingTest.h"

namespace tiffin {
namespace {

TEST(IdliSambarScreens, AskForEachThingInOrder) {
    // The table starts at screen 2, as the first screen of this dish is Mixer_Common.
    expectScripts(
        Dish::idliSambar,
        {{2, true, {"apply oil.mp3", "add batter in pan.mp3", "cook it for sometimes.mp3"}},
         {3,
          true,
          {"add tamarind extract.mp3", "add jaggery.mp3", "add chilli.mp3", "add curry leaves.mp3",
           "add chopped onion.mp3", "add chopped french beans.mp3", "add drumstick.mp3",
           "add chopped carrot.mp3", "add chopped tomato.mp3", "add salt.mp3", "add turmeric powder.mp3",
           "mix it well.mp3", "cook it for sometimes.mp3", "add boiled tuwer lentils.mp3",
           "add sambar masala.mp3", "add water.mp3", "mix it well.mp3"}},
         {4,
          true,
          {"add oil.mp3", "add musturd seed.mp3", "add drid chilli.mp3", "add curry leaves.mp3",
           "fry it.mp3"}},
         {5, true, {"add cockcrowing.mp3", "add coriander.mp3", "c_add chopped onion.mp3"}}});
}

struct IdliSambar : CookingTest {
    /// The bristles are at the brush's lower left, and the finger holds its middle.
    void brush(const Node& mould, int moves) { rub(mould.screenPosition() + Vec2{70, 110}, moves); }
};

TEST_F(IdliSambar, EachMouldTakesFiftyStrokesOfTheBrushInAnyOrder) {
    open(Dish::idliSambar, 2);
    cookUntilHeard("apply oil.mp3");
    // findAll also returns nodes that can't be seen, which is needed while the film of oil is
    // still clear.
    const Node& first = *findAll("is2_pan_oil3.png").at(0);

    ASSERT_TRUE(takes("yellow_bowl.png"));
    brush(first, 30);
    up();
    wait(1.6);
    ASSERT_TRUE(takes("yellow_bowl.png"));
    brush(first, 19);
    // 30 strokes before the lift and 19 after make 49, and 49 times 5 is 245. The film is one
    // stroke short of done, and the lift has lost nothing.
    EXPECT_EQ(first.opacity(), 245);
    EXPECT_EQ(heard("applying_mask.mp3"), 2) << "at most once a second";
    // One stroke would finish the mould. The other 59 show that extra brushing neither changes the
    // film nor sounds the reward again.
    brush(first, 60);
    EXPECT_EQ(first.opacity(), 255);
    EXPECT_EQ(heard("particle.mp3"), 1) << "a greased mould counts once";

    // The films are greased as 1, 4, 2 after number 3, so no order is imposed. Three more rewards
    // bring the count to 4.
    for (const char* film : {"is2_pan_oil1.png", "is2_pan_oil4.png", "is2_pan_oil2.png"}) {
        brush(*findAll(film).at(0), 50);
    }
    EXPECT_EQ(heard("particle.mp3"), 4);
    EXPECT_NEAR(secondsUntilHeard("add batter in pan.mp3"), 5.2, kSlack);
    EXPECT_FALSE(findShown("is2_brush.png"));
}

TEST_F(IdliSambar, FourSpoonfulsFillTheMouldsInTurnAndSteamIntoIdlis) {
    open(Dish::idliSambar, 2);
    cookUntilHeard("add batter in pan.mp3");
    wait(0.1);
    ASSERT_TRUE(takes("bowl_small.png"));
    // Letting go of the full spoon before pouring must cost nothing: the loop then finds it full
    // and no mould filled.
    up();
    wait(1.6);

    int filled = 0;
    // The finger goes to the same point on all four passes, so the game and not the finger chooses
    // the mould. These are the places in the order they fill.
    for (const Vec2 mould : {Vec2{212, 268}, {300, 184}, {213, 94}, {124, 184}}) {
        EXPECT_EQ(countShown("is2_idli_better1.png"), filled++);
        EXPECT_TRUE(findShown("is2_spoon2.png")) << "the spoon is full";
        ASSERT_TRUE(takes("bowl_small.png"));
        move({400, 470});
        wait(1.5);
        EXPECT_EQ(shown("is2_idli_better1.png").position(), mould);
        EXPECT_FALSE(findShown("is2_spoon2.png"));
        // The spoon is refused 1.5 seconds after pouring, yet the next pass takes it 0.9 seconds
        // later.
        EXPECT_FALSE(takes("bowl_small.png")) << "before the spoon is back";
        wait(0.9);
        // The counter has already gone up in this pass, so the batter is expected at 0.9 of its
        // size after the first spoonful and at 0.6 after the fourth.
        EXPECT_FLOAT_EQ(findAll("is2_bowl_batter.png").at(0)->scale().x, 1 - 0.1f * filled);
    }
    EXPECT_FALSE(findShown("is2_idli_better2.png"));

    ASSERT_TRUE(cook());
    EXPECT_EQ(countShown("is2_idli_better2.png"), 4);
    EXPECT_FALSE(findShown("is2_pan_oil1.png"));
}

TEST_F(IdliSambar, TheSambarIsStirredBeforeAndAfterItsTimeUnderTheLid) {
    open(Dish::idliSambar, 3);
    takeSpatulaAt("mix it well.mp3");
    // Each pair sets a threshold against the picture due there, in rising order. The second stir
    // below has its own pictures and starts again from 5.
    expectStages({{5, "is3_pan_ani1.png"}, {130, "is3_pan_ani2.png"}, {250, "is3_pan_ani3.png"}});
    EXPECT_FALSE(findShown("is3_pan_carrot.png"));

    takeSpatulaAt("mix it well.mp3");
    EXPECT_TRUE(findShown("is3_pan_ani4.png"));
    expectStages({{5, "is3_pan_ani5.png"},
                  {130, "is3_pan_ani6.png"},
                  {180, "is3_pan_ani7.png"},
                  {250, "is3_pan_ani8.png"}});
    EXPECT_FALSE(findShown("is3_pan_ani4.png")) << "it would hide the sambar";
}

TEST_F(IdliSambar, ItsStirsDifferInWhatLiftingTheFingerEnds) {
    const struct {
        int screen;
        const char* line;
        const char* food;
        const char* spatula;
        bool keepsPulsing;
    } stirs[] = {{3, "mix it well.mp3", "is3_pan_ani1.png", "spatula_1.png", true},
                 {4, "fry it.mp3", "is4_pan_ani1.png", "spatula_1_1.png", true},
                 {5, "c_add chopped onion.mp3", "is5_pan_ani1.png", "spatula_1.png", false}};
    for (const auto& stir : stirs) {
        SCOPED_TRACE(stir.screen);
        open(Dish::idliSambar, stir.screen);
        takeSpatulaAt(stir.line);
        rub(kInThePan, 20);
        up();
        wait(1.6);
        EXPECT_TRUE(findShown(stir.spatula));
        // A pulse shows as a scale other than 1, so the food is watched for up to a second after
        // the finger has lifted. Screens 3 and 4 must go on pulsing, while screen 5 must stay
        // still for that whole second.
        EXPECT_EQ(waitUntil([&] { return shown(stir.food).scale() != Vec2{1, 1}; }, 1), stir.keepsPulsing);
    }
}

}  // namespace
}  // namespace tiffin
