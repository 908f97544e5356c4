/*
 * Plays the frying screen, where three vadas go one at a time from their place to the pan, onto
 * the spatula and onto the plate. Each stage opens the next: the spatula needs a fried vada, the
 * next vada needs an empty pan, and the stove comes after the last one. The tests try each item
 * out of turn and let go halfway to see what is kept.
 */
#include "game/CookingTest.h"

namespace tiffin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Where the finger has to be for the spatula's blade to be under the vada, and over the plate.
constexpr Vec2 kScooping{420, 510};
constexpr Vec2 kServing{920, 680};

struct Frying : CookingTest {
    // Every test starts at the frying prompt, with the sizzle already looping and three vadas
    // waiting.
    Frying() {
        open(Dish::meduVada, 4);
        cookUntilHeard("fry it.mp3");
        wait(0.2);
    }

    void tossVadaIn() {
        // A failed ASSERT leaves only this helper, which has to return void for it. The test is
        // then marked as failed but carries on after the call.
        ASSERT_TRUE(takes("mv4_vada1.png"));
        move({320, 440});
    }

    void fryAndTakeSpatula() {
        tossVadaIn();
        // The vada appears 1.2 seconds after the toss and the hint 2.1 later, at 3.3, so 3.5 is
        // just past it.
        wait(3.5);
        ASSERT_TRUE(takes("spatula_1.png"));
    }

    // Whatever carries the vada is its parent, so scooping and serving show as a change of parent.
    // The nodes are compared by address.
    bool isVadaOn(std::string_view picture) { return shown("mv4_vada_fry.png").parent() == &shown(picture); }
};

TEST_F(Frying, AVadaTurnsGoldenBeforeAnythingElseCanBeTaken) {
    EXPECT_FALSE(takes("spatula_1.png")) << "with nothing in the pan";
    tossVadaIn();
    EXPECT_NEAR(secondsUntilShown("mv4_vada_fry.png"), 1.2, kSlack);
    // Caught in the first frames of its fade, which is complete when the hint comes.
    EXPECT_LT(shown("mv4_vada_fry.png").opacity(), 20);
    EXPECT_NEAR(secondsUntilShown("Indication_Hand.png"), 2.1, kSlack);
    EXPECT_EQ(shown("mv4_vada_fry.png").opacity(), 255);
    wait(0.5);
    EXPECT_FALSE(takes("mv4_vada1.png")) << "a second one, before the first is served";
    EXPECT_FALSE(takes("stove_3.png"));
    EXPECT_TRUE(takes("spatula_1.png"));
}

TEST_F(Frying, AVadaThatIsLetGoReturnsToItsPlaceAndTheSizzleStops) {
    EXPECT_THAT(speaker.loops(), ElementsAre("fry_donut.mp3"));
    const Node& vada = shown("mv4_vada1.png");
    ASSERT_TRUE(takes(vada));
    // While it is dragged, the vada's own node is hidden. It counts among the three again only
    // once it is back in its place.
    EXPECT_FALSE(canBeSeen(vada));
    move({800, 300});
    up();
    EXPECT_THAT(speaker.loops(), IsEmpty());
    EXPECT_NEAR(secondsUntil([&] { return canBeSeen(vada); }), 1, kSlack);
    EXPECT_EQ(countShown("mv4_vada1.png"), 3);
    EXPECT_FALSE(takes(vada));
    wait(0.6);
    EXPECT_TRUE(takes(vada));
}

TEST_F(Frying, TheSpatulaServesOnlyWhatItHasLiftedAndKeepsThatWhenLetGo) {
    fryAndTakeSpatula();
    // Goes to the plate without passing the pan, so there is nothing to serve and the vada stays
    // where it fries.
    move(kServing);
    wait(2);
    EXPECT_EQ(countShown("mv4_vada_fry.png"), 1);
    EXPECT_FALSE(isVadaOn("vp6_plate.png"));

    move(kScooping);
    up();
    // Time for the spatula to get home, with the vada still on it.
    wait(1.6);
    EXPECT_TRUE(isVadaOn("spatula_1.png"));
    ASSERT_TRUE(takes("spatula_1.png"));
    EXPECT_GT(shown("Indication_Hand.png").position().x, 800) << "the hint is at the plate";
    move(kServing);
    EXPECT_NEAR(secondsUntilHeard("particle.mp3"), 1, kSlack);
    EXPECT_TRUE(isVadaOn("vp6_plate.png"));
    EXPECT_EQ(countShown("mv4_vada_fry.png"), 1);
}

TEST_F(Frying, AfterTheThirdVadaTheLeavingSpatulaCannotBeTaken) {
    for (int served = 0; served < 3; ++served) {
        wait(0.7);
        fryAndTakeSpatula();
        move(kScooping);
        move(kServing);
        EXPECT_NEAR(secondsUntilHeard("particle.mp3"), 1, kSlack);
    }
    const Node& spatula = *findAll("spatula_1.png").at(0);
    // Tries again and again while the spatula leaves, since a single try could miss a moment in
    // which it can be grabbed.
    for (int frames = 0; frames < 60; ++frames) ASSERT_FALSE(takes(spatula));
    EXPECT_FALSE(canBeSeen(spatula));
    EXPECT_EQ(countShown("mv4_vada_fry.png"), 3);

    // The sizzle outlasts the last vada and ends with the stove.
    EXPECT_THAT(speaker.loops(), ElementsAre("fry_donut.mp3"));
    ASSERT_TRUE(takes("stove_3.png"));
    EXPECT_THAT(speaker.loops(), IsEmpty());
    EXPECT_NEAR(secondsUntilShown("BT_Level_Next.png"), 0.1, kSlack);
}

}  // namespace
}  // namespace tiffin
