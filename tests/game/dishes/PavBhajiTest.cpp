/*
 * Checks the spoken script of this dish, then the masher on screen 3 and the pav on screen 6. Both
 * tests of the pav start from the same moment, which the fixture reaches by cooking until a half
 * lies in the pan. From there they watch what the game does by itself, one by the clock and one
 * frame by frame.
 */
#include "game/CookingTest.h"

namespace tiffin {
namespace {

TEST(PavBhajiScreens, AskForEachThingInOrder) {
    expectScripts(
        Dish::pavBhaji,
        {{1, false, {"add water.mp3", "add chopped potato.mp3", "add peas.mp3", "cook it for sometimes.mp3"}},
         {2, false, {"strain water from bowl.mp3", "wash vegetables.mp3"}},
         {3, true, {"mash it well.mp3"}},
         {4,
          true,
          {"add butter.mp3", "add chopped onion.mp3", "add chopped tomato.mp3", "add chopped pepper.mp3",
           "mix it well.mp3", "add chilli powder.mp3", "add salt.mp3", "add pav bhaji masala.mp3",
           "add dry fenugreek leaves.mp3", "add ginger garlic paste.mp3", "mix it well.mp3",
           "add mashed potatoes_ peas.mp3", "add chopped coriander.mp3", "add lemon juice.mp3",
           "add water.mp3", "mix it well.mp3", "cook it for sometimes.mp3"}},
         {.screen = 5, .interstitial = true, .lines = {"cut pav.mp3"}, .banner = false},
         {6, true, {"add butter.mp3", "add chilli powder.mp3"}}});
}

struct PavBhaji : CookingTest {
    /// Plays the last screen until the first half of the pav has slid off the plate into the pan.
    void cookUntilAHalfIsInThePan() {
        open(Dish::pavBhaji, 6);
        // The pan is looked up once, before cooking, and the condition compares parents with its
        // address.
        const Node& pan = *findAll("handle_pan.png").front();
        cookUntil([&] {
            return std::ranges::any_of(findAll("pb6_pav1.png"), [&](const Node* half) {
                // A half counts once it has become the pan's child and can be seen, so one still
                // on the plate or hidden does not end the cooking.
                return half->parent() == &pan && canBeSeen(*half);
            });
        });
        // Cooking can stop in the middle of a drag, so the finger is lifted to let the tests start
        // with a fresh touch.
        engine().input().releaseTouch();
    }
};

TEST_F(PavBhaji, TheMasherMashesOnceAndIsDoneWithAsItLeaves) {
    open(Dish::pavBhaji, 3);
    wait(3.9);
    EXPECT_FALSE(takes("masher.png")) << "before it is asked for";
    EXPECT_NEAR(secondsUntilHeard("mash it well.mp3"), 0.1, kSlack);
    wait(0.2);
    ASSERT_TRUE(takes("masher.png"));
    // The finger is gone at once, so all three stages below have to come without it.
    up();
    const Node& masher = shown("masher.png");
    const Vec2 home = masher.position();

    for (const char* stage :
         {"pb3_bowl_potato_ani1.png", "pb3_bowl_potato_ani2.png", "pb3_bowl_potato_ani3.png"}) {
        EXPECT_NEAR(secondsUntilShown(stage), 1.6, kSlack) << stage;
    }
    // Three stages of 1.6 seconds and this 1.2 put the report about 6 seconds after the masher was
    // taken.
    EXPECT_NEAR(secondsUntil([&] { return events.count("done") == 1; }), 1.2, kSlack);
    EXPECT_NEAR(masher.position().x, home.x, 0.01);

    // It is still in reach for most of its way up.
    for (int tries = 0; tries < 6; ++tries) {
        EXPECT_FALSE(takes(masher)) << tries;
        up();
        wait(0.1);
    }
    // A late second report, set off by the grabs above, would show up within these eight seconds.
    wait(8);
    EXPECT_EQ(events.count("done"), 1);
    EXPECT_TRUE(findShown("pb3_bowl_potato_ani3.png"));
}

TEST_F(PavBhaji, TheHalvesToastOneAfterTheOtherBeforeTheStoveCanBeTurnedOff) {
    cookUntilAHalfIsInThePan();
    EXPECT_NEAR(secondsUntilShown("pb6_pav1_1.png"), 0.8, kSlack);
    EXPECT_NEAR(secondsUntilShown("pb6_pav2_1.png"), 0.5, kSlack);
    // The waits add up from the first half's landing: 0.8, 0.5 and 0.8 make 2.1 seconds, when the
    // stove is still refused. At about 2.3 it must work.
    wait(0.8);
    EXPECT_FALSE(takes("stove_3.png")) << "while the second half is still in the air";
    up();
    wait(0.2);
    ASSERT_TRUE(takes("stove_3.png"));
    EXPECT_NEAR(secondsUntil([this] { return events.count("done") == 1; }), 0.1, kSlack);
    EXPECT_EQ(countShown("pb6_pav1_1.png") + countShown("pb6_pav2_1.png"), 2);
}

TEST_F(PavBhaji, TheEmptyPlateGoesHomeAndAwayWithoutALeap) {
    cookUntilAHalfIsInThePan();
    const Node& plate = shown("vp6_plate.png");

    // The corners go through the plate's full transform, so the box is in screen units whatever
    // the plate's parent is.
    const auto box = [&] { return plate.toScreen().bounds({0, 0, plate.size().width, plate.size().height}); };
    Vec2 middle = middleOf(plate);
    float longestStep = 0;
    float highestTop = 0;
    // At most 180 frames are watched, so a plate that never leaves ends the loop and fails the
    // check after it.
    for (int frames = 0; frames < 3 * 60 && canBeSeen(plate); ++frames) {
        frame();
        longestStep = std::max(longestStep, (middleOf(plate) - middle).length());
        middle = middleOf(plate);
        // The box around a tilted plate is taller than the plate, so its top is measured only
        // while the plate is level.
        if (plate.rotation() == 0) highestTop = std::max(highestTop, box().top());
    }
    EXPECT_FALSE(canBeSeen(plate)) << "it has gone";
    EXPECT_LT(longestStep, 30) << "its hop home, at about 21 a frame, is the fastest it may move";
    EXPECT_LT(highestTop, 768) << "its top stays on the screen";
}

}  // namespace
}  // namespace tiffin
