// Set TIFFIN_MONKEY_SEEDS to play more seeds than the usual few.

#include "support/Monkey.h"

#include <gmock/gmock.h>

#include "support/Cook.h"
#include "support/Game.h"

namespace tiffin {
namespace {

using testing::IsEmpty;

std::uint64_t seedCount() {
    const char* wanted = std::getenv("TIFFIN_MONKEY_SEEDS");
    return wanted ? std::stoul(wanted) : 3;
}

PixelSize sizeFor(std::uint64_t seed) {
    constexpr PixelSize kSizes[] = {{1024, 768},  {1920, 1080}, {320, 240},
                                    {2400, 1080}, {768, 1024},  {3840, 1080}};
    return kSizes[seed % std::size(kSizes)];
}

struct Screen {
    Dish dish;
    int number;
};

std::vector<Screen> everyScreen() {
    std::vector<Screen> screens;
    for (int dish = 1; dish <= kDishCount; ++dish) {
        for (int number = 1; number <= cookingScreenCount(Dish{dish}) + 1; ++number)
            screens.push_back({Dish{dish}, number});
    }
    return screens;
}

/// The cook and the monkey take turns, so that the mischief reaches every step of the screen.
class Playtime : public Game {
public:
    Playtime(Screen screen, std::uint64_t seed)
        : Game({.size = sizeFor(seed), .seed = seed}),
          screen(screen),
          monkey(*this, seed * 977 + screen.number) {
        reopen();
    }

    void misbehave() {
        for (int turns = static_cast<int>(monkey.between(1, 40)); turns > 0; --turns) {
            for (int acts = static_cast<int>(monkey.between(1, 12)); acts > 0; --acts) {
                monkey.act();
                comeBackIfLeft();
            }
            if (!isLeaving()) Cook(*this).playFor(monkey.between(0, 9));
        }
        wait(1);
        comeBackIfLeft();
    }

    void goHome() {
        if (findShown("BT_Menu.png") && !findShown("BT_Home.png")) {
            tap(shown("BT_Menu.png"));
            wait(0.5);
        }
        tap(shown("BT_Home.png"));
        arrive();
    }

private:
    void reopen() {
        open(screen.dish, screen.number);
        events.clear();
    }

    /// The camera is the one button that leaves only a moment after its tap.
    bool isLeaving() { return events.count("sound", "camera.mp3") > 0; }

    void comeBackIfLeft() {
        if (events.count("screen") == 0 && !engine().stage().isChangingScene()) return;
        arrive();
        EXPECT_LE(events.count("done"), 1);
        if (screenName() == "LevelSelect") {
            EXPECT_THAT(speaker.loops(), IsEmpty());
        }
        reopen();
    }

    const Screen screen;
    Monkey monkey;
};

using MonkeyOnAScreen = testing::TestWithParam<Screen>;

TEST_P(MonkeyOnAScreen, LeavesItFinishable) {
    const bool isEating = GetParam().number > cookingScreenCount(GetParam().dish);
    for (std::uint64_t seed = 0; seed < seedCount() && !HasFailure(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Playtime game(GetParam(), seed);
        game.misbehave();

        ASSERT_TRUE(game.cook());
        game.wait(8);
        EXPECT_EQ(game.events.count("done"), isEating ? 0 : 1);
        EXPECT_FALSE(game.findShown("Indication_Hand.png"));

        game.goHome();
        EXPECT_EQ(game.screenName(), "LevelSelect");
        EXPECT_THAT(game.speaker.loops(), IsEmpty());
    }
}

std::string caseName(const testing::TestParamInfo<Screen>& info) {
    return "Dish" + std::to_string(static_cast<int>(info.param.dish)) + "Screen" +
           std::to_string(info.param.number);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, MonkeyOnAScreen, testing::ValuesIn(everyScreen()), caseName);

TEST(MonkeyInTheMenus, NeverStacksAlerts) {
    for (std::uint64_t seed = 0; seed < seedCount() && !HasFailure(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Game game({.size = sizeFor(seed), .seed = seed});
        if (seed % 2) {  // start from the photo screen
            game.open(Dish::rasgulla, cookingScreenCount(Dish::rasgulla) + 1);
            ASSERT_TRUE(game.cook());
            game.tap(game.shown("BT_camera.png"));
        }

        Monkey monkey(game, seed);
        for (int acts = 0; acts < 400; ++acts) {
            monkey.act();
            const std::vector<Node*> dimmers = game.findAll("black_screen.png");
            const bool mayHaveClock = !game.findAll("lid.png").empty();
            ASSERT_LE(std::ranges::count_if(dimmers, &Node::isShowing), mayHaveClock ? 2 : 1);
            if (game.host.timesCalled.contains("setValueForCheckScreen")) break;  // it has quit the game
        }
        EXPECT_THAT(game.events.details("problem"), IsEmpty());
    }
}

}  // namespace
}  // namespace tiffin
