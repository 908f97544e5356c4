// Set TIFFIN_MONKEY_SEEDS to play more seeds than the usual few, and TIFFIN_MONKEY_FIRST_SEED to begin
// elsewhere than at 0, for instance at a seed that failed.

#include "support/Monkey.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "game/frame/Praise.h"
#include "support/Cook.h"
#include "support/Game.h"

namespace tiffin {
namespace {

using testing::IsEmpty;

std::uint64_t fromEnvironment(const char* variable, std::uint64_t otherwise) {
    const char* wanted = std::getenv(variable);
    return wanted ? std::stoul(wanted) : otherwise;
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

using SoundCounts = std::map<std::string, int>;

/// How often each sound was heard that comes at most once with each step, however clumsily it is played:
/// the lines that ask for it, the pours, the bursts and the praise. Picks click, stirs and brushes sound and
/// bites crunch as often as the child does them.
SoundCounts stepSounds(const EventLog& events) {
    static const std::set<std::string, std::less<>> kAsOftenAsDone{
        "playSound.mp3", "stir_1.mp3", "applying_mask.mp3", "eat_sound_effect.mp3"};
    SoundCounts counts;
    for (const std::string& sound : events.details("sound")) {
        if (kAsOftenAsDone.contains(sound)) continue;
        ++counts[std::ranges::count(kPraiseLines, sound) ? "praise" : sound];
    }
    return counts;
}

/// What the screen sounds like when it is played straight through.
SoundCounts stepSoundsWhenCooked(Screen screen) {
    Game game;
    game.open(screen.dish, screen.number);
    game.events.clear();
    EXPECT_TRUE(game.cook());
    game.wait(8);
    return stepSounds(game.events);
}

int timesHeard(const SoundCounts& counts, const std::string& sound) {
    const auto found = counts.find(sound);
    return found == counts.end() ? 0 : found->second;
}

/// A step run twice is heard twice. One skipped misses its burst and its praise. A line that asks for the
/// last step goes unsaid, though, if the child has done it before it was due.
void expectEachStepOnce(const SoundCounts& heard, const SoundCounts& straight) {
    for (const auto& [sound, times] : heard)
        EXPECT_LE(times, timesHeard(straight, sound)) << sound << " more often than in a straight cook";
    for (const char* earned : {"particle.mp3", "praise"})
        EXPECT_EQ(timesHeard(heard, earned), timesHeard(straight, earned)) << earned;
}

void playAndCook(Screen screen, std::uint64_t seed, const SoundCounts& expectedSounds) {
    const bool isEating = screen.number > cookingScreenCount(screen.dish);
    Playtime game(screen, seed);
    game.misbehave();

    ASSERT_TRUE(game.cook());
    game.wait(8);
    EXPECT_EQ(game.events.count("done"), isEating ? 0 : 1);
    expectEachStepOnce(stepSounds(game.events), expectedSounds);
    EXPECT_FALSE(game.findShown("Indication_Hand.png"));
    EXPECT_THAT(game.speaker.loops(), IsEmpty()) << "on the finished screen";

    game.goHome();
    EXPECT_EQ(game.screenName(), "LevelSelect");
    EXPECT_THAT(game.speaker.loops(), IsEmpty());
}

int failuresSoFar() {
    return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

using MonkeyOnAScreen = testing::TestWithParam<Screen>;

// A long run goes on past a failing seed, to tell how many fail, but not for ever.
TEST_P(MonkeyOnAScreen, LeavesItFinishable) {
    const SoundCounts expectedSounds = stepSoundsWhenCooked(GetParam());
    std::vector<std::uint64_t> failing;
    const std::uint64_t first = fromEnvironment("TIFFIN_MONKEY_FIRST_SEED", 0);
    const std::uint64_t end = first + fromEnvironment("TIFFIN_MONKEY_SEEDS", 3);
    for (std::uint64_t seed = first; seed < end && failing.size() < 5; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const int failures = failuresSoFar();
        playAndCook(GetParam(), seed, expectedSounds);
        if (failuresSoFar() > failures) failing.push_back(seed);
    }
    EXPECT_THAT(failing, IsEmpty()) << "seeds that failed";
}

std::string caseName(const testing::TestParamInfo<Screen>& info) {
    return "Dish" + std::to_string(static_cast<int>(info.param.dish)) + "Screen" +
           std::to_string(info.param.number);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, MonkeyOnAScreen, testing::ValuesIn(everyScreen()), caseName);

TEST(MonkeyInTheMenus, NeverStacksAlerts) {
    for (std::uint64_t seed = 0; seed < fromEnvironment("TIFFIN_MONKEY_SEEDS", 3) && !HasFailure(); ++seed) {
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
