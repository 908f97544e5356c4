/*
 * Checks the spoken script of this dish, then the stretches of screens 4 and 5 that run without a
 * touch: the frying paneer, the pouring jug and the lid under the clock. Waits are measured one
 * after the other, so each expected time counts from the event before it. A change to one delay
 * therefore shows up at its own step.
 */
#include "game/CookingTest.h"

namespace tiffin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using KadaiPaneer = CookingTest;

TEST(KadaiPaneerScreens, AskForEachThingInOrder) {
    expectScripts(
        Dish::kadaiPaneer,
        {{1,
          false,
          {"add oil.mp3", "add chopped onion.mp3", "add chopped green pepper.mp3", "mix it well.mp3"}},
         {2,
          true,
          {"add oil.mp3", "add garlic_ chopped ginger.mp3", "add chopped onion.mp3", "add chopped tomato.mp3",
           "mix it well.mp3"}},
         {4, true, {"add oil.mp3", "add paneer.mp3"}},
         {5,
          true,
          {"add butter.mp3", "add bay leaves.mp3", "add blended gravy.mp3",
           "add fried onion_green pepper.mp3", "add coriander powder.mp3", "add pepper.mp3",
           "add cinnamon powder.mp3", "add cumin powder.mp3", "add clove powder.mp3", "add chilli powder.mp3",
           "add turmeric powder.mp3", "add salt.mp3", "add water.mp3", "mix it well.mp3",
           "cook it for sometimes.mp3", "add fried paneer.mp3", "add fresh cream.mp3", "mix it well.mp3"}}});
}

TEST_F(KadaiPaneer, ThePaneerFriesByItselfBeforeTheKnobIsOffered) {
    open(Dish::kadaiPaneer, 4);
    cookUntilHeard("pour_milk.mp3");
    wait(3);
    ASSERT_TRUE(takes("blue_bowl.png"));
    move({315, 470});
    EXPECT_NEAR(secondsUntilHeard("fry_donut.mp3"), 2.5, kSlack);
    // The frying sound must still loop 6.5 seconds after it began, with the golden paneer fully
    // opaque. It ends by the time the hand appears, about 7.1 seconds after the start.
    wait(6.5);
    EXPECT_EQ(shown("kp4_pan_paneer2.png").opacity(), 255);
    EXPECT_THAT(speaker.loops(), ElementsAre("fry_donut.mp3"));
    EXPECT_NEAR(secondsUntil([this] { return isTapHandShown(); }), 0.6, kSlack);
    EXPECT_THAT(speaker.loops(), IsEmpty());
}

TEST_F(KadaiPaneer, ClosingAnAlertWhileTheJugPoursDoesNotLetItPourAgain) {
    open(Dish::kadaiPaneer, 5);
    cookUntilHeard("pour_milk.mp3");
    openAndCloseAlert();
    EXPECT_FALSE(takes("water3.png"));
    // With the jug refused, this move over the pan must do nothing. The pouring sound stays at
    // one, and the script still goes on from the water to the stirring.
    move({315, 470});
    wait(20);
    EXPECT_EQ(heard("pour_milk.mp3"), 1);
    EXPECT_EQ(instructionsHeard(*this).back(), "mix it well.mp3");
}

TEST_F(KadaiPaneer, TheLidJumpsOnByItselfAndIsTappedAwayAfterTheClock) {
    open(Dish::kadaiPaneer, 5);
    cookUntilHeard("cook it for sometimes.mp3");  // as the lid lands
    EXPECT_NEAR(secondsUntilHeard("clock_run.mp3"), 1.1, kSlack);
    EXPECT_NEAR(secondsUntilHeard("clock_time_out.mp3"), 4, kSlack);
    EXPECT_THAT(speaker.loops(), IsEmpty());
    // From the lid's landing to the hand takes about 8.1 seconds: 1.1 to the clock, 4 while it
    // runs and 3 more.
    EXPECT_NEAR(secondsUntil([this] { return isTapHandShown(); }), 3, kSlack);
    EXPECT_FALSE(findShown("black_screen.png"));

    wait(0.4);
    ASSERT_TRUE(takes("lid.png"));
    EXPECT_NEAR(secondsUntilHeard("add fried paneer.mp3"), 1.7 + 0.5, kSlack);
    EXPECT_FALSE(findShown("lid.png"));
    EXPECT_TRUE(findShown("kp5_pan_ani4.png"));

    ASSERT_TRUE(cook());
    EXPECT_TRUE(findShown("kp5_pan_ani8.png"));
    // The last stirred picture replaces these layers, which would otherwise still lie in the pan.
    for (const char* stirredIn : {"kp5_pan_ani4.png", "kp5_pan_paneer.png", "kp5_pan_cream.png"}) {
        EXPECT_FALSE(findShown(stirredIn)) << stirredIn;
    }
}

}  // namespace
}  // namespace tiffin
