#include <fnmatch.h>
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/Game.h"
#include "support/TemporaryFolder.h"

// The page fetches the start screen's files before the first frame, the street's and then the pop-ups' and
// the music's in the background, and a dish's folders when it is chosen (src/platform/web/packs.json). The
// start screen and the street are played here with only the packs that have come by then, the menus' pop-ups
// with the packs that they wait for, and each dish through to the photo with its own, so that a file the plan
// leaves out, or puts in a pack that comes too late, shows up as missing.

namespace tiffin {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

nlohmann::json readPlan() {
    std::ifstream file(fs::path(TIFFIN_SOURCE_ASSETS).parent_path() / "src/platform/web/packs.json");
    return nlohmann::json::parse(file);
}

/// As the packer matches: a bare pattern against the file's name, one with a folder against its whole path.
bool matches(const std::string& pattern, const fs::path& relative) {
    const std::string subject =
        pattern.find('/') == std::string::npos ? relative.filename().string() : relative.generic_string();
    return fnmatch(pattern.c_str(), subject.c_str(), 0) == 0;
}

std::vector<std::string> patternsOf(const nlohmann::json& plan, std::string_view pack) {
    return plan[std::string(pack)].get<std::vector<std::string>>();
}

std::vector<std::string> foldersOf(const nlohmann::json& plan, int dish) {
    std::vector<std::string> patterns;
    for (const auto& folder : plan["dishes"][dish - 1]["folders"])
        patterns.push_back(folder.get<std::string>() + "/*");
    return patterns;
}

/// The assets as the page lays them: every file is there from the start, but empty until its pack has come.
class PageFolder {
public:
    PageFolder() {
        for (const auto& entry : fs::recursive_directory_iterator(kAssets)) {
            if (!entry.is_regular_file()) continue;
            const fs::path relative = entry.path().lexically_relative(kAssets);
            fs::create_directories((folder_.path() / relative).parent_path());
            std::ofstream(folder_.path() / relative).close();
            waiting_.push_back(relative);
        }
    }

    const fs::path& path() const { return folder_.path(); }

    void arrive(const std::vector<std::string>& patterns) {
        std::erase_if(waiting_, [&](const fs::path& relative) {
            if (std::ranges::none_of(patterns, [&](const std::string& p) { return matches(p, relative); }))
                return false;
            fs::remove(folder_.path() / relative);
            fs::create_symlink(kAssets / relative, folder_.path() / relative);
            return true;
        });
    }

