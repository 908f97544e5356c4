/*
 * Presses buttons at random from five different starts and checks after each press that at most
 * one alert is open. doSomething chooses among the buttons on show and Back, and the seed alone
 * picks the start and feeds the Random. After 40 presses, findsTheWayOut must reach the question
 * whether to quit.
 */
#include "game/menus/LastScreen.h"
#include "game/menus/MenuTest.h"

namespace tiffin {
namespace {

/// Everything that can be pressed on any screen, except the answer that quits.
constexpr const char* kButtons[] = {
    "play.png",        "BT_info.png",       "BT_sound.png",      "BT_mute.png",   "BT_Menu.png",
    "BT_Home.png",     "BT_Share.png",      "BT_close.png",      "BT_no.png",     "BT_Exit_No_now.png",
    "BT_facebook.png", "BT_selection1.png", "BT_Level_Next.png", "BT_camera.png",
};

void doSomething(Game& game, Random& whim) {
    std::vector<Node*> inReach;
    for (const char* picture : kButtons) {
        if (Node* button = game.findShown(picture)) inReach.push_back(button);
    }
    // One outcome more than there are buttons: with 3 in reach, 0 to 2 tap one and 3 presses Back.
    // The + 1 also keeps the divisor from being zero when nothing is in reach.
    const std::size_t choice = whim.next() % (inReach.size() + 1);
    choice < inReach.size() ? game.tap(*inReach[choice]) : game.back();
    // Cubing favours short waits: a draw of 0.45 waits about 0.09 seconds, and the longest wait is
    // about 0.73.
    game.wait(std::pow(whim.between(0, 0.9f), 3));
}

/// What a parent would try: close what is open, and press Back until the game asks whether to quit.
bool findsTheWayOut(Game& game) {
    for (int attempt = 0; attempt < 12; ++attempt) {
        game.wait(2);
        if (game.findShown("BT_yes.png")) return true;
        if (game.findShown("BT_Exit_No_now.png")) {
            tapOn(game, "BT_Exit_No_now.png");
        } else if (openAlerts(game) > 0 && game.findShown("BT_close.png")) {
            tapOn(game, game.screenName() == "LastScreen" ? "BT_Home.png" : "BT_close.png");
        } else {
            game.back();
        }
    }
    return false;
}

TEST(AToddler, NeverStacksTwoAlertsNorGetsStranded) {
    void (*const starts[])(Game&) = {
        [](Game&) {},
        [](Game& game) { game.open(Dish::kadaiPaneer, 1); },
        [](Game& game) { game.open(Dish::meduVada, 1); },
        [](Game& game) { game.open(Dish::rasgulla, cookingScreenCount(Dish::rasgulla) + 1); },
        [](Game& game) { cutTo(game, LastScreen::createScene); },
    };
    for (unsigned seed = 0; seed < 40; ++seed) {
        Game game;
        Random whim(seed);
        // Seed 7 takes start 2, medu vada; 40 seeds play each start eight times.
        starts[seed % std::size(starts)](game);
        for (int press = 0; press < 40; ++press) {
            doSomething(game, whim);
            ASSERT_LE(openAlerts(game), 1) << "seed " << seed << " on " << game.screenName();
        }
        EXPECT_TRUE(findsTheWayOut(game)) << "seed " << seed << " on " << game.screenName();
    }
}

}  // namespace
}  // namespace tiffin
