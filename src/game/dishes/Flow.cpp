#include "game/menus/Flow.h"

namespace tiffin {

int cookingScreenCount(Dish) {
    return 0;
}

ScenePtr createDishScreen(Dish, int) {
    return nullptr;
}

}  // namespace tiffin
