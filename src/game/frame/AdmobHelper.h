#pragma once

#include <array>
#include <functional>
#include <string>

namespace tiffin {

class Host;
class Node;

/// Everything that the game asks of its host.
class AdmobHelper {
public:
    /// The host's own banner. Both may be called ten times a second.
    static void hideAd();
    static void showAd();
    static bool isInternetConnected();

    /// An interstitial from the first or the second ad network.
    static void loadAdmob();
    static void loadChartBoost();
    /// The answer arrives later, in `isAvail`.
    static void isAvailAd();
    /// Hands over the ad identifiers. A host may want them before there is an engine to find it through.
    static void loadApp(Host& host, const std::array<std::string, 6>& identifiers);

    /// "closeApp" and "closeApp1" ask the host to end the game.
    static void setValueForCheckScreen(const std::string& text);
    static void showMoreApps(const std::string& link);
    /// Shares the photo in the writable folder.
    static void ShareImageJNI();

    /// A host that fetches the game's files only as they are wanted, as a browser does, hears which dish
    /// comes next.
    static void fetchDish(int dish);
    /// Runs `then` once the host has the named pack of files ("street", "soon", or "dish-N" for all that dish
    /// N needs): at once on a host that has every file.
    static void whenFetched(Node& waiting, std::string pack, std::function<void()> then);
};

}  // namespace tiffin
