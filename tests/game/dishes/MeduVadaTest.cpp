/*
 * Checks the spoken script of this dish and that stirring the batter on screen 2 leads straight to
 * the next button.
 */
#include "game/CookingTest.h"

namespace tiffin {
namespace {

TEST(MeduVadaScreens, AskForEachThingInOrder) {
    // Screen 1 is Mixer_Common and has no row here. Screen 3 expects no spoken line and no banner.
    expectScripts(Dish::meduVada, {{2,
                                    true,
                                    {"add rice flour.mp3", "add ginger paste.mp3", "add chopped chilli.mp3",
                                     "add chopped coriander.mp3", "add curry leaves.mp3",
                                     "add chopped dry coconut.mp3", "add salt.mp3", "mix it well.mp3"}},
                                   {.screen = 3, .interstitial = true, .lines = {}, .banner = false},
                                   {4, true, {"add oil.mp3", "fry it.mp3"}}});
}

using MeduVada = CookingTest;

TEST_F(MeduVada, TheBatterIsDoneAfterItsStirWithNoStoveToPutOut) {
    open(Dish::meduVada, 2);
    takeSpatulaAt("mix it well.mp3");
    expectStages({{5, "mv2_bowl_ani1.png"}, {210, "mv2_bowl_ani2.png"}, {280, "mv2_bowl_ani3.png"}});
    // The wait runs with no touch at all, so a screen that asked for one more tap would fail here.
    EXPECT_NEAR(secondsUntilShown("BT_Level_Next.png"), 2.1, kSlack);
}

}  // namespace
}  // namespace tiffin
