/*
 * Tests the grinding screens of several dishes: the lines spoken, the timing of the mixer, the
 * Back key, and things let go away from the jar. These tests read events and nodes, whereas
 * SpinningMixer draws for real and compares screenshots pixel by pixel.
 */
#include "game/CookingTest.h"

namespace tiffin {
namespace {

TEST(GrindingScreen, AsksForEachDishsOwnThings) {
    expectScripts(Dish::kadaiPaneer, {{3, true, {"add fried vegetables.mp3"}}});
    expectScripts(Dish::idliSambar,
                  {{1, false, {"add soaked black eye beans.mp3", "add samolina.mp3", "add salt.mp3"}}});
    expectScripts(Dish::meduVada, {{1, false, {"add soaked black eye beans.mp3", "add water.mp3"}}});
    expectScripts(Dish::vadaPav, {{2, true, {"add roasted spices.mp3"}}});
}

using Grinding = CookingTest;

TEST_F(Grinding, GrindsForFiveAndAHalfSecondsAndWaitsForTheSecondTapUntilThen) {
    open(Dish::meduVada, 1);
    cookUntilHeard("mixer.mp3");
    const Node& button = shown("mixer_button_on.png");
    // No hand may invite a tap yet: it is due 0.8 seconds after particle.mp3, about 6.3 seconds
    // after the mixer is heard.
    EXPECT_FALSE(isTapHandShown());
    EXPECT_FALSE(takes(button)) << "while it grinds";
    up();

    EXPECT_NEAR(secondsUntilHeard("particle.mp3"), 5.5, kSlack);
    EXPECT_FALSE(findShown("mv1_jug_ani.png"));
    EXPECT_EQ(findAll("mv1_jug_gravy.png").at(0)->opacity(), 255);
    EXPECT_NEAR(secondsUntil([&] { return isTapHandShown(); }), 0.8, kSlack);
    wait(0.3);
    ASSERT_TRUE(takes(button));
    up();
    EXPECT_TRUE(findShown("mixer_button_off.png"));
    EXPECT_THAT(speaker.loops(), testing::IsEmpty());
    EXPECT_NEAR(secondsUntil([&] { return events.count("done") == 1; }), 0.5, kSlack);
    EXPECT_FALSE(takes(button)) << "once it is done";
}

TEST_F(Grinding, TheBackKeyAsksWhetherToLeaveAndClosingTheQuestionGoesOn) {
    open(Dish::idliSambar, 1);
    cookUntilHeard("add samolina.mp3");
    back();
    ASSERT_TRUE(findShown("BT_close.png"));
    tap(shown("BT_close.png"));
    wait(0.3);
    EXPECT_FALSE(findShown("BT_close.png"));
    EXPECT_TRUE(cook());
    EXPECT_EQ(events.count("done"), 1);
}

TEST_F(Grinding, TheJugAndTheShakerCloseAgainWhenLetGoAwayFromTheJar) {
    for (const auto& [dish, line, closed, open] :
         {std::tuple{Dish::meduVada, "add water.mp3", "water1.png", "water2.png"},
          std::tuple{Dish::idliSambar, "add salt.mp3", "bottle_1.png", "bottle_2.png"}}) {
        // The class is named because the binding called open, a picture, hides the method inside
        // this loop.
        Game::open(dish, 1);
        cookUntilHeard(line);
        wait(3.3);
        ASSERT_TRUE(takes(closed));
        EXPECT_TRUE(findShown(open));
        up();
        wait(0.6);
        EXPECT_TRUE(findShown(closed));
        EXPECT_FALSE(findShown(open));
        EXPECT_TRUE(cook()) << "it is offered again";
    }
}

/// The mixer spinning, drawn for real.
struct SpinningMixer : testing::TestWithParam<std::tuple<Dish, const char*, PixelSize>>, Game {
    // The parameter is set before the fixture is made, so a constructor may read it. Getting it by
    // type works because the tuple holds just one PixelSize.
    SpinningMixer() : Game({.size = std::get<PixelSize>(GetParam()), .realDrawing = true}) {}
};

Rect onScreen(const Node& node) {
    return node.toScreen().bounds({0, 0, node.size().width, node.size().height});
}

TEST_P(SpinningMixer, ShowsItsWhirlOnlyThroughTheJarsWindow) {
    const auto [dish, whirlPicture, size] = GetParam();
    open(dish, 1);
    struct SwitchedOn {};
    // Left alone, cook() plays on past the grinding. The throw stops it at the frame where the
    // mixer has been heard, and a type known only to this test tells that stop from a real
    // failure.
    onFrame = [&] {
        if (events.count("sound", "mixer.mp3")) throw SwitchedOn{};
    };
    EXPECT_THROW(cook(), SwitchedOn);
    // Taken off before time goes on: the sound stays among the events, so the hook would throw
    // again at its next call. The throw may also have cut cook() short in the middle of a touch,
    // hence the release.
    onFrame = nullptr;
    engine().input().releaseTouch();
    wait(1);

    Node& whirl = shown(whirlPicture);
    const Rect window = onScreen(*findAll("black_image.png").at(0));
    const Rect whirlBox = onScreen(whirl);
    // A whirl that fitted inside the window would pass the count below without being clipped at
    // all.
    ASSERT_TRUE(whirlBox.x < window.x || whirlBox.right() > window.right()) << "it is wider than the window";

    const Image spinning = screenshot();
    // No time is let pass between the two shots, so what differs is where the whirl was drawn.
    whirl.hide();
    const Image still = screenshot();
    whirl.show();

    int seen = 0;
    int outside = 0;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const Colour a = spinning.at(x, y);
            const Colour b = still.at(x, y);
            // Slight differences count as none: 3, 4 and 4 in the three channels make 11 and are
            // skipped.
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 12) continue;
            ++seen;
            const Vec2 p{x + 0.5f, y + 0.5f};
            // The pixel is judged by its centre, with two pixels of margin on each side, hence the
            // 4 added to width and height.
            if (!Rect{window.x - 2, window.y - 2, window.width + 4, window.height + 4}.contains(p)) ++outside;
        }
    }
    EXPECT_GT(seen, window.width * window.height / 10) << "the whirl can be seen";
    EXPECT_EQ(outside, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Dishes, SpinningMixer,
    testing::Values(std::tuple{Dish::idliSambar, "is1_jug_ani.png", PixelSize{1024, 768}},
                    std::tuple{Dish::meduVada, "mv1_jug_ani.png", PixelSize{2400, 1080}}));

}  // namespace
}  // namespace tiffin
