/*
 * Builds the window, the services that need it and the engine, then blocks in the main loop until
 * the game ends. Destruction runs in reverse, also after a throw, so the engine goes before its
 * services and the window with its OpenGL context goes last.
 */
#include "platform/desktop/Play.h"

#include <random>

#include "engine/Engine.h"
#include "platform/common/SdlImageCodec.h"
#include "platform/desktop/GlGraphics.h"
#include "platform/desktop/MainLoop.h"
#include "platform/desktop/MixerAudio.h"

namespace tiffin {

void playInWindow(Application& game, System& system, Host& host, PlayOptions options) {
    // Must precede the window, whose constructor requests its OpenGL context with these
    // attributes.
    options.window.attributes = game.viewAttributes();
    Window window(options.window);
    GlGraphics graphics(window);
    SdlImageCodec images;
    MixerAudio audio(system);
    if (const auto icon = images.decode(options.assetsFolder / "icon/tiffin-time.png")) window.setIcon(*icon);

    Engine engine({graphics, images, audio, system, host}, {window.visibleSize(), options.assetsFolder,
                                                            options.writableFolder, std::random_device()()});
    if (!engine.launch(game)) throw std::runtime_error("the game could not start");
    MainLoop(engine, window).run();
}

}  // namespace tiffin
