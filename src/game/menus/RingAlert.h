#pragma once

#include "engine/input/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/frame/Globals.h"

namespace tiffin {

/// Whether the settings say that a poster lies in the writable folder. The host puts it there, if anyone.
bool isPosterCached();

/// The photo screen's pop-up. The screen keeps its input off until it finds `kAlertClosed` in `RingIndex`.
class RingAlert final : public Layer {
public:
    /// The cached poster, once it is decoded. One that cannot be shown closes the alert at once.
    static void openPoster(Node& screen);
    /// The back key's choice between going home and staying.
    static void openOverlay(Node& screen, std::function<void()> onHome);

    explicit RingAlert(PhotoAlert content);

    void onBackKey() override;

private:
    void showPosterWhenReady(TexturePtr picture);
    void showPoster(TexturePtr picture);
    void onwebClose(Sprite& poster);
    void onwebCloseDelay();
};

}  // namespace tiffin
