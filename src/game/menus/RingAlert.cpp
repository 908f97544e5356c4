/*
 * Shows the photo screen's pop-up, either a poster from the writable folder or the choice of going
 * home. Both are layers added to the screen, and closing ends in `onwebCloseDelay`, which leaves
 * the signal the screen waits for. The poster passes through a wait for decoding first, and a
 * poster that cannot be shown takes the same way out.
 */
#include "game/menus/RingAlert.h"

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "game/frame/Layout.h"
#include "game/frame/Sounds.h"
#include "game/menus/Furniture.h"

namespace tiffin {
namespace {

constexpr int kDimness = 145;

int posterNumber() {
    return settings().getInt("lastPosterWas");
}

// With 3 as the last poster, the flag ending in 3 must be set, and webPoster3.png is loaded. A
// number below 1 gives null.
TexturePtr loadPoster() {
    if (!isPosterCached() || posterNumber() < 1) return nullptr;
    const std::string name = "webPoster" + std::to_string(posterNumber()) + ".png";
    return engine().textures().loadFile(engine().writableFolder() / name);
}

}  // namespace

bool isPosterCached() {
    return settings().getBool("isWebPosterLoadedInCache" + std::to_string(posterNumber()));
}

RingAlert::RingAlert(PhotoAlert content) {
    AlertIndex = content;
    // Runs before the pop-up loads its own pictures, so unused ones make room first.
    engine().textures().releaseUnused();
}

void RingAlert::openPoster(Node& screen) {
    auto& alert = screen.add<RingAlert>(102, PhotoAlert::poster);
    alert.setTag(102);
    TexturePtr picture = loadPoster();
    picture ? alert.showPosterWhenReady(std::move(picture)) : alert.onwebCloseDelay();
}

void RingAlert::openOverlay(Node& screen, std::function<void()> onHome) {
    auto& alert = screen.add<RingAlert>(55, PhotoAlert::backKey);
    addDimmer(alert, kDimness);
    Sprite& panel = addPicture(alert, "Alert_Exit.png", scaled(512, 384));
    panel.add<Button>(0, "BT_Home.png", Vec2{panel.centre().x, 88}, [onHome = std::move(onHome)] {
        TapSound();
        onHome();
    });
    panel.add<Button>(0, "BT_close.png", kPanelCorner, [&alert] {
        TapSound();
        alert.onwebCloseDelay();
    });
}

void RingAlert::onBackKey() {
    // The poster ignores the back key and closes by its button.
    if (AlertIndex == PhotoAlert::backKey) onwebCloseDelay();
}

// The poster comes from outside, so no frame waits for it to be decoded.
void RingAlert::showPosterWhenReady(TexturePtr picture) {
    scheduleEveryFrame([this, picture = std::move(picture)] {
        if (!picture->isReady()) return;
        // Stops the polling before acting, so that the poster is not added again on the next
        // frame. A texture that is ready but has no id could not be decoded.
        unscheduleAll();
        picture->id() == TextureId::none ? onwebCloseDelay() : showPoster(picture);
    });
}

void RingAlert::showPoster(TexturePtr picture) {
    const bool isWide = deviceOrientation == Orientation::landscape;
    Sprite& poster =
        addPicture(*this, isWide ? "web_poster1.png" : "web_posterPortrait.png", scaled(512, -1500));
    poster.setTexture(std::move(picture));
    // Rises from far below, overshoots the centre by 30, dips 30 under it and settles at 384.
    poster.run(sequence(moveTo(0.4f, scaled(512, 414)), moveTo(0.2f, scaled(512, 354)),
                        moveTo(0.2f, scaled(512, 384))));

    const Vec2 corner = isWide ? Vec2{885, 655} : Vec2{655, 885};
    auto& closeButton =
        poster.add<Button>(0, "web_close.png", corner, [this, &poster] { onwebClose(poster); });
    closeButton.setPressedZoom(0.01f);

    addDimmer(*this, 0).run(fadeTo(1, kDimness));
}

void RingAlert::onwebClose(Sprite& poster) {
    TapSound();
    poster.run(sequence(scaleTo(0.3f, minscale), scaleTo(0.3f, 0), call([this] { onwebCloseDelay(); })));
}

void RingAlert::onwebCloseDelay() {
    // The signal is left before the removal, which may end this object's life.
    RingIndex = kAlertClosed;
    AlertIndex = PhotoAlert::none;
    removeFromParent();
}

}  // namespace tiffin
