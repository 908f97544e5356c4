#include "engine/scene/Stage.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/graphics/PageCurl.h"

namespace tiffin {
namespace {

bool keepsTurningPages = true;

}  // namespace

void Stage::keepTurningPages(bool keep) {
    keepsTurningPages = keep;
}

void Stage::replaceScene(ScenePtr scene, Transition transition) {
    waiting_ = std::move(scene);
    waitingTransition_ = transition;
    waitingSince_ = engine().clock().now();
    input_.attachTo(nullptr);
}

void Stage::step(float seconds) {
    input_.deliverMove();
    engine().clock().advance(seconds);
    for (Scene* scene : {leaving_.get(), running_.get()}) {
        if (!scene) continue;
        audio().onBehalfOf(*scene, [&] {
            for (Node* node : scene->subtree()) node->step(seconds);
        });
    }

    // No callback is under way from here on, so nodes and scenes can go.
    input_.forgetRemovedNodes();
    discarded_.clear();
    if (waiting_) startWaitingScene();
    if (leaving_ && progress() >= 1) finishTransition();
    if (!leaving_) input_.attachTo(running_.get());
}

void Stage::startWaitingScene() {
    still_.reset();
    if (running_ && waitingTransition_.seconds > 0) keepStillOf(*running_);
    leaving_ = std::exchange(running_, std::move(waiting_));
    transition_ = waitingTransition_;
    transitionStart_ = engine().clock().now();
    if (onSceneStarted) onSceneStarted(*running_);
}

void Stage::finishTransition() {
    leaving_.reset();
    page_.reset();
    pageDrawing_ = {};
    still_.reset();
    engine().textures().releaseUnused();
}

float Stage::progress() const {
    const double elapsed = engine().clock().now() - transitionStart_ + 1e-4;
    return elapsed >= transition_.seconds ? 1 : static_cast<float>(elapsed / transition_.seconds);
}

// Done before the arriving scene's pictures have been decoded, so that the two scenes' pictures are never
// all held at once.
void Stage::keepStillOf(Scene& leaving) {
    still_ = std::make_unique<Texture>(engine().visiblePixels());
    {
        Painter still(engine().graphics(), still_->id(), engine().visibleSize());
        still.clear(kBlack);
        leaving.paint(still);
    }
    engine().textures().restThoseWantedBefore(waitingSince_);
}

// An arriving scene mostly stands still while its page turns, and the page need not be painted again where it
// already holds it. So the scene is first asked, without drawing, what it would paint over the box that the
// page was last painted over: if that is what it painted then, the page still holds it. Otherwise the page is
// cleared and painted as ever, and then what that took is noted for the next frame.
void Stage::paintPage(const Rect& lifted) {
    const Size size = engine().visibleSize();
    if (!page_) {
        page_ = std::make_unique<Texture>(engine().visiblePixels());
        pageHolds_ = {};
    }
    const auto askedOver = [&](const Rect& box) {
        Painter asked(engine().graphics(), page_->id(), size);
        asked.confineTo(box);
        running_->paint(asked);
        return asked.takeDrawing();
    };
    if (keepsTurningPages && common(pageHolds_, lifted) == lifted &&
        askedOver(pageHolds_).isSameAs(pageDrawing_))
        return;
    {
        Painter page(engine().graphics(), page_->id(), size);
        page.confineTo(lifted);
        page.clear(kBlack);
        running_->paint(page);
    }
    pageDrawing_ = askedOver(lifted);
    pageHolds_ = lifted;
}

void Stage::draw() {
    const Size size = engine().visibleSize();
    const bool turning = leaving_ && transition_.kind == Transition::Kind::pageTurn;
    const float lifted = turning ? 1 - progress() : 0;
    const PageShown shown = turning ? partOfPageShown(size, lifted) : PageShown{};
    if (turning) paintPage(shown.lifted);

    Painter screen(engine().graphics(), size, screenFrames_);
    screen.clear(kBlack);
    if (turning) {
        // Where the page lies flat it is painted straight onto the screen; the roll and the flap, and the
        // shadows they cast, reach anywhere.
        screen.confineTo(shown.flat);
        running_->paint(screen);
        screen.confineTo({0, 0, size.width, size.height});
        drawCurledPage(screen, *page_, still_->id(), size, lifted);
    } else if (leaving_) {
        if (progress() < 0.5f) {
            screen.cover(still_->id());
        } else {
            running_->paint(screen);
        }
        screen.wash({0, 0, 0, static_cast<std::uint8_t>(255 * (1 - std::abs(2 * progress() - 1)))});
    } else if (running_) {
        running_->paint(screen);
    }
}

}  // namespace tiffin
