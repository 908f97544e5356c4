/*
 * Covers the two ways a stir is measured: in moves of the finger, and in ticks that pass only
 * while the finger moves. takeSpatulaAt plays a screen up to a spoken line and picks the spatula
 * up, rub makes a given number of moves, and movesUntil keeps moving until a picture shows and
 * returns how many moves that took. Both kinds must keep their progress when the finger is lifted,
 * and neither the food's place nor its pulse may suffer from the pauses.
 */
#include "game/BareScreen.h"
#include "game/CookingTest.h"

namespace tiffin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Stirs : CookingTest {
    // The finger makes one move a frame, so a count of moves times the length of a frame gives
    // seconds.
    double secondsOfStirringUntil(std::string_view picture) { return movesUntil(picture) * kFrame; }
};

TEST_F(Stirs, CountedInMovesChangeTheFoodAtTheirCounts) {
    // The counts in stages are totals since the stir began, not the gaps between pictures.
    struct Stir {
        int screen;
        const char* line;
        const char* stirredIn;
        std::vector<std::pair<int, const char*>> stages;
    };
    const Stir stirs[] = {
        {3,
         "fry it.mp3",
         "cb3_pan_onion.png",
         {{5, "cb3_pan_ani1.png"}, {130, "cb3_pan_ani2.png"}, {250, "cb3_pan_ani3.png"}}},
        {3,
         "mix it well.mp3",
         "cb3_salt.png",
         {{5, "cb3_pan_ani4.png"},
          {130, "cb3_pan_ani5.png"},
          {200, "cb3_pan_ani6.png"},
          {250, "cb3_pan_ani7.png"}}},
        {4,
         "mix it well.mp3",
         "cb4_bowl_flour.png",
         {{5, "cb4_bowl_ani1.png"},
          {130, "cb4_bowl_ani2.png"},
          {250, "cb4_bowl_ani6.png"},
          {300, "cb4_bowl_ani7.png"}}},
    };
    for (const Stir& stir : stirs) {
        open(Dish::chholeBhature, stir.screen);
        takeSpatulaAt(stir.line);
        EXPECT_TRUE(findShown(stir.stirredIn));
        int moves = 0;
        for (const auto& [count, picture] : stir.stages) {
            // movesUntil returns only the moves since the last picture, so they are summed up: 5,
            // then 125 more for 130, then 120 more for 250.
            EXPECT_EQ(moves += movesUntil(picture), count) << picture;
            EXPECT_FALSE(findShown(stir.stirredIn)) << picture;
        }
        // Moves after the last stage must do nothing: the food is not turned and the stirring
        // sound does not start again.
        rub(kInThePan, 10);
        EXPECT_EQ(shown(stir.stages.back().second).rotation(), 0);
        EXPECT_THAT(speaker.loops(), IsEmpty());
    }
    // Checked for the last stir of the table only. Its ten extra moves have already used ten
    // frames of the 2.1 seconds.
    EXPECT_NEAR(secondsUntilShown("BT_Level_Next.png"), 2.1 - 10 * kFrame, kSlack);
}

// A picture first asked for by the frame that shows it holds that frame up while it is decoded. A stir asks
// for the stirring spatula and the food's next picture as it begins, and for the next at each change, and
// stirring takes a moment, so none is still on its way when shown.
TEST_F(Stirs, HaveTheSpatulaAndTheFoodsNextPictureReadyBeforeTheyAreShown) {
    const struct {
        const char* what;
        Dish dish;
        int screen;
        const char* line;
        std::vector<const char*> stages;
    } stirs[] = {
        {"counted in moves",
         Dish::chholeBhature,
         3,
         "fry it.mp3",
         {"cb3_pan_ani1.png", "cb3_pan_ani2.png", "cb3_pan_ani3.png"}},
        {"counted in ticks",
         Dish::kadaiPaneer,
         2,
         "mix it well.mp3",
         {"kp2_pan_ani2.png", "kp2_pan_ani3.png", "kp2_pan_ani4.png"}},
    };
    const auto isReadyAsShown = [this](const char* picture) {
        // shown() gives a Node, and only a Sprite has a texture to ask. Any other kind of node
        // counts as not ready.
        const auto* sprite = dynamic_cast<const Sprite*>(&shown(picture));
        return sprite && sprite->texture()->isReady();
    };
    for (const auto& stir : stirs) {
        SCOPED_TRACE(stir.what);
        open(stir.dish, stir.screen);
        takeSpatulaAt(stir.line);
        // Lets the pictures already asked for arrive. One that is first asked for when it is shown
        // gets no such time, and the check after it fails.
        letPicturesCome();
        rub(kInThePan, 1);
        EXPECT_TRUE(isReadyAsShown("spatula_1_1.png"));
        for (const char* stage : stir.stages) {
            letPicturesCome();
            movesUntil(stage);
            EXPECT_TRUE(isReadyAsShown(stage)) << stage;
        }
    }
}

TEST_F(Stirs, CountedInMovesArePausedByLiftingTheFinger) {
    open(Dish::chholeBhature, 3);
    takeSpatulaAt("fry it.mp3");
    // The first picture changes at 5 moves and the next at 130, so 100 stops well inside a stage.
    rub(kInThePan, 100);
    EXPECT_THAT(speaker.loops(), ElementsAre("stir_1.mp3"));
    up();
    EXPECT_THAT(speaker.loops(), IsEmpty());
    wait(1.6);
    EXPECT_EQ(shown("cb3_pan_ani1.png").scale(), (Vec2{1, 1}));

    ASSERT_TRUE(takes("spatula_1.png"));
    move(kInThePan);
    // These nine moves are made away from the pan but still count. With the 100 before the pause
    // and the one into the pan that makes 110, which leaves 20 to reach 130.
    rub({900, 200}, 9);
    EXPECT_EQ(shown("spatula_1_1.png").position(), kInThePan) << "it stays in the pan, where moves count";
    EXPECT_EQ(movesUntil("cb3_pan_ani2.png"), 20);
}

