/*
 * Turns a dish and a screen number into a new scene. Each dish has a list of functions that create
 * its screens, so counting them or looking one up builds no scene. Tap_To_Eat is added to the list
 * only when a screen is created, so it comes after the counted ones.
 */
#include "game/menus/Flow.h"

#include "game/dishes/chhole_bhature/ChholeBhatureScreen1.h"
#include "game/dishes/chhole_bhature/ChholeBhatureScreen2.h"
#include "game/dishes/chhole_bhature/ChholeBhatureScreen3.h"
#include "game/dishes/chhole_bhature/ChholeBhatureScreen4.h"
#include "game/dishes/chhole_bhature/ChholeBhatureScreen5.h"
#include "game/dishes/chhole_bhature/ChholeBhatureScreen6.h"
#include "game/dishes/idli_sambar/IdliSamBarScreen2.h"
#include "game/dishes/idli_sambar/IdliSamBarScreen3.h"
#include "game/dishes/idli_sambar/IdliSamBarScreen4.h"
#include "game/dishes/idli_sambar/IdliSamBarScreen5.h"
#include "game/dishes/kadai_paneer/Kadai_Paneer_L1.h"
#include "game/dishes/kadai_paneer/Kadai_Paneer_L2.h"
#include "game/dishes/kadai_paneer/Kadai_Paneer_L4.h"
#include "game/dishes/kadai_paneer/Kadai_Paneer_L5.h"
#include "game/dishes/medu_vada/MeduvadaScreen2.h"
#include "game/dishes/medu_vada/MeduvadaScreen3.h"
#include "game/dishes/medu_vada/MeduvadaScreen4.h"
#include "game/dishes/pav_bhaji/PavBhajiScreen1.h"
#include "game/dishes/pav_bhaji/PavBhajiScreen2.h"
#include "game/dishes/pav_bhaji/PavBhajiScreen3.h"
#include "game/dishes/pav_bhaji/PavBhajiScreen4.h"
#include "game/dishes/pav_bhaji/PavBhajiScreen5.h"
#include "game/dishes/pav_bhaji/PavBhajiScreen6.h"
#include "game/dishes/rasgulla/RasgullaScreen1.h"
#include "game/dishes/rasgulla/RasgullaScreen2.h"
#include "game/dishes/rasgulla/RasgullaScreen3.h"
#include "game/dishes/rasgulla/RasgullaScreen4.h"
#include "game/dishes/vada_pav/VadaPav_L1.h"
#include "game/dishes/vada_pav/VadaPav_L3.h"
#include "game/dishes/vada_pav/VadaPav_L4.h"
#include "game/dishes/vada_pav/VadaPav_L5.h"
#include "game/dishes/vada_pav/VadaPav_L6.h"
#include "game/dishes/vada_pav/VadaPav_L7.h"
#include "game/dishes/vada_pav/VadaPav_L8.h"
#include "game/kitchen/Scenery.h"
#include "game/stages/Mixer_Common.h"
#include "game/stages/Tap_To_Eat.h"

namespace tiffin {
namespace {

using Chain = std::vector<ScenePtr (*)()>;

// Each type named needs a static `createScene` that takes nothing and returns a ScenePtr. The list
// keeps the order in which the types are written.
template <typename... Screens>
Chain chain() {
    return {Screens::createScene...};
}

// A screen's place in its list is its number, so inserting one renumbers all that follow.
// Mixer_Common serves four dishes, and its `createScene` is not told which.
Chain cookingScreens(Dish dish) {
    switch (dish) {
        case Dish::chholeBhature:
            return chain<ChholeBhatureScreen1, ChholeBhatureScreen2, ChholeBhatureScreen3,
                         ChholeBhatureScreen4, ChholeBhatureScreen5, ChholeBhatureScreen6>();
        case Dish::kadaiPaneer:
            // Mixer_Common takes place 3, so Kadai_Paneer_L4 is still number 4.
            return chain<Kadai_Paneer_L1, Kadai_Paneer_L2, Mixer_Common, Kadai_Paneer_L4, Kadai_Paneer_L5>();
        case Dish::idliSambar:
            return chain<Mixer_Common, IdliSamBarScreen2, IdliSamBarScreen3, IdliSamBarScreen4,
                         IdliSamBarScreen5>();
        case Dish::meduVada: return chain<Mixer_Common, MeduvadaScreen2, MeduvadaScreen3, MeduvadaScreen4>();
        case Dish::pavBhaji:
            return chain<PavBhajiScreen1, PavBhajiScreen2, PavBhajiScreen3, PavBhajiScreen4, PavBhajiScreen5,
                         PavBhajiScreen6>();
        case Dish::vadaPav:
            // Mixer_Common is number 2 here, which keeps VadaPav_L3 to VadaPav_L8 at the numbers
            // in their names.
            return chain<VadaPav_L1, Mixer_Common, VadaPav_L3, VadaPav_L4, VadaPav_L5, VadaPav_L6, VadaPav_L7,
                         VadaPav_L8>();
        case Dish::rasgulla:
            return chain<RasgullaScreen1, RasgullaScreen2, RasgullaScreen3, RasgullaScreen4>();
    }
    // A value without a case gets an empty list: it counts 0 screens and creates none.
    return {};
}

}  // namespace

// Leaves out Tap_To_Eat: rasgulla gives 4, though its screen 5 can be created.
int cookingScreenCount(Dish dish) {
    return static_cast<int>(cookingScreens(dish).size());
}

ScenePtr createDishScreen(Dish dish, int number) {
    Chain screens = cookingScreens(dish);
    // Must come before the push, or a dish without a list would get Tap_To_Eat as its screen 1.
    if (screens.empty()) return nullptr;
    screens.push_back(Tap_To_Eat::createScene);
    // Numbers start at 1 and the list at 0. For rasgulla, 1 to 4 are cooking screens, 5 is
    // Tap_To_Eat, and 0 or 6 gives null.
    return number >= 1 && number <= std::ssize(screens) ? screens[number - 1]() : nullptr;
}

// Nothing here keeps the textures; the caller holds the list.
std::vector<TexturePtr> askAheadForTheKitchen() {
    return askAheadForBackgrounds();
}

}  // namespace tiffin
