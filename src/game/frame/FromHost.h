#pragma once

// Everything that the host tells the game. It may do so from any thread and at any time;
// what needs a running game is passed over before the launch and after the end.

namespace tiffin {
class Host;
}

namespace tiffin::fromHost {

/// The player has earned a reward.
void myCppFunction();
/// Tells the player that there is no ad to show.
void myInternetMessage();

/// Whether an interstitial is ready.
void AvailAd();
void NotAvailAd();
/// Whether the network banner is wanted. Hiding it brings out the house banners.
void ShowBannerAd();
void HideBannerAd();

/// Asks for the ad identifiers; they are handed over before this returns.
void initGameViaNative(Host& host);
void endGame();

}  // namespace tiffin::fromHost
