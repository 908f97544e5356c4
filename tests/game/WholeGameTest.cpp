/*
 * Plays whole dishes by touch alone, from launch through the kitchen screens to the photo and back
 * to the dish choice, and repeats that for every pairing of dish and picture size. The table of
 * screen names is the expected path, and the loop walks it, so a screen skipped or out of order
 * stops the run. A separate test runs the start of the game twice, with and without loading
 * threads, and compares the screenshots pixel by pixel.
 */
#include <gmock/gmock.h>

#include "support/Game.h"

namespace tiffin {
namespace {

using testing::IsEmpty;

// Dish numbers start at 1 and rows at 0, so dish 2 reads row 1 and meets Mixer_Common as its third
// screen. A row moved out of dish order makes the run fail at its first screen.
const std::vector<std::string> kScreens[kDishCount] = {
    {"ChholeBhatureScreen1", "ChholeBhatureScreen2", "ChholeBhatureScreen3", "ChholeBhatureScreen4",
     "ChholeBhatureScreen5", "ChholeBhatureScreen6"},
    {"Kadai_Paneer_L1", "Kadai_Paneer_L2", "Mixer_Common", "Kadai_Paneer_L4", "Kadai_Paneer_L5"},
    {"Mixer_Common", "IdliSamBarScreen2", "IdliSamBarScreen3", "IdliSamBarScreen4", "IdliSamBarScreen5"},
    {"Mixer_Common", "MeduvadaScreen2", "MeduvadaScreen3", "MeduvadaScreen4"},
    {"PavBhajiScreen1", "PavBhajiScreen2", "PavBhajiScreen3", "PavBhajiScreen4", "PavBhajiScreen5",
     "PavBhajiScreen6"},
    {"VadaPav_L1", "Mixer_Common", "VadaPav_L3", "VadaPav_L4", "VadaPav_L5", "VadaPav_L6", "VadaPav_L7",
     "VadaPav_L8"},
    {"RasgullaScreen1", "RasgullaScreen2", "RasgullaScreen3", "RasgullaScreen4"},
};

struct WholeGame : testing::TestWithParam<std::tuple<int, PixelSize>>, Game {
    WholeGame() : Game({.size = std::get<PixelSize>(GetParam())}) {}

    // Returns void because ASSERT_TRUE needs that. A failure leaves only this helper, and the test
    // body carries on to its next check.
    void goOn(const Node& button) { ASSERT_TRUE(Game::goOn(button)) << "stuck on " << screenName(); }
};

TEST_P(WholeGame, IsPlayedByTouchesFromLaunchToThePhotoAndBack) {
    const int dish = std::get<int>(GetParam());
    const std::vector<std::string>& screens = kScreens[dish - 1];

    wait(4);
    goOn(shown("play.png"));
    ASSERT_TRUE(chooseDish(dish));
    for (const std::string& screen : screens) {
        ASSERT_EQ(screenName(), screen);
        // Events pile up over the whole run, so the count is taken before cooking and must have
        // grown by exactly one. A second report within the six seconds fails as well.
        const int doneBefore = events.count("done");
        ASSERT_TRUE(cook()) << screen;
        wait(6);
        EXPECT_EQ(events.count("done"), doneBefore + 1) << screen;
        EXPECT_THAT(speaker.loops(), IsEmpty()) << screen;
        EXPECT_FALSE(findShown("Indication_Hand.png")) << screen;
        goOn(shown("BT_Level_Next.png"));
    }
    ASSERT_EQ(screenName(), "Tap_To_Eat");
    ASSERT_TRUE(cook());
    goOn(shown("BT_camera.png"));
    ASSERT_EQ(screenName(), "LastScreen");
    EXPECT_TRUE(findShown("RenderedImage.jpg"));
    goOn(shown("BT_Home.png"));
    EXPECT_EQ(screenName(), "LevelSelect");

    EXPECT_THAT(events.details("missing"), IsEmpty());
    EXPECT_THAT(events.details("problem"), IsEmpty());
}

// As where there are no threads: the drawing thread decodes every picture itself, between frames or when a
// frame needs it, and the screens look just as they do when loading threads decode them.
TEST(WithoutLoadingThreads, TheStartTheStreetAndAKitchenScreenLookAsTheyDoWithThem) {
    // The first two shots wait for pictures to settle. The kitchen shot is taken at once, so that
    // screen must look right without any extra wait.
    const auto play = [](int loadingThreads) {
        Game game({.size = {320, 240}, .realDrawing = true, .loadingThreads = loadingThreads});
        std::vector<Image> shots;
        // Pictures drawn small are decoded again with smaller levels, which take over once they are there.
        const auto settledShot = [&] {
            game.letPicturesCome();
            game.frame();
            return game.screenshot();
        };
        game.wait(4);
        shots.push_back(settledShot());
        EXPECT_TRUE(game.goOn(game.shown("play.png")));
        game.wait(1);
        shots.push_back(settledShot());
        EXPECT_TRUE(game.chooseDish(static_cast<int>(Dish::meduVada)));
        shots.push_back(game.screenshot());
        return shots;
    };
    const std::vector<Image> alone = play(0);
    const std::vector<Image> helped = play(PictureLoader::workersForThisMachine());
    // Must stop the test on a mismatch, since the loop indexes both vectors by the length of the
    // first.
    ASSERT_EQ(alone.size(), helped.size());
    for (std::size_t shot = 0; shot < alone.size(); ++shot) {
        EXPECT_TRUE(alone[shot].pixels == helped[shot].pixels) << "shot " << shot;
    }
}

constexpr PixelSize kSizes[] = {{1024, 768}, {1920, 1080}, {2400, 1080},
                                {320, 240},  {768, 1024},  {3840, 1080}};

// Test names may hold only letters, digits and underscores, hence the spelled-out form: dish 2 at
// 1024 by 768 becomes Dish2At1024x768.
std::string caseName(const testing::TestParamInfo<WholeGame::ParamType>& info) {
    const auto [dish, size] = info.param;
    return "Dish" + std::to_string(dish) + "At" + std::to_string(size.width) + "x" +
           std::to_string(size.height);
}

// Range leaves out its end, so the + 1 is what brings in the last dish.
INSTANTIATE_TEST_SUITE_P(EveryDish, WholeGame,
                         testing::Combine(testing::Range(1, kDishCount + 1), testing::ValuesIn(kSizes)),
                         caseName);

}  // namespace
}  // namespace tiffin
