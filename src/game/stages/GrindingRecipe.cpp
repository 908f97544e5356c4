/*
 * Looks up what the mixer screen needs for a dish: the pictures, the voices and the order in which
 * the jar is filled. The recipes are plain data; the screen turns each filling into a step of its
 * own, in the order listed.
 */
#include "game/stages/GrindingRecipe.h"

#include <map>

namespace tiffin {

const GrindingRecipe& grindingRecipe(Dish dish) {
    using enum GrindingRecipe::Container;
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference, as Mixer_Common does. Where `tumblingPieces` is not named it stays empty, which
    // selects the single lump.
    static const std::map<Dish, GrindingRecipe> kRecipes{
        {Dish::kadaiPaneer,
         {.step = 3,
          .interstitial = true,
          .bowlContent = "kp3_bowl_fry.png",
          .tumblingPieces = {"p_fry_ginger.png", "p_fry_onion.png", "p_try_tomato.png"},
          .fillings = {{bowl, "add fried vegetables.mp3", "kp3_mixer_fry.png"}},
          .paste = "kp3_mixer_fry2.png",
          .spinning = "kp3_mixer_fry1.png"}},
        {Dish::idliSambar,
         {.step = 1,
          .interstitial = false,
          .bowlContent = "is1_bowl_soak_dal.png",
          .fillings = {{bowl, "add soaked black eye beans.mp3", "is1_jug_soak_dal.png"},
                       {semolinaPack, "add samolina.mp3", "is1_jug_samolina.png"},
                       {saltBottle, "add salt.mp3", "is1_jug_salt.png"}},
          .paste = "is1_jug_better.png",
          .spinning = "is1_jug_ani.png"}},
        {Dish::meduVada,
         {.step = 1,
          .interstitial = false,
          .bowlContent = "is1_bowl_soak_dal.png",
          .fillings = {{bowl, "add soaked black eye beans.mp3", "mv1_jug_soak_dal.png"},
                       {waterJug, "add water.mp3", "mv1_jug_water.png"}},
          .paste = "mv1_jug_gravy.png",
          .spinning = "mv1_jug_ani.png"}},
        {Dish::vadaPav,
         {.step = 2,
          .interstitial = true,
          .bowlContent = "vp2_roasted_seasoning.png",
          .tumblingPieces = {"p_roasted_chilli.png", "p_roasted_coconut.png", "p_roasted_garlic.png",
                             "p_roasted_peanut.png"},
          .fillings = {{bowl, "add roasted spices.mp3", "vp2_mixer_rosted_seasoning.png"}},
          .paste = "vp2_mixer_roasted_masala.png",
          .spinning = "vp2_roasted_ani.png"}},
    };
    // A dish without a recipe makes at() throw std::out_of_range, so check the dish before coming
    // here.
    return kRecipes.at(dish);
}

}  // namespace tiffin
