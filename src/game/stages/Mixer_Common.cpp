/*
 * Runs the grinding as a list of steps: one for each filling of the recipe, then one to switch the
 * mixer on and one to switch it off. The constructor places every picture and builds that list;
 * afterwards the callbacks in the steps drive the screen. Fillings fade in as layers of the jar
 * while the mixer waits out at the side. It is put together only after the last filling, and then
 * a window is cut for the spinning layer. Tipping and grinding report their end through
 * ToolEntry(), and switching off ends the screen.
 */
#include "game/stages/Mixer_Common.h"

namespace tiffin {
namespace {

constexpr Vec2 kItemSpot{773, 162};
// One above the jar's front at 15, so a container passes before the glass. The bowl drops to 14
// while it is tipped, and tip() brings it back.
constexpr int kItemZ = 16;
constexpr Vec2 kOverTheJar{610, 500};
// The jar, its cap and the mask for the window all use this spot; if they differed, the hole would
// miss the jar.
constexpr Vec2 kJarOnTheBase{541, 498};

/// The spin layer slides between these, in the jar's space; its picture repeats over that distance.
constexpr float kSpinFrom = -61;
constexpr float kSpinTo = 359;

ScreenSetUp setUpFor(const GrindingRecipe& recipe) {
    return {.step = recipe.step, .interstitial = recipe.interstitial, .backdrop = Backdrop::counter};
}

}  // namespace

// LevelNumber must already be a dish with a recipe. The base class is built before `recipe` is
// bound, which is why the recipe is looked up twice.
Mixer_Common::Mixer_Common()
    : ToolStepScreen(setUpFor(grindingRecipe(LevelNumber)), 505), recipe(grindingRecipe(LevelNumber)) {
    arrivalSeconds = 3;
    aim = {471, 451};
    pulsesOfferedTool = false;
    addSprites();
}

void Mixer_Common::addSprites() {
    jarWindowMask = &addPicture(*this, "black_image.png", centred(kJarOnTheBase), -50);
    jarWindowMask->setBlend(kBlendErase);
    // Depth 10 leaves the front of the jar, the cap and the button, all at 15, in front of the
    // snapshot. It stays hidden until cutJarWindow() fills it.
    jarSurface = &add<RenderTexture>(10);
    jarSurface->hide();

    // Starts at the mirror image of its final x, 516. The wire is its child and travels with it.
    mixerBase = &addPicture(*this, "mixer_base.png", centred(-516, 303));
    mixerBase->add<Sprite>(-1, "mixer_wire.png", Vec2{-344, 105});
    mixerButton = &addPicture(*this, "mixer_button_off.png", centred(-514, 277), 15);
    jarBack = &addPicture(*this, "mixer_back.png", centred(496, 283));
    jarFront = &addPicture(*this, "mixer_front.png", centred(496, 283), 15);
    jarCap = &addPicture(*this, "mixer_cap.png", centred(541, 1500), 15);
    buttonHand = &addTapHand(*this, centred(530, 260), 20, minscale);
    addDropTarget({462, 420});

    const Vessel jar{jarBack};
    std::vector<ToolStep> steps;
    for (const auto& filling : recipe.fillings)
        steps.push_back(fillingStep(filling, jar.fadingLayer(filling.jarLayer)));
    pasteLayer = jar.fadingLayer(recipe.paste);
    spinLayer = jar.fadingLayer(recipe.spinning, Vec2{kSpinFrom, jar.middle.y});

    // The wait matches assemble(): one second for the base and the jar, then half a second for the
    // cap. Change them together, or the button is offered too early.
    steps.push_back({.wait = 1.5f,
                     .onStart = [this] { assemble(); },
                     .play = [this] { offerButton([this] { switchOn(); }); }});
    steps.push_back({.wait = 0.3f, .play = [this] { offerButton([this] { switchOff(); }); }});
    cook(std::move(steps));
}

// The bowl and the pack are tipped by tip() when dropped; salt and water bring their own pour with
// the item from the pantry.
ToolStep Mixer_Common::fillingStep(const GrindingRecipe::Filling& filling, Sprite* jarLayer) {
    ToolStep step{.voice = filling.voice,
                  .into = jarLayer,
                  .hint = {838, 422},
                  .arrives = Arrival::alone,
                  .pourAt = kOverTheJar};
    const auto tipByHand = [&](const Tipping& tipping) {
        step.item = tipping.item;
        // `tipping` is copied, since the drop happens long after this function has returned.
        step.onDrop = [this, tipping] { tip(tipping); };
    };

    using enum GrindingRecipe::Container;
    switch (filling.container) {
        case bowl: tipByHand(bowlTipping(jarLayer)); break;
        case semolinaPack: tipByHand(semolinaTipping(jarLayer)); break;
        case saltBottle:
            step.item = pantry.shaker(kItemSpot, kSalt);
            step.item.heldZ = step.item.releasedZ = std::nullopt;
            step.hint = {818, 422};
            break;
        case waterJug:
            step.item = pantry.jug(kItemSpot, WaterUsed1);
            step.hint = {816, 487};
            step.onPourStart = [jug = step.item.sprite] {
                jug->setZ(5);
            };  // so that the water falls inside the glass
            break;
    }
    return step;
}

Mixer_Common::Tipping Mixer_Common::bowlTipping(Sprite* jarLayer) {
    const Item bowl = pantry.thing("bowl_front1.png", kItemSpot, kItemZ);
    Sprite* bowlContent = &addCentred(*bowl.sprite, recipe.bowlContent);
    addCentred(*bowl.sprite, "bowl_front2.png");
    Tipping tipping{.item = bowl, .point = {576, 512}, .jarLayer = jarLayer};

    // Without pieces the content slides out whole. Its moves take 0.7 of the 1.5 seconds and
    // follow the bowl's own axes, which have turned by 70 degrees by then.
    if (recipe.tumblingPieces.empty()) {
        tipping.seconds = 1.5f;
        tipping.start = [=] {
            bowl.sprite->setZ(14);
            audio().play("whoo_came.mp3");
            bowlContent->run(sequence(moveBy(0.2f, {0, 60}), moveBy(0.2f, {-130, 0}), fadeOut(0.3f)));
        };
        return tipping;
    }

    // One emitter for each picture, so kadai paneer gets three and vada pav four. tip() restarts
    // them when the bowl has tilted.
    for (const char* piece : recipe.tumblingPieces) {
        const Spout lip{.at = {61, 164}, .angle = 70, .grain = piece};
        tipping.particles.push_back(&pantry.addParticles(*bowl.sprite, "butterParticle.plist", lip, 10));
    }
    tipping.seconds = 2.5f;
    tipping.start = [=] {
        bowl.sprite->setZ(14);
        // This loop has no end of its own; the `stop` step in tip() silences it.
        audio().loop("add_powder.mp3");
        bowlContent->run(fadeOut(2.5f));
    };
    return tipping;
}

Mixer_Common::Tipping Mixer_Common::semolinaTipping(Sprite* jarLayer) {
    const Item pack = pantry.thing("samolina_1.png", kItemSpot, kItemZ);
    const Spout opening{.at = {32, 192}, .angle = 65, .scale = 0.85f};
    return {.item = pack,
            .point = kOverTheJar,
            .jarLayer = jarLayer,
            .seconds = 2.5f,
            .start = [] { audio().loop("add_powder.mp3"); },
            .particles = {&pantry.addParticles(*pack.sprite, "pourFlour.plist", opening, 10)}};
}

// Tilts the container, lets it pour, sets it back and sends it off. With 2.5 seconds of pouring,
// ToolEntry() follows after 0.3 + 2.5 + 0.2 + 0.5 + 0.5 + 0.5 = 4.5 seconds; with 1.5 it is 3.5.
// The jar's layer is full at 2.8, before the next step in both cases.
void Mixer_Common::tip(const Tipping& tipping) {
    Sprite* container = tipping.item.sprite;
    const auto start = [=] {
        tipping.start();
        for (ParticleSystem* particles : tipping.particles) particles->restart();
    };
    const auto stop = [=] {
        container->setZ(kItemZ);
        container->setAnchor(kStandingAnchor);
        for (ParticleSystem* particles : tipping.particles) {
            particles->stop();
            // Stopping ends the supply; hiding also removes the grains still in the air.
            particles->hide();
        }
        audio().stopAllEffects();
    };
    const auto celebrate = [this] { Particle(*jarFront, jarFront->centre()); };
    const auto leave = [=] { CommonExitWithEffect(*container, Side::right); };

    container->setPosition(centred(tipping.point));
    container->run(sequence(rotateTo(0.3f, -70), call(start), delay(tipping.seconds), call(stop),
                            rotateTo(0.2f, 0), moveTo(0.5f, tipping.item.home), call(celebrate), delay(0.5f),
                            call(leave), delay(0.5f), call([this] { ToolEntry(); })));
    tipping.jarLayer->run(sequence(delay(0.3f), fadeIn(2.5f)));
}

void Mixer_Common::assemble() {
    mixerBase->run(moveTo(1, centred(516, 303)));
    mixerButton->run(moveTo(1, centred(514, 277)));
    // Both halves make the same jump, so they stay fitted together.
    for (Sprite* half : {jarBack, jarFront}) half->run(jumpTo(1, centred(kJarOnTheBase), 100));
    jarCap->run(sequence(delay(1), moveTo(0.5f, centred(kJarOnTheBase))));
    // The cap lands at this very moment. A snapshot taken sooner would freeze the base or the jar
    // halfway.
    after(1.5f, [this] { cutJarWindow(); });
}

/// The spin layer is far wider than the jar. It is hidden behind a snapshot of the kitchen with a hole in
/// the shape of the jar's window; nothing in the snapshot moves again, so it stays true.
void Mixer_Common::cutJarWindow() {
    jarSurface->show();
    // Drawn from back to front; then the mask, touching alpha alone, erases the window from the
    // finished picture.
    jarSurface->capture({backgrounds.rear, backgrounds.front, mixerBase, jarBack});
    jarSurface->capture({jarWindowMask}, ColourMask::alphaOnly);
}

void Mixer_Common::offerButton(std::function<void()> onTap) {
    buttonHand->show();
    offer(*mixerButton, [this, onTap](Vec2) {
        buttonHand->hide();
        onTap();
    });
}

void Mixer_Common::switchOn() {
    mixerButton->setPicture("mixer_button_on.png");
    TapSound();
    audio().loop("mixer.mp3");

    const float height = jarBack->centre().y;
    spinLayer->setOpacity(255);
    // The layer slides 420 units in two seconds and jumps back. As the picture repeats over that
    // distance, the jump does not show.
    spinLayer->run(forever(moveTo(2, {kSpinTo, height}), placeAt({kSpinFrom, height})));

    const auto ground = [this] {
        spinLayer->stopAllActions();
        spinLayer->hide();
        Particle(*jarFront, jarFront->centre());
    };
    // The paste is fully there after 5.5 seconds. Only then does the spinning layer go, and the
    // next step follows half a second later, with the motor still sounding until switchOff().
    pasteLayer->run(
        sequence(delay(0.5f), fadeIn(5), call(ground), delay(0.5f), call([this] { ToolEntry(); })));
}

void Mixer_Common::switchOff() {
    // Silence comes first, or it would cut off the tap sound too.
    audio().stopAllEffects();
    mixerButton->setPicture("mixer_button_off.png");
    TapSound();
    after(0.5f, [this] {
        finish();
        TouchStatus(false);
    });
}

}  // namespace tiffin