TEST_F(Stirs, CountedInMovesLeaveTheFoodInTheMiddleOfThePanHoweverOftenTheyArePaused) {
    open(Dish::chholeBhature, 3);
    takeSpatulaAt("fry it.mp3");
    // Five moves bring up the first picture, and the twelve single moves below reach only 17, so
    // the same food is on show at the end.
    rub(kInThePan, 5);
    for (int pause = 0; pause < 12; ++pause) {
        up();
        // If each new simmer started from where the last one was cut off, the small offsets would
        // add up over the twelve pauses and carry the food off centre.
        wait(1.6 + 0.05 * pause);  // caught at another point of its simmer each time
        ASSERT_TRUE(takes("spatula_1.png"));
        rub(kInThePan, 1);
    }
    const Node& food = shown("cb3_pan_ani1.png");
    EXPECT_LT((food.position() - shown("handle_pan.png").centre()).length(), 3);
}

TEST_F(Stirs, CountedInMovesKeepOnePulseHoweverOftenTheSpatulaIsPickedAgain) {
    const struct {
        Dish dish;
        int screen;
        const char* pulsing;
    } stirs[] = {
        {Dish::chholeBhature, 4, "cb4_bowl_oil.png"},  // the spatula is shown clean when let go
        {Dish::rasgulla, 4, "cb1_pan_water.png"},      // nothing changes when it is let go
    };
    for (const auto& [dish, screen, pulsing] : stirs) {
        open(dish, screen);
        SCOPED_TRACE(screenName());
        takeSpatulaAt("mix it well.mp3");
        const Node& food = shown(pulsing);
        // Taken before any stirring as the measure for the end: a pulse added by a pick and not
        // replaced would raise the number.
        const int actions = food.runningActions();
        rub(kInThePan, 3);
        for (int pick = 0; pick < 5; ++pick) {
            up();
            wait(1.6 + 0.05 * pick);  // caught at another point of its pulse each time
            const Node& spatula =
                findShown("spatula_1.png") ? shown("spatula_1.png") : shown("spatula_1_1.png");
            ASSERT_TRUE(takes(spatula));
        }
        EXPECT_EQ(food.runningActions(), actions) << "one pulse, started again from the pick";
        // One pulse squeezes the height, then the width, then rests, 0.2 seconds each, and the
        // fourth beat is the first again. Reading it straight after the last pick also shows that
        // the pulse starts over there; two pulses out of step would give other scales.
        for (const Vec2 beat : {Vec2{1, 0.95f}, {0.95f, 1}, {1, 1}, {1, 0.95f}}) {
            wait(0.2);
            EXPECT_THAT(food.scale(), IsAt(beat.x, beat.y));
        }
    }
}

TEST_F(Stirs, CountedInTicksTakeSevenSecondsOfMoving) {
    open(Dish::kadaiPaneer, 2);
    takeSpatulaAt("mix it well.mp3");
    wait(10);
    EXPECT_TRUE(findShown("kp2_pan_tomato.png")) << "holding it still does nothing";

    // The first move is a tick of its own, so this picture changes at once.
    EXPECT_EQ(movesUntil("kp2_pan_ani1.png"), 1);
    EXPECT_FALSE(findShown("kp2_pan_tomato.png"));
    // The three stretches of 2, 3 and 2 seconds make the seven of the test's name.
    EXPECT_NEAR(secondsOfStirringUntil("kp2_pan_ani2.png"), 2, kSlack);
    EXPECT_FALSE(findShown("kp2_pan_oil.png"));
    EXPECT_NEAR(secondsOfStirringUntil("kp2_pan_ani3.png"), 3, kSlack);
    EXPECT_NEAR(secondsOfStirringUntil("kp2_pan_ani4.png"), 2, kSlack);
    // Fits one sound a tick with a tick every half second: one at the first move, then 4 + 6 + 4
    // for the three stretches, which makes 15.
    EXPECT_EQ(heard("stir_1.mp3"), 15);
    EXPECT_NEAR(secondsUntil([this] { return isTapHandShown(); }), 1.3, kSlack);
    EXPECT_FALSE(findShown("spatula_1.png"));
}

TEST_F(Stirs, CountedInTicksArePausedByLiftingTheFinger) {
    open(Dish::kadaiPaneer, 1);
    takeSpatulaAt("mix it well.mp3");
    EXPECT_NEAR(secondsOfStirringUntil("kp1_pan_ani2.png"), 3.5, kSlack);
    up();
    EXPECT_NEAR(secondsUntilShown("Indication_Hand.png"), 0.5, kSlack);
    // Time that passes with the finger up counts for nothing, and the progress made before it is
    // kept.
    wait(5);
    ASSERT_TRUE(takes("spatula_1.png"));
    // With ticks half a second apart, seven of them take 3 seconds and not 3.5, because the first
    // comes with the first move after the pick.
    EXPECT_NEAR(secondsOfStirringUntil("kp1_pan_ani3.png"), 3, kSlack) << "the first move is a tick";
}

}  // namespace
}  // namespace tiffin
