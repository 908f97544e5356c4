/*
 * Names the three pictures that turn the common bottle into the shaker of one spice.
 * Pantry::shaker lays the label and the filling on either side of the bottle and gives the grain
 * to the particles as their texture. The entries are compile-time constants that point to string
 * literals, so the pointers stay valid for the whole run and nobody has to own or free them.
 */
#pragma once

namespace tiffin {

/// What tells one shaker from another.
struct Spice {
    const char* label;    ///< in front of the glass
    const char* filling;  ///< behind it
    // Pantry accepts null here and then leaves the particles with the picture of their own file.
    const char* grain;    ///< what falls out
};

// The values go by position: label, filling, grain. All three have the same type, so two that are
// swapped still compile and only show up as a wrong picture on the screen.
inline constexpr Spice kChilliPowder{"chilli_powder_1.png", "chilli_powder_2.png", "chilli_powder_3.png"};
inline constexpr Spice kCinnamonPowder{"cinnamon_powder_1.png", "cinnamon_powder_2.png",
                                       "cinnamon_powder_3.png"};
inline constexpr Spice kClovePowder{"clove_powder_1.png", "clove_powder_2.png", "clove_powder_3.png"};
inline constexpr Spice kCorianderPowder{"coriander_powder_1.png", "coriander_powder_2.png",
                                        "coriander_powder_3.png"};
inline constexpr Spice kCorianderSeed{"coriander_seed_1.png", "coriander_seed_2.png", "coriander_seed_3.png"};
inline constexpr Spice kCuminPowder{"cumin_powder_1.png", "cumin_powder_2.png", "cumin_powder_3.png"};
inline constexpr Spice kCuminSeed{"cumin_seed_1.png", "cumin_seed_2.png", "cumin_seed_3.png"};
inline constexpr Spice kDryMangoPowder{"dry_mango_powder_1.png", "dry_mango_powder_2.png",
                                       "dry_mango_powder_3.png"};
inline constexpr Spice kFenugreekLeaves{"fenugreek_leaf_1.png", "fenugreek_leaf_2.png",
                                        "fenugreek_leaf_3.png"};
inline constexpr Spice kHotSpices{"hot_spices_1.png", "hot_spices_2.png", "hot_spices_3.png"};
inline constexpr Spice kMustardSeed{"mustard_seed_1.png", "mustard_seed_2.png", "mustard_seed_3.png"};
inline constexpr Spice kPavBhajiMasala{"pavbhaji_msala_1.png", "pavbhaji_msala_2.png",
                                       "pavbhaji_msala_2.png"};
inline constexpr Spice kPepper{"pepper_1.png", "pepper_2.png", "pepper_3.png"};
inline constexpr Spice kSalt{"salt_1.png", "salt_2.png", "salt_3.png"};
inline constexpr Spice kSambarMasala{"sambar_masala_1.png", "sambar_masala_2.png", "sambar_masala_3.png"};
inline constexpr Spice kSesameSeed{"sesame_seed_1.png", "sesame_seed_2.png", "sesame_seed_3.png"};
inline constexpr Spice kTurmericPowder{"turmeric_powder_1.png", "turmeric_powder_2.png",
                                       "turmeric_powder_3.png"};

}  // namespace tiffin
