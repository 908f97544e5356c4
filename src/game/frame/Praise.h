#pragma once

#include <array>

namespace tiffin {

/// The lines of praise, one of which `Apprication` says at random. Their words are in the studio's table of
/// praise, and a test holds the two lists equal.
inline constexpr std::array kPraiseLines{
    "awesome.mp3",   "fantastic.mp3", "how ameing.mp3", "have a so much fun.mp3", "impressive.mp3",
    "nice work.mp3", "perfect.mp3",   "thank you.mp3",  "wonderful.mp3",          "superb.mp3",
    "very good.mp3", "well done.mp3", "nice going.mp3", "mind blowing.mp3",       "marvelous.mp3",
};

}  // namespace tiffin
