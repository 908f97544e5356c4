/*
 * Sets the switches that decide between a network ad and a house banner, then reads the outcome
 * from the calls the host recorded and the pictures on a bare screen. ShowAd and the two banner
 * calls from the host come first and MyAds::addTo after them, so that the banner is added with the
 * switches already set.
 */
#include "game/BareScreen.h"
#include "game/frame/Configuration.h"
#include "game/frame/FromHost.h"
#include "game/frame/MyAds.h"

namespace tiffin {
namespace {

using testing::ElementsAre;

constexpr Vec2 kOnBanner{1024, 44};

/// The numbers of the house banners that can be seen.
std::vector<int> bannersShown(Game& game) {
    std::vector<int> numbers;
    for (int number : {1, 2, 3}) {
        if (game.findShown("banner_ad_" + std::to_string(number) + ".png")) numbers.push_back(number);
    }
    return numbers;
}

TEST(Ads, InterstitialsGoToTheTwoNetworksInTurn) {
    BareScreen game;
    // Only a wanted interstitial uses up a turn. The second call wants none, so the third goes to
    // Admob and the fourth returns to Chartboost.
    for (const bool wanted : {true, false, true, true}) ShowAd(true, wanted);
    EXPECT_THAT(game.events.details("host"), ElementsAre("loadChartboost", "loadAdmob", "loadChartboost"));
}

TEST(Ads, TheBannerFollowsTheScreenTheNetworkAndTheHost) {
    const struct {
        bool screenAllows, online, hostWantsHouse;
        bool network, house, tappable;
    } cases[] = {
        {true, true, false, true, false, false},  {true, false, false, false, true, false},
        {true, true, true, false, true, true},    {false, true, false, false, false, false},
        {false, true, true, false, false, false},
    };
    for (const auto& [screenAllows, online, hostWantsHouse, network, house, tappable] : cases) {
        SCOPED_TRACE(testing::Message() << screenAllows << online << hostWantsHouse);
        BareScreen game;
        game.host.online = online;
        // Drops the calls made while the screen started, so that the counts below cover this case
        // alone.
        game.host.timesCalled.clear();
        fromHost::HideBannerAd();
        if (!hostWantsHouse) fromHost::ShowBannerAd();
        ShowAd(screenAllows, false);
        MyAds::addTo(game.screen());
        game.wait(1);

        // The choice is repeated about ten times a second, not made once: one second gives ten
        // calls of showAd or ten of hideAd, and none of the other.
        EXPECT_EQ(game.host.timesCalled["showAd"], network ? 10 : 0);
        EXPECT_EQ(game.host.timesCalled["hideAd"], network ? 0 : 10);
        EXPECT_EQ(game.findShown("blck.png") != nullptr, screenAllows);
        EXPECT_EQ(game.findShown("BT_get_it.png") != nullptr, house);
        EXPECT_EQ(bannersShown(game).size(), house ? 1 : 0);
        game.tap(kOnBanner);
        EXPECT_EQ(game.events.count("url"), tappable ? 1 : 0);
    }
}

TEST(Ads, HouseBannersTakeTurnsAcrossScreensAndATapOpensTheGamePictured) {
    BareScreen game;
    fromHost::HideBannerAd();
    // The turn outlives the screen that cutTo replaces, and it wraps: the fourth screen shows
    // banner 1 again.
    for (const int number : {1, 2, 3, 1, 2}) {
        cutTo(game, sceneOf<Node>);
        MyAds::addTo(game.screen());
        EXPECT_THAT(bannersShown(game), ElementsAre(number));
        game.wait(5.8);
        EXPECT_THAT(bannersShown(game), ElementsAre(number));
        game.tap(kOnBanner);
        // This tap lands 100 above the banner's, and the single url expected below shows that it
        // opens nothing.
        game.tap(kOnBanner + Vec2{0, 100});
        EXPECT_THAT(game.events.details("url"),
                    ElementsAre(testing::StrEq(configuration::kHouseGames[number - 1])));
        game.wait(0.15);
    }
}

}  // namespace
}  // namespace tiffin
