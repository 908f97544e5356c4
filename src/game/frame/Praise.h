#pragma once

#include <array>

namespace tiffin {

/// The lines of praise, one of which `Apprication` says at random.
extern const std::array<const char*, 15> kPraiseLines;

}  // namespace tiffin
