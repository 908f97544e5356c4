/*
 * Tests the screen where the finished dish is eaten by tapping: the banner that holds off input
 * while it drops, the camera button that comes after the seventh bite, the Back key and the sound
 * buttons. The pixel tests then draw for real and compare screenshots of the dish served, hidden
 * and bitten, and the saved photo. They share one set of parameters: dish, screen number, plate
 * picture and screen size.
 */
#include "engine/scene/RenderTexture.h"
#include "game/BareScreen.h"
#include "game/CookingTest.h"
#include "game/menus/Photo.h"

namespace tiffin {
namespace {

using testing::ElementsAre;

int difference(Colour a, Colour b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

struct TapToEat : CookingTest {
    Node& plate() { return *findAll("idli_sambar1.png").at(0); }
};

TEST_F(TapToEat, TheBannerDropsAndAfterSevenBitesTheCameraComesOnce) {
    open(Dish::idliSambar, 6);
    EXPECT_EQ(events.count("host", "loadAdmob") + events.count("host", "loadChartboost"), 0);
    EXPECT_TRUE(findShown("blck.png")) << "the banner strip";
    EXPECT_NEAR(secondsUntilHeard("tap to eat.mp3"), 0.5, kSlack);
    // Neither Back nor a tap may count yet. Back, once it is accepted, is heard as playSound.mp3,
    // as the next test shows.
    back();
    tap(middleOf(plate()));
    EXPECT_EQ(heard("eat_sound_effect.mp3"), 0) << "while the banner drops";
    EXPECT_EQ(heard("playSound.mp3"), 0);
    // With the half second before it, this makes the 3.8 seconds that the other tests wait for the
    // banner to land.
    wait(3.3);

    tap(scaled(900, 100));
    EXPECT_EQ(heard("eat_sound_effect.mp3"), 0) << "beside the plate";
    // A point 4 units in from the plate's left edge at half its height, carried to the screen by
    // the plate's own transform.
    const Vec2 rim = plate().toScreen().apply({4, plate().size().height / 2});
    // One bite at the rim and five in the middle: six in all, one short of what brings the camera.
    for (int bite = 1; bite <= 6; ++bite) tap(bite == 1 ? rim : middleOf(plate()));
    EXPECT_EQ(heard("eat_sound_effect.mp3"), 6) << "the plate's rim counts too";
    wait(1);
    EXPECT_FALSE(findShown("BT_camera.png"));

    tap(middleOf(plate()));
    EXPECT_NEAR(secondsUntilHeard("particle.mp3"), 0.5, kSlack);
    EXPECT_TRUE(findShown("BT_camera.png"));
    EXPECT_EQ(heard("particle.mp3"), 1);
    wait(1.2);
    // The plate can still be eaten from once the camera is there: 6 + 1 + 8 make the 15 bites
    // heard, with no second particle.mp3.
    for (int bite = 0; bite < 8; ++bite) tap(middleOf(plate()));
    wait(2);
    EXPECT_EQ(heard("eat_sound_effect.mp3"), 15);
    EXPECT_EQ(heard("particle.mp3"), 1) << "the camera is revealed once";
}

TEST_F(TapToEat, TheBackKeyOpensTheLeaveAlertOnceTheBannerHasLanded) {
    open(Dish::meduVada, 5);
    wait(3.8);
    back();
    EXPECT_EQ(heard("playSound.mp3"), 1);
    tap(shown("BT_close.png"));
    wait(0.3);
    tap(middleOf(*findAll("medu_vada1.png").at(0)));
    EXPECT_EQ(heard("eat_sound_effect.mp3"), 1);
}

TEST_F(TapToEat, UnmutingStartsTheTuneWhenThereIsNothingToTakeUp) {
    open(Dish::idliSambar, 6);
    wait(3.8);
    tap(shown("BT_Menu.png"));
    wait(0.5);
    tap(shown("BT_sound.png"));
    EXPECT_FALSE(audio().isMusicPlaying());
    engine().enterBackground();
    engine().enterForeground();
    // Cleared so that the music events compared below are just those that unmuting causes.
    events.clear();
    tap(shown("BT_mute.png"));
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_THAT(events.details("music"), ElementsAre("bg.mp3"));
}

/// The plate drawn for real.
struct PlateInPixels : testing::TestWithParam<std::tuple<Dish, int, const char*, PixelSize>>, Game {
    PlateInPixels() : Game({.size = std::get<PixelSize>(GetParam()), .realDrawing = true}) {}

    // Finds the surface by its type, taking the first RenderTexture in the scene's subtree, so
    // another one placed before it would be taken instead. The reference is good only as long as
    // that node lives.
    RenderTexture& eatingSurface() {
        for (Node* node : scene().subtree()) {
            if (auto* surface = dynamic_cast<RenderTexture*>(node)) return *surface;
        }
        throw std::logic_error("no eating surface");
    }
};

TEST_P(PlateInPixels, ABiteUncoversThePlateAndThePhotoKeepsTheWholeDish) {
    const auto [dish, screen, platePicture, size] = GetParam();
    open(dish, screen);
    // Long enough for the banner to land; until then a tap is no bite.
    wait(4);
    const Node& plate = *findAll(platePicture).at(0);
    const Rect box = plate.toScreen().bounds({0, 0, plate.size().width, plate.size().height});
    const Vec2 middle = middleOf(plate);
    const int mx = static_cast<int>(middle.x);
    const int my = static_cast<int>(middle.y);

    const Image served = screenshot();
    RenderTexture& surface = eatingSurface();
    // Hiding the surface shows what a bite should uncover without eating anything. It has to be
    // shown again before the tap, or the later shots would have no food in them.
    surface.hide();
    const Image empty = screenshot();
    surface.show();
    // If the food looked like the plate under it, the comparisons after the bite would prove
    // nothing.
    ASSERT_GT(difference(served.at(mx, my), empty.at(mx, my)), 40) << "food lies in the middle of the plate";

    tap(middle);
    wait(2);  // till the crumbs have fallen
    const Image bitten = screenshot();
    EXPECT_LT(difference(bitten.at(mx, my), empty.at(mx, my)), 12) << "the empty plate shows through";
    // Twelve per cent in from the left: with a box at 200 that is 500 wide, column 260. The food
    // there must look as it did before the bite.
    const int edge = static_cast<int>(box.x + box.width * 0.12f);
    EXPECT_LT(difference(bitten.at(edge, my), served.at(edge, my)), 12) << "away from the bite";

    const auto photo = engine().images().decode(photoFile());
    ASSERT_TRUE(photo);
    // Both images are read at the same coordinates below, so their sizes have to agree first.
    ASSERT_EQ(photo->size, size);
    long total = 0;
    int samples = 0;
    // Samples the plate's box in steps of a twentieth, leaving out its borders. The samples are
    // counted as they are taken because rounding in the float steps may add a last one just under
    // 0.95.
    for (float fy = 0.1f; fy < 0.95f; fy += 0.05f) {
        for (float fx = 0.1f; fx < 0.95f; fx += 0.05f) {
            const int x = static_cast<int>(box.x + box.width * fx);
            const int y = static_cast<int>(box.y + box.height * fy);
            total += difference(photo->at(x, y), served.at(x, y));
            ++samples;
        }
    }
    EXPECT_LT(total / samples, 15) << "the photo is the dish as it was served";
    // An average over the whole plate could hide one bite, so the middle, where the plate was
    // tapped, is checked by itself.
    EXPECT_LT(difference(photo->at(mx, my), served.at(mx, my)), 30);
}

INSTANTIATE_TEST_SUITE_P(
    Dishes, PlateInPixels,
    testing::Values(std::tuple{Dish::idliSambar, 6, "idli_sambar1.png", PixelSize{1024, 768}},
                    std::tuple{Dish::meduVada, 5, "medu_vada1.png", PixelSize{2400, 1080}}));

/// A vessel that held gravy or syrup is stained by it where a bite goes through: it never shows bare tin or a
/// pale glaze.
struct BittenVessel : PlateInPixels {};

TEST_P(BittenVessel, ShowsTheWareStainedByWhatItHeld) {
    const auto [dish, screen, platePicture, size] = GetParam();
    open(dish, screen);
    wait(4);
    const Vec2 middle = middleOf(*findAll(platePicture).at(0));
    tap(middle);
    wait(2);
    const Image bitten = screenshot();
    int warmth = 0;
    int samples = 0;
    // Five by five samples, ten pixels apart, so that a single crumb or glint does not decide the
    // result.
    for (int dy = -20; dy <= 20; dy += 10) {
        for (int dx = -20; dx <= 20; dx += 10) {
            const Colour seen = bitten.at(static_cast<int>(middle.x) + dx, static_cast<int>(middle.y) + dy);
            // The difference keeps its sign: a pixel of red 120 and blue 60 adds 60, while red 150
            // and blue 190 takes 40 away.
            warmth += seen.r - seen.b;
            ++samples;
        }
    }
    EXPECT_GT(warmth / samples, 40) << "red over blue, where bare tin is grey and the glaze pale blue";
}

// A suite of its own gives these vessels their own list; in the list of PlateInPixels they would
// go through the photo test as well.
INSTANTIATE_TEST_SUITE_P(
    Vessels, BittenVessel,
    testing::Values(std::tuple{Dish::kadaiPaneer, 6, "kadai_paneer1.png", PixelSize{1024, 768}},
                    std::tuple{Dish::rasgulla, 5, "rasgulla1.png", PixelSize{2340, 1080}}));

}  // namespace
}  // namespace tiffin
