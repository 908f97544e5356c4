#include "platform/web/Play.h"

#include <SDL_hints.h>

#include <random>

#include "platform/web/BrowserLoop.h"
#include "platform/web/Page.h"

namespace tiffin {
namespace {

WindowOptions canvasFor(const Application& game) {
    // The loop gives the browser its turn once a frame; SDL must not do it too, from inside the drawing.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
    // The picture keeps the shape that the page had when the game started; a later shape gets bars.
    return {.mode = WindowOptions::Mode::windowed,
            .points = page::landscapeSize(),
            .attributes = game.viewAttributes()};
}

}  // namespace

BrowserPlay::BrowserPlay(Application& game, System& system, Host& host)
    : window_(canvasFor(game)),
      graphics_(window_),
      audio_(system),
      engine_({graphics_, images_, music_, system, host},
              {.visibleSize = window_.visibleSize(),
               .assetsFolder = kWebAssetsFolder,
               .writableFolder = kWebWritableFolder,
               .seed = page::seedAsked().value_or(std::random_device()()),
               .loadingThreads = 0,  // a page without threads: pictures are decoded between frames
               .workAlongside = false}) {
    if (!engine_.launch(game)) throw std::runtime_error("the game could not start");
}

void BrowserPlay::run() {
    BrowserLoop(engine_, window_, music_).run();
}

}  // namespace tiffin
