/*
 * Runs a stir as a step of a tool-step recipe: `stirStep` adds a `Stirring` node to the screen and
 * returns a `ToolStep` whose callbacks drive it. `arrive` brings the spatula in, `offer` lets the
 * child take it, and a finger move that leaves it over the drop target turns the mixture, while a
 * throttle decides which of those moves count as ticks. Ticks advance the mixture's stages and at
 * last end the stir, which calls `ToolEntry`. Letting go early leads through `glideHome` back to
 * `offer`, with the counts kept.
 */
#include "game/kitchen/TickCountedStir.h"

#include "game/kitchen/Throttle.h"

namespace tiffin {
namespace {

constexpr Vec2 kOffTheTable{1200, 300};
constexpr float kHopSeconds = 0.5f;

/// One stir under way. It is a node so that it lives as long as its screen.
class Stirring final : public Node {
public:
    // Members are initialised in the order they are declared, so `stir` is filled before the layer
    // and the spatula are found through it; `recipe` has been moved from by then.
    Stirring(ToolStepScreen& screen, TickCountedStir recipe)
        : screen(screen),
          stir(std::move(recipe)),
          mixLayer(*stir.mixture.layer),
          spatula(addPicture(screen, stir.restingPicture, scaled(kOffTheTable), 3)),
          home(screen.centred(stir.landing)),
          middle(mixLayer.position()) {}

    void arrive() {
        nextStage = stir.mixture.askForStageAfter(stirCount);
        spatula.askAheadFor(stir.stirringPicture);
        spatula.run(jumpTo(kHopSeconds, home, 200));
    }

    void offer() {
        screen.pointOut(spatula, stir.hint);
        screen.offer(spatula, [this](Vec2 finger) {
            TapSound();
            screen.hideHint();
            if (stir.jumpsToFinger) spatula.setPosition(finger);
            screen.hold([this](Vec2 point) { move(point); }, [this] { pause(); });
        });
    }

private:
    void move(Vec2 finger) {
        if (scaledBox(stir.followBox).contains(finger)) spatula.setPosition(finger);
        if (!screen.meetsDropTarget(spatula)) return;

        mixLayer.setOpacity(255);
        // The test is for equality because `contacts` only grows, even across a pause, so the
        // blend happens once.
        if (++contacts == stir.blendsAtContact) {
            stir.mixture.hideIngredients();
            if (stir.bubbles) stir.bubbles->stop();
        }
        if (stir.onContact) stir.onContact();
        mixLayer.setRotation(mixLayer.rotation() + kStirDegrees);
        spatula.setPicture(stir.stirringPicture);

        if (soundThrottle.allows()) audio().play("stir_1.mp3");
        if (squashThrottle.allows()) mixLayer.run(stirringSquash());
        if (tickThrottle.allows()) tick();
    }

    void tick() {
        if (stir.onTick) stir.onTick();
        // The count rises before it is used, so the first tick looks up 1. The following stage is
        // asked for only when the shown one has changed.
        if (stir.mixture.showStage(++stirCount)) nextStage = stir.mixture.askForStageAfter(stirCount);
        if (stir.mixture.isDoneAt(stirCount)) end();
    }

    void rest() {
        audio().stopAllEffects();
        spatula.setPicture(stir.restingPicture);
        EffectSpoonStop(mixLayer, false);
        if (stir.simmers) simmer(mixLayer, middle);
    }

    void pause() {
        rest();
        screen.glideHome(spatula, home);
    }

    // Goes through `rest` but not `pause`, so the step is not offered again. The next one starts
    // after 0.5 + 0.3 + 0.5 = 1.3 seconds, with the spatula off the table.
    void end() {
        nextStage.reset();
        rest();
        screen.letGo();
        Particle(mixLayer, mixLayer.centre());
        spatula.run(sequence(moveTo(0.5f, home), delay(0.3f), moveTo(0.5f, scaled(kOffTheTable)),
                             call([this] { screen.ToolEntry(); })));
    }

    ToolStepScreen& screen;
    const TickCountedStir stir;
    Sprite& mixLayer;
    Sprite& spatula;
    const Vec2 home;
    const Vec2 middle;
    int contacts = 0;
    int stirCount = 0;
    Throttle soundThrottle{0.5f};
    Throttle squashThrottle{0.6f};
    Throttle tickThrottle{0.5f};
    TexturePtr nextStage;
};

}  // namespace

ToolStep stirStep(ToolStepScreen& screen, TickCountedStir stir) {
    Stirring* stirring = &screen.add<Stirring>(0, screen, std::move(stir));
    return {.voice = "mix it well.mp3",
            .wait = kHopSeconds,
            .onStart = [stirring] { stirring->arrive(); },
            .play = [stirring] { stirring->offer(); }};
}

void simmer(Sprite& layer, Vec2 rest) {
    // The bob moves between fixed points, so the layer is first put back on `rest`; one bob takes
    // a second.
    layer.setPosition(rest);
    layer.run(forever(moveTo(0.5f, rest - Vec2{3, 2}), moveTo(0.5f, rest)));
}

void thinOut(Sprite& layer) {
    layer.setOpacity(layer.opacity() - 5);
}

}  // namespace tiffin
