#pragma once

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/services/Host.h"
#include "engine/services/System.h"
#include "platform/common/MusicThatWaits.h"
#include "platform/common/SdlImageCodec.h"
#include "platform/desktop/GlGraphics.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/desktop/Window.h"

namespace tiffin {

/// Where the page puts the assets that it has fetched, and the folder that it keeps in the browser's storage.
inline constexpr const char* kWebAssetsFolder = "/assets";
inline constexpr const char* kWebWritableFolder = "/data";

/// The canvas, the sound and the engine, for a game in a page.
class BrowserPlay {
public:
    /// Throws `std::runtime_error`, with a line for the player, if the game cannot start.
    BrowserPlay(Application& game, System& system, Host& host);

    /// Until the game ends. Call it with nothing on the stack that has to be cleaned up, and from no `try`
    /// block: its waits for the browser unwind the stack down to `main` and wind it up again.
    void run();

private:
    Window window_;
    GlGraphics graphics_;
    SdlImageCodec images_;
    MixerAudio audio_;
    /// The music's file comes in a pack after the start screen's.
    MusicThatWaits music_{audio_};
    Engine engine_;
};

}  // namespace tiffin
