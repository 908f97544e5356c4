// Run with the probe loaded ahead of everything else (see CMakeLists.txt), which counts who calls the driver.

#include <dlfcn.h>
#include <gmock/gmock.h>

#include "support/Game.h"

namespace tiffin {
namespace {

int askProbe(const char* question) {
    const auto answer = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, question));
    if (!answer) throw std::runtime_error("the probe is not loaded");
    return answer();
}

// Medu vada, the shortest dish: the street, two kinds of cooking screen, the changes between them, the
// bite and the photo, drawing every frame.
TEST(OneGlThread, DrawsADishThroughFromTheStreetToThePhotoWithOneContext) {
    Game game({.size = {640, 480}, .realDrawing = true});
    game.onFrame = [] { engine().draw(); };
    game.wait(4);
    ASSERT_TRUE(game.goOn(game.shown("play.png")));
    ASSERT_TRUE(game.chooseDish(static_cast<int>(Dish::meduVada)));
    while (game.screenName() != "Tap_To_Eat") {
        ASSERT_TRUE(game.cook()) << game.screenName();
        ASSERT_TRUE(game.goOn(game.shown("BT_Level_Next.png"))) << game.screenName();
    }
    ASSERT_TRUE(game.cook());
    ASSERT_TRUE(game.goOn(game.shown("BT_camera.png")));
    ASSERT_TRUE(game.goOn(game.shown("BT_Home.png")));
    ASSERT_EQ(game.screenName(), "LevelSelect");

    EXPECT_EQ(askProbe("glProbeCallingThreads"), 1);
    EXPECT_EQ(askProbe("glProbeContextsMade"), 1);
}

}  // namespace
}  // namespace tiffin
