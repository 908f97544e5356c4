#include <fnmatch.h>
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/Game.h"
#include "support/TemporaryFolder.h"

// The page fetches the start screen's and the street's files first, and a dish's folders when it is chosen
// (src/platform/web/packs.json). Each dish is played here through to the photo with only those files, so that
// a file the plan leaves out shows up as missing.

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

/// A folder of links to the assets that the page has once the dish's packs have come.
void layAssetsFor(const nlohmann::json& plan, int dish, const fs::path& into) {
    std::vector<std::string> patterns;
    for (const char* pack : {"start", "street"})
        for (const auto& pattern : plan[pack]) patterns.push_back(pattern);
    for (const auto& folder : plan["dishes"][dish - 1]["folders"])
        patterns.push_back(folder.get<std::string>() + "/*");

    const fs::path assets = TIFFIN_SOURCE_ASSETS;
    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
        const fs::path relative = entry.path().lexically_relative(assets);
        if (!entry.is_regular_file() ||
            std::ranges::none_of(patterns, [&](const std::string& p) { return matches(p, relative); }))
            continue;
        fs::create_directories((into / relative).parent_path());
        fs::create_symlink(entry.path(), into / relative);
    }
}

struct DishFromItsPacks : testing::TestWithParam<int> {
    TemporaryFolder assets;
};

TEST_P(DishFromItsPacks, IsPlayedToThePhotoWithNoFileMissing) {
    const int dish = GetParam();
    const nlohmann::json plan = readPlan();
    ASSERT_EQ(plan["dishes"][dish - 1]["dish"], dish);
    layAssetsFor(plan, dish, assets.path());

    Game game({.assetsFolder = assets.path()});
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
    EXPECT_THAT(game.events.details("missing"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryDish, DishFromItsPacks, testing::Range(1, kDishCount + 1));

}  // namespace
}  // namespace tiffin
