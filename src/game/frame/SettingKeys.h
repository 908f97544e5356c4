#pragma once

#include <string>

#include "game/frame/Globals.h"

// The keys of the settings store that more than one part of the game uses.

namespace tiffin {

/// Whether the background music is on. Effects and voice lines always play.
inline constexpr const char* kMusicOnKey = "isSound";
inline constexpr const char* kAnyRewardKey = "V4VC_VideoAdd";

inline std::string videoRewardKey() {
    return "V4VC_PlayVideo" + std::to_string(requestVideoItemIndex);
}

}  // namespace tiffin
