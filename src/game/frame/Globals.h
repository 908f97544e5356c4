#pragma once

#include <atomic>

// What crosses from one screen to the next. The host may write the atomic flags from its own thread.

namespace tiffin {

class SettingPanel;

/// Visible width / 1024, visible height / 768 and the smaller of the two. Set once, at launch.
inline float scaleX = 0;
inline float scaleY = 0;
inline float minscale = 0;

enum class Orientation { unknown = 0, landscape = 1, portrait = 2 };
inline Orientation deviceOrientation = Orientation::unknown;

enum class Dish { chholeBhature = 1, kadaiPaneer, idliSambar, meduVada, pavBhaji, vadaPav, rasgulla };
inline constexpr int kDishCount = 7;

/// The dish being cooked, and the number of the running cooking screen in it, from 1.
inline Dish LevelNumber = Dish::idliSambar;
inline int SubView = 0;
/// The panel of the newest cooking screen; null once that panel has gone.
inline SettingPanel* Setting = nullptr;

/// The lowest design height to which most things can be dragged.
inline constexpr float PosYMove = 215;

/// An alert that closes leaves `kAlertClosed` here for the screen below to find.
inline constexpr int kAlertClosed = 20;
inline int RingIndex = 0;

/// True once after an alert has closed.
inline bool takeAlertClosed() {
    if (RingIndex != kAlertClosed) return false;
    RingIndex = 0;
    return true;
}

/// What a new `RingAlertExtra` shows, and which question its exit form asks.
enum class ExtraAlert { none = 0, social = 3, exit = 51 };
inline ExtraAlert AlertIndexEx = ExtraAlert::none;
enum class ExitQuestion { quitGame = 0, leaveDish = 1 };
inline ExitQuestion indexScene = ExitQuestion::quitGame;

/// What a new `RingAlert` shows.
enum class PhotoAlert { none = 0, backKey = 2, poster = 202 };
inline PhotoAlert AlertIndex = PhotoAlert::none;

inline bool isAdActive = false;
/// Hides the banner layer.
inline bool AdManage = false;
/// The next interstitial is asked of the second ad network.
inline bool ShowAddWork = true;
/// The host wants our house banners shown in place of its network banner.
inline std::atomic<bool> IsBannerShow = false;
/// The host has an interstitial ready.
inline std::atomic<bool> isAvail = false;

/// The house banners' rotation: checks since the last change, changes so far (1 to 3), the banner shown.
inline int BannerSec = 0;
inline int WhichGame = 0;
inline int BannerNo = 1;

/// Which video a reward from the host is for.
inline constexpr int requestVideoItemIndex = 1;

/// Shows the camera button without any bites being taken.
inline bool isDebug = false;
/// At 1, the tap-to-eat screen's more-games button asks the host about the connection first.
inline int isPlayGoogleAccountIndex = 1;

}  // namespace tiffin
