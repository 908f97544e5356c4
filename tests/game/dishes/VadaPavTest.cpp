/*
 * Checks the spoken script of this dish, then the frying on screen 6, the assembly on screen 8 and
 * the bread cutting on screen 7. The frying tests tell the many nodes with the same picture apart
 * by parent, opacity and scale. The last two tests build their own Game instead of using the
 * fixture, one for a different picture size and one to run two dishes in turn.
 */
#include "game/CookingTest.h"

namespace tiffin {
namespace {

TEST(VadaPavScreens, AskForEachThingInOrder) {
    expectScripts(
        Dish::vadaPav,
        {{1,
          false,
          {"add garlic cloves.mp3", "add peanut.mp3", "add chopped dry coconut.mp3", "add dry red chilli.mp3",
           "add coriander seed.mp3", "add cumin seed.mp3", "add sesame seed.mp3", "mix it well.mp3"}},
         {3,
          true,
          {"add gram flour.mp3", "add rice flour.mp3", "add baking soda.mp3", "add chilli powder.mp3",
           "add turmeric powder.mp3", "add salt.mp3", "add water.mp3", "mix it well.mp3"}},
         {4,
          true,
          {"add oil.mp3", "add musturd seed.mp3", "add curry leaves.mp3", "add ginger chilli paste.mp3",
           "add mashed potato.mp3", "add lemon juice.mp3", "add turmeric powder.mp3", "add salt.mp3",
           "mix it well.mp3"}},
         {.screen = 5, .interstitial = true, .lines = {"make potato ball.mp3"}, .banner = false},
         {6,
          true,
          {"add oil.mp3", "c_add chopped garlic.mp3", "c_add chopped onion.mp3", "c_add chopped onion.mp3",
           "c_add chopped onion.mp3", "c_fry it well.mp3"}},
         {.screen = 7, .interstitial = false, .lines = {"cut pav.mp3"}, .banner = false},
         {8, true, {"add butter.mp3", "add chilli powder.mp3", "add blended spices.mp3"}}});
}

using VadaPav = CookingTest;

TEST_F(VadaPav, TheSpatulaIsOutOfReachOnceTheThirdVadaIsServed) {
    open(Dish::vadaPav, 6);
    const Node& plate = *findAll("vp6_plate.png").front();
    const Node& spatula = *findAll("spatula_1.png").front();
    const auto served = [&] {
        // A served vada is a visible child of this plate. The same picture also occurs in the pan,
        // so counting by name alone would be too high.
        return std::ranges::count_if(findAll("vp5_vada_fry.png"), [&](const Node* vada) {
            return vada->parent() == &plate && canBeSeen(*vada);
        });
    };
    cookUntil([&] { return served() == 3; });
    engine().input().releaseTouch();

    // However the child grabs at it on its way home and out, it serves nothing more.
    for (int tries = 0; tries < 12; ++tries) {
        // Twelve tries 0.1 seconds apart cover a little over a second of the spatula's way out. If
        // one does pick it up, the moves go through a full serving, so the count below would show
        // a fourth vada.
        if (takes(spatula)) {
            ADD_FAILURE() << "picked at try " << tries;
            move({400, 470});
            move({815, 390});
        }
        up();
        wait(0.1);
    }
    EXPECT_EQ(served(), 3);
    // Serving the last vada is not the end of the screen: the report comes only after the stove is
    // tapped.
    EXPECT_EQ(events.count("done"), 0);
    ASSERT_TRUE(takes("stove_3.png"));
    wait(1);
    EXPECT_EQ(events.count("done"), 1);
}

TEST_F(VadaPav, TheSpatulaIsAskedForOnlyWhenAllThreeVadasAreGolden) {
    open(Dish::vadaPav, 6);
    cookUntilHeard("c_fry it well.mp3");
    // The golden look of a vada in the pan lies over its battered one.
    const Node& pan = shown("handle_pan.png");
    EXPECT_EQ(std::ranges::count_if(findAll("vp5_vada_fry.png"),
                                    [&](const Node* vada) {
                                        // The golden node is a child of the battered one, which is
                                        // a child of the pan, hence two steps up. Full opacity
                                        // leaves out those still browning.
                                        return vada->parent()->parent() == &pan && vada->opacity() == 255;
                                    }),
              3);
}

TEST_F(VadaPav, TheBatteredBallWaitsInTheBatterAfterAMissAndLandsAtTheNextPlaceInThePan) {
    open(Dish::vadaPav, 6);
    cookUntilHeard("c_add chopped onion.mp3");
    wait(0.2);
    const Node& ball = shown("vp5_vada_batter.png");
    const Vec2 inTheBatter = ball.position();
    ASSERT_TRUE(takes(ball));
    // The finger lifts away from the pan, so the ball has to travel back to exactly where it lay.
    move({600, 300});
    up();
    wait(1.6);
    EXPECT_EQ(ball.position(), inTheBatter);
    EXPECT_TRUE(findShown("vp5_vada_batter.png"));
    ASSERT_TRUE(takes(ball));
    move({600, 400});
    move({360, 470});
    wait(1.5);
    EXPECT_FALSE(canBeSeen(ball));
    EXPECT_EQ(countShown("vp5_vada1_1.png"), 2) << "on the plate";

    const Node& pan = shown("handle_pan.png");
    std::vector<Vec2> frying;
    for (const Node* vada : findAll("vp5_vada_batter.png")) {
        // The ball that was dragged is hidden by now, and another node with the same picture
        // stands in the pan. Parent and scale pick that one out from the rest.
        if (vada->parent() == &pan && vada->scale().x == 1) frying.push_back(vada->position());
    }
    ASSERT_EQ(frying.size(), 1);
    EXPECT_NEAR(frying[0].x, 163, 2);
    EXPECT_NEAR(frying[0].y, 224, 2);
}

TEST(VadaPavAssembly, TheVadaWobblesAboutItsOwnSizeInThePanOnATallScreen) {
    Game game({.size = {1920, 1080}});
    game.open(Dish::vadaPav, 8);
    const Node& vada = *game.findAll("vp8_pan_pav_vadui.png").front();
    float largest = 0;
    // Runs on every frame, so the peak of the wobble is caught even though it is over before
    // cooking ends.
    game.onFrame = [&] { largest = std::max({largest, vada.scale().x, vada.scale().y}); };
    EXPECT_TRUE(game.cook());
    // scale() is the vada's own and leaves out the pan's. A wobble that multiplied in the pan's
    // scale would peak at something other than 1.1 here.
    EXPECT_NEAR(largest, 1.1f, 0.01f) << "the pan is scaled already";
    EXPECT_EQ(vada.scale(), (Vec2{1, 1}));
}

TEST(VadaPavSlicing, TheBunIsCutCloserToTheKnifeThanThePav) {
    for (const auto& [dish, screen, cutsTwoUnitsAway] :
         {std::tuple{Dish::pavBhaji, 5, true}, {Dish::vadaPav, 7, false}}) {
        // A new game for each dish starts the events at zero, so the count of one at the end
        // belongs to this cut alone.
        Game game;
        game.open(dish, screen);
        SCOPED_TRACE(game.screenName());
        game.wait(4.2);
        const Vec2 knife = game.shown("knife.png").position();
        game.down(knife + Vec2{2, 100});
        // The finger stays 2 units to the right of the knife and moves 10 down. That cuts the pav
        // but not the bun, which needs the move at 0.5 units that follows.
        game.move(knife + Vec2{2, 90});
        EXPECT_EQ(game.findShown("pb5_pav_top1.png") != nullptr, cutsTwoUnitsAway);
        game.move(knife + Vec2{0.5f, 90});
        EXPECT_TRUE(game.findShown("pb5_pav_top1.png"));
        game.wait(2);
        // The pav has already been cut when the second move comes, and that move must not report
        // the screen done again.
        EXPECT_EQ(game.events.count("done"), 1);
    }
}

}  // namespace
}  // namespace tiffin
