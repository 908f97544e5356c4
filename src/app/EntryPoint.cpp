/*
 * Keeps one handler for the process; a repeated call builds the new one before destroying the old.
 */
#include "app/EntryPoint.h"

#include "game/frame/Lifecycle.h"
#include "game/menus/MainScreen.h"

namespace tiffin {

Application& tiffinTimeMain(System& system) {
    static std::unique_ptr<Lifecycle> handler;
    system.log("main", __func__);
    handler = std::make_unique<Lifecycle>(MainScreen::createScene);
    return *handler;
}

}  // namespace tiffin