    /// The names of the files still to come, among those given.
    std::vector<std::string> stillToCome(const std::vector<std::string>& names) const {
        std::vector<std::string> early;
        for (const std::string& name : names) {
            if (std::ranges::any_of(waiting_, [&](const fs::path& p) { return p.filename() == name; }))
                early.push_back(name);
        }
        return early;
    }

private:
    inline static const fs::path kAssets = TIFFIN_SOURCE_ASSETS;
    TemporaryFolder folder_;
    std::vector<fs::path> waiting_;
};

/// An empty picture cannot be decoded, and says so as a missing file; a sound is played by name, unread, so
/// each one played is looked for among the files still to come. The music alone may come late: the page
/// holds it back until its file is there.
void expectNothingEarly(const Game& game, const PageFolder& folder, std::string_view when) {
    EXPECT_THAT(game.events.details("missing"), IsEmpty()) << when;
    EXPECT_THAT(folder.stillToCome(game.events.details("sound")), IsEmpty()) << when;
}

struct MenusFromTheirPacks : testing::Test {
    nlohmann::json plan = readPlan();
    PageFolder folder;
};

TEST_F(MenusFromTheirPacks, TheStartScreenHasAllItShowsAtOnceAndTheStreetAllItNeeds) {
    folder.arrive(patternsOf(plan, "start"));
    Game game({.assetsFolder = folder.path()});
    game.wait(5);
    game.tap(game.shown("title.png"));
    game.wait(2);
    expectNothingEarly(game, folder, "on the start screen");

    folder.arrive(patternsOf(plan, "street"));
    ASSERT_TRUE(game.goOn(game.shown("play.png")));
    ASSERT_EQ(game.screenName(), "LevelSelect");
    game.wait(5);  // the first visit's sweep along the whole street and back
    expectNothingEarly(game, folder, "on the street");
}

TEST_F(MenusFromTheirPacks, ThePopUpsAndTheLoadingScreenHaveAllTheyNeedOnceTheirPackHasCome) {
    for (const char* pack : {"start", "street", "soon"}) folder.arrive(patternsOf(plan, pack));
    Game game({.assetsFolder = folder.path()});
    game.wait(5);
    game.tap(game.shown("BT_info.png"));
    game.wait(1.5);
    game.tap(game.shown("BT_close.png"));
    game.wait(2.5);  // the panel pulses, shrinks and fades
    game.back();
    game.wait(1);
    game.tap(game.shown("BT_no.png"));
    game.wait(1);
    ASSERT_TRUE(game.goOn(game.shown("play.png")));
    ASSERT_TRUE(game.goOn(game.shown("BT_Home.png")));
    ASSERT_EQ(game.screenName(), "LoadingScreen");
    ASSERT_TRUE(game.waitUntil([&] { return game.screenName() == "MainScreen"; }));
    expectNothingEarly(game, folder, "after the pop-ups and the loading screen");
}

TEST(PacksOnTheirWay, AreWaitedForWithTheScreenBeforeStillPlayingAndOnlyWhenTheyAreWanted) {
    Game game;
    game.host.stillComing = {"street", "soon", "dish-1"};
    game.wait(5);
    EXPECT_TRUE(game.findShown("BT_sound.png")) << "the start screen waited for a pack it does not need";
    game.tap(game.shown("BT_info.png"));
    game.back();  // a second pop-up, asked for while the first waits
    game.wait(2);
    EXPECT_FALSE(game.findShown("social_media_alert.png"));
    game.host.stillComing.erase("soon");
    game.wait(1.5);
    EXPECT_TRUE(game.findShown("social_media_alert.png"));
    EXPECT_FALSE(game.findShown("Alert_Exit2.png"));
    game.tap(game.shown("BT_close.png"));
    game.wait(2.5);

    game.tap(game.shown("play.png"));
    game.wait(3);
    EXPECT_EQ(game.screenName(), "MainScreen");
    game.host.stillComing.erase("street");
    EXPECT_TRUE(game.waitUntil([&] { return game.screenName() == "LevelSelect"; }, 1));

    EXPECT_FALSE(game.chooseDish(1)) << "the dish opened before its packs had come";
    game.host.stillComing.clear();
    EXPECT_TRUE(game.waitUntil([&] { return game.screenName() == "ChholeBhatureScreen1"; }, 1));
}

// The street asks for the kitchen's backdrops as a dish is chosen, but only once they have come.
TEST(PacksOnTheirWay, BringTheKitchenToADishChosenBeforeTheyCame) {
    const nlohmann::json plan = readPlan();
    PageFolder folder;
    for (const char* pack : {"start", "street", "soon"}) folder.arrive(patternsOf(plan, pack));
    Game game({.assetsFolder = folder.path()});
    game.host.stillComing = {"dish-1"};
    game.wait(4);
    ASSERT_TRUE(game.goOn(game.shown("play.png")));
    EXPECT_FALSE(game.chooseDish(1));
    folder.arrive(foldersOf(plan, 1));
    game.host.stillComing.clear();
    EXPECT_TRUE(game.waitUntil([&] { return game.screenName() == "ChholeBhatureScreen1"; }, 1));
    game.wait(1);
    expectNothingEarly(game, folder, "as the dish came");
}

struct DishFromItsPacks : testing::TestWithParam<int> {
    PageFolder folder;
};

TEST_P(DishFromItsPacks, IsPlayedToThePhotoWithNoFileMissing) {
    const int dish = GetParam();
    const nlohmann::json plan = readPlan();
    ASSERT_EQ(plan["dishes"][dish - 1]["dish"], dish);
    for (const char* pack : {"start", "street", "soon"}) folder.arrive(patternsOf(plan, pack));
    folder.arrive(foldersOf(plan, dish));

    Game game({.assetsFolder = folder.path()});
    game.wait(4);
    ASSERT_TRUE(game.goOn(game.shown("play.png")));
    ASSERT_TRUE(game.chooseDish(dish));
    while (game.screenName() != "Tap_To_Eat") {
        ASSERT_TRUE(game.cook()) << game.screenName();
        game.wait(6);
        ASSERT_TRUE(game.goOn(game.shown("BT_Level_Next.png"))) << game.screenName();
    }
    ASSERT_TRUE(game.cook());
    ASSERT_TRUE(game.goOn(game.shown("BT_camera.png")));
    game.wait(3);
    expectNothingEarly(game, folder, "after the dish");
}

INSTANTIATE_TEST_SUITE_P(EveryDish, DishFromItsPacks, testing::Range(1, kDishCount + 1));

}  // namespace
}  // namespace tiffin
