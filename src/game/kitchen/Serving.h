#pragma once

#include "game/frame/Globals.h"

namespace tiffin {

/// What a finished dish is served on, at the tap-to-eat screen.
struct Serving {
    const char* plate;
    const char* food;
    float height;
};

inline constexpr Serving kServings[kDishCount] = {
    {"chhole_bhature1.png", "chhole_bhature2.png", 350},
    {"kadai_paneer1.png", "kadai_paneer2.png", 300},
    {"idli_sambar1.png", "idli_sambar2.png", 330},
    {"medu_vada1.png", "medu_vada2.png", 310},
    {"pav_bhaji1.png", "pav_bhaji2.png", 330},
    {"vada_pav1.png", "vada_pav2.png", 330},
    {"rasgulla1.png", "rasgulla2.png", 330},
};

inline const Serving& servingOf(Dish dish) {
    return kServings[static_cast<int>(dish) - 1];
}

}  // namespace tiffin
