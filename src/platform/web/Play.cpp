#include "platform/web/Play.h"

#include <random>

#include "engine/Engine.h"
#include "platform/common/SdlImageCodec.h"
#include "platform/desktop/GlGraphics.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/desktop/Window.h"
#include "platform/web/BrowserLoop.h"
#include "platform/web/Page.h"

namespace tiffin {

void playInBrowser(Application& game, System& system, Host& host) {
    // The picture keeps the shape that the page had when the game started; a later shape gets bars.
    Window window({.mode = WindowOptions::Mode::windowed,
                   .points = page::landscapeSize(),
                   .attributes = game.viewAttributes()});
    GlGraphics graphics(window);
    SdlImageCodec images;
    MixerAudio audio(system);

    Engine engine({graphics, images, audio, system, host},
                  {window.visibleSize(), kWebAssetsFolder, kWebWritableFolder, std::random_device()()});
    if (!engine.launch(game)) throw std::runtime_error("the game could not start");
    BrowserLoop(engine, window).run();
}

}  // namespace tiffin
