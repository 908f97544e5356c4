// Lets the automatic cook play one screen, and saves a picture of each thing that happens on it.

#include <cstdio>
#include <iostream>

#include "platform/common/CommandLine.h"
#include "support/Game.h"

namespace tiffin {
namespace {

constexpr const char* kUsage = "usage: storyboard DISH SCREEN FOLDER [WIDTHxHEIGHT]\n";

/// A picture is taken this long after a sound starts, when there is something to see ...
constexpr double kAfterSound = 0.15;
constexpr double kIntoPour = 0.9;
/// ... and never sooner than this after the one before, or later than that.
constexpr double kShortestGap = 0.7;
constexpr double kLongestGap = 2.5;

int draw(Dish dish, int screen, const std::filesystem::path& folder, PixelSize size) {
    Game game({.size = size, .realDrawing = true});
    game.open(dish, screen);

    int taken = 0;
    double lastShot = game.now();
    double nextShot = lastShot + 1.5;
    std::string cue = "start";
    const auto shoot = [&] {
        char number[16];
        std::snprintf(number, sizeof number, "%03d ", ++taken);
        if (!game.saveScreenshot(folder / (number + cue + ".png")))
            throw std::runtime_error("cannot save the pictures");
        lastShot = game.now();
        nextShot = lastShot + kLongestGap;
        cue = "later";
    };

    game.events.onEvent = [&](const Event& event) {
        if (event.kind == "missing") std::cerr << "missing " << event.detail << '\n';
        if (event.kind != "sound" || event.detail == "playSound.mp3" || event.detail == "stir_1.mp3") return;
        const double wanted = event.time + (event.detail == "pour_milk.mp3" ? kIntoPour : kAfterSound);
        if (wanted < lastShot + kShortestGap || cue != "later") return;
        nextShot = wanted;
        cue = std::filesystem::path(event.detail).stem();
    };
    game.onFrame = [&] {
        if (game.now() >= nextShot) shoot();
    };

    const bool finished = game.cook();
    game.wait(3);
    cue = "end";
    shoot();
    std::cout << game.screenName() << ": " << taken << " pictures" << (finished ? "\n" : ", not finished\n");
    return finished ? 0 : 1;
}

}  // namespace
}  // namespace tiffin

int main(int argc, char** argv) try {
    if (argc < 4 || argc > 5) {
        std::cerr << tiffin::kUsage;
        return 2;
    }
    const tiffin::PixelSize size = argc == 5 ? tiffin::parseSize(argv[4]) : tiffin::PixelSize{1024, 768};
    return tiffin::draw(tiffin::Dish{std::atoi(argv[1])}, std::atoi(argv[2]), argv[3], size);
} catch (const tiffin::UsageError& error) {
    std::cerr << "storyboard: " << error.what() << '\n' << tiffin::kUsage;
    return 2;
} catch (const std::exception& error) {
    std::cerr << "storyboard: " << error.what() << '\n';
    return 1;
}
