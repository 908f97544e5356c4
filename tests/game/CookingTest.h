#pragma once

#include <gmock/gmock.h>

#include <regex>

#include "game/frame/Layout.h"
#include "support/Game.h"

namespace tiffin {

/// What a cooking screen asks the child to do, in order, and whether it opens with a full-screen ad.
struct Script {
    int screen;
    bool interstitial;
    std::vector<std::string> lines;
    bool banner = true;
};

/// The lines that have asked for something so far: no praise, and no noises.
inline std::vector<std::string> instructionsHeard(const Game& game) {
    static const std::regex kInstruction("(c_)?(add|apply|cook|cut|fry|make|mash|mix|strain|use|wash) .*");
    std::vector<std::string> lines = game.events.details("sound");
    std::erase_if(lines, [](const std::string& name) { return !std::regex_match(name, kInstruction); });
    return lines;
}

/// Has each screen cooked, and holds it to its script.
inline void expectScripts(Dish dish, const std::vector<Script>& scripts) {
    for (const Script& script : scripts) {
        Game game;
        game.open(dish, script.screen);
        SCOPED_TRACE(game.screenName());
        EXPECT_EQ(game.events.count("host", "loadAdmob") + game.events.count("host", "loadChartboost"),
                  script.interstitial ? 1 : 0);
        EXPECT_TRUE(game.cook());
        EXPECT_EQ(game.findShown("blck.png") != nullptr, script.banner) << "the banner strip";
        EXPECT_EQ(instructionsHeard(game), script.lines);
    }
}

/// A child at a cooking screen.
struct CookingTest : testing::Test, Game {
    /// A chain of delays may be a few frames out.
    static constexpr double kSlack = 0.07;
    static constexpr Vec2 kInThePan{400, 470};

    /// Lets the automatic cook play until `condition` holds. The finger may still be down then.
    void cookUntil(const std::function<bool()>& condition) {
        struct Reached {};
        onFrame = [&] {
            if (condition()) throw Reached{};
        };
        try {
            cook();
            ADD_FAILURE() << "the cook never got there";
        } catch (const Reached&) {
        }
        onFrame = nullptr;
    }

    /// Lets it play until that sound next starts, and lifts the finger.
    void cookUntilHeard(std::string_view sound) {
        cookUntil([&, before = heard(sound)] { return heard(sound) > before; });
        engine().input().releaseTouch();
    }

    int heard(std::string_view sound) const { return events.count("sound", sound); }

    /// The seconds from now until `condition` holds; half a minute if it never does.
    double secondsUntil(const std::function<bool()>& condition) {
        const double start = now();
        waitUntil(condition);
        return now() - start;
    }

    double secondsUntilHeard(std::string_view sound) {
        return secondsUntil([&, before = heard(sound)] { return heard(sound) > before; });
    }

    double secondsUntilShown(std::string_view picture) {
        return secondsUntil([&] { return findShown(picture) != nullptr; });
    }

    /// Puts the finger down on a thing and leaves it there. True if the screen answers with its click.
    bool takes(const Node& thing) {
        const int clicks = heard("playSound.mp3");
        engine().input().releaseTouch();
        down(middleOf(thing));
        return heard("playSound.mp3") > clicks;
    }

    bool takes(std::string_view picture) { return takes(shown(picture)); }

    /// Jiggles the finger, which is down, at a design point: one move a frame.
    void rub(Vec2 designPoint, int moves) {
        for (int i = 0; i < moves; ++i) move(scaled(designPoint) + Vec2{i % 2 * 4.f, 0});
    }

    /// Lets the cook play up to the line that asks for a stir, and picks the spatula up.
    void takeSpatulaAt(std::string_view line) {
        cookUntilHeard(line);
        wait(0.4);
        ASSERT_TRUE(takes("spatula_1.png"));
    }

    /// How many moves it takes for the food to look like this.
    int movesUntil(std::string_view picture) {
        int moves = 0;
        for (; moves < 1000 && !findShown(picture); ++moves) rub(kInThePan, 1);
        return moves;
    }

    /// Stirs, and expects each picture at its count of moves.
    void expectStages(const std::vector<std::pair<int, const char*>>& stages) {
        int moves = 0;
        for (const auto& [count, picture] : stages) EXPECT_EQ(moves += movesUntil(picture), count) << picture;
    }

    int countShown(std::string_view picture) {
        return static_cast<int>(
            std::ranges::count_if(findAll(picture), [](const Node* node) { return canBeSeen(*node); }));
    }

    bool isTapHandShown() {
        return findShown("Indication_Hand_Anim_1.png") || findShown("Indication_Hand_Anim_2.png");
    }

    /// Asks to leave the dish, and stays after all.
    void openAndCloseAlert() {
        back();
        tap(shown("BT_close.png"));
        wait(0.3);
    }
};

}  // namespace tiffin
