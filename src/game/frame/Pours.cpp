/*
 * Plays each pour as sequences that run side by side on the container, the ingredient and
 * sometimes the contents. Nothing links them but their durations, so a changed delay in one must
 * be matched in the others and in the returned seconds. Calls within the container's sequence
 * switch the stream or grains, the looped sound and the burst, and then send it home. The
 * callbacks copy the Pour, but its sprites are references and must outlive the whole sequence.
 */
#include "game/frame/Pours.h"

#include "engine/Engine.h"
#include "game/frame/Bursts.h"
#include "game/frame/Layout.h"
#include "game/frame/Motions.h"

namespace tiffin {
namespace {

Side sideOf(const Pour& pour) {
    // Any other tag, including none, counts as standing on the right.
    return pour.container.tag() == kPoursFromLeftTag ? Side::left : Side::right;
}

/// Mirrors an angle or a sideways step for a container on the left.
float mirrored(Side side, float amount) {
    return side == Side::left ? -amount : amount;
}

Action approach(const Pour& pour, float seconds, float tilt) {
    // The tilt is negated here: 80 from the right turns the container to -80 degrees, and a
    // mirrored -80 from the left turns it to 80.
    return together(jumpTo(seconds, pour.point, 100), rotateTo(seconds, -tilt));
}

void showIngredient(const Pour& pour, Action appearance) {
    pour.target.run(sequence(std::move(appearance), call([pour] {
                                 // EffectMove stops all the target's actions, so it must wait
                                 // until the appearance has ended or it would cut it short.
                                 if (pour.wobble) EffectMove(pour.target);
                             })));
}

Action celebrate(const Pour& pour) {
    return call([pour] { Particle(pour.target, pour.target.centre()); });
}

Action standUp(const Pour& pour) {
    // Home is where the standing point belongs, so the anchor has to be back before the hop home.
    return call([pour] { pour.container.setAnchor(kStandingAnchor); });
}

Action goHomeAndLeave(const Pour& pour, Side side, float rest) {
    return sequence(jumpTo(0.5f, pour.home, 150), delay(rest),
                    call([pour, side] { CommonExitWithEffect(pour.container, side); }));
}

/// Cuts off the grains or drops that are still in the air.
void shutOff(ParticleSystem& particles) {
    particles.stop();
    particles.hide();
}

float pourJug(const Pour& pour, ParticleSystem& water, Side side, Action appearance) {
    // Asked for as the approach begins, a second before start puts it on the container.
    pour.container.askAheadFor("water3.png");
    const auto start = [pour, &water] {
        water.restart();
        pour.container.setPicture("water3.png");
        audio().loop("pour_milk.mp3");
    };
    const auto stop = [pour, &water] {
        shutOff(water);
        pour.container.setPicture("water1.png");
        audio().stopAllEffects();
    };
    pour.container.run(sequence(approach(pour, 1, mirrored(side, 80)), call(start), delay(2), call(stop),
                                celebrate(pour), rotateTo(0.1f, 0), standUp(pour),
                                goHomeAndLeave(pour, side, 0.1f)));
    // The wait equals the approach, so a 2 s appearance coincides with the 2 s of pouring.
    showIngredient(pour, sequence(delay(1), std::move(appearance)));
    // The jug is home at 1 + 2 + 0.1 + 0.5 = 3.6 s, rests 0.1 s and has slid away by 4.5 s, so it
    // is gone before the next step.
    return 5.2f;
}

// What differs between the bottles that share pourStream.
struct StreamBottle {
    float approachSeconds;
    Side side;
    /// Null keeps the picture that it has.
    const char* pouringPicture;
    const char* closedPicture;
};

float pourStream(const Pour& pour, Sprite& stream, const StreamBottle& bottle) {
    if (bottle.pouringPicture) pour.container.askAheadFor(bottle.pouringPicture);
    const auto start = [pour, &stream, bottle] {
        stream.show();
        if (bottle.pouringPicture) pour.container.setPicture(bottle.pouringPicture);
        audio().loop("pour_milk.mp3");
    };
    const auto stop = [pour, &stream, bottle] {
        stream.hide();
        audio().stopAllEffects();
        // Set upright at once, since this sequence has no turn back before the hop home.
        pour.container.setRotation(0);
        pour.container.setPicture(bottle.closedPicture);
    };
    pour.container.run(sequence(approach(pour, bottle.approachSeconds, mirrored(bottle.side, 80)),
                                call(start), delay(2), call(stop), celebrate(pour), standUp(pour),
                                goHomeAndLeave(pour, bottle.side, 0)));
    showIngredient(pour, sequence(delay(bottle.approachSeconds), scaleTo(2, 1)));
    // With a 1 s approach the bottle is home just then, at 1 + 2 + 0.5; with 0.5 s it has been
    // sliding away for half a second.
    return 3.5f;
}

}  // namespace

float BottleUsed(const Pour& pour, ParticleSystem& grains) {
    const Side side = sideOf(pour);
    const auto start = [&grains] {
        grains.restart();
        audio().loop("add_powder.mp3");
    };
    const auto stop = [&grains] {
        // Only new grains stop between shakes; those in the air go on falling until shutOff hides
        // them 0.2 s after the last shake.
        grains.stop();
        audio().stopAllEffects();
    };
    // One shake lasts 0.5 s, and grains fall in its first 0.2 s. The first move of the first round
    // goes nowhere, as the approach ended at that point; in the second round it brings the bottle
    // back from the sideways step.
    Action shake = sequence(call(start), moveTo(0.2f, pour.point), call(stop),
                            moveTo(0.3f, pour.point + scaled(mirrored(side, 20), 20)));
    pour.container.run(sequence(approach(pour, 1, mirrored(side, 130)), repeat(2, std::move(shake)),
                                delay(0.2f), call([&grains] { shutOff(grains); }), celebrate(pour),
                                standUp(pour), rotateTo(0.1f, 0), goHomeAndLeave(pour, side, 0.1f)));
    showIngredient(pour, sequence(delay(1.5f), fadeIn(1)));
    // The burst comes at 1 + 2 x 0.5 + 0.2 = 2.2 s and the slide away starts at 2.9 s, so the
    // bottle is still leaving when the next step may begin.
    return 3.3f;
}

float WaterUsed(const Pour& pour, ParticleSystem& water) {
    return pourJug(pour, water, sideOf(pour), scaleTo(2, 1));
}

float WaterUsed1(const Pour& pour, ParticleSystem& water) {
    // The container's tag is not looked at, so one tagged for the left still tips and leaves as if
    // on the right.
    return pourJug(pour, water, Side::right, fadeIn(2));
}

float FlourUsed(const Pour& pour, ParticleSystem& dust) {
    const Side side = sideOf(pour);
    const auto start = [&dust] {
        audio().loop("add_powder.mp3");
        dust.restart();
    };
    const auto stop = [&dust] {
        shutOff(dust);
        audio().stopAllEffects();
    };
    pour.container.run(sequence(approach(pour, 1, mirrored(side, 75)), delay(0.5f), call(start),
                                moveTo(2.5f, pour.point + Vec2{0, 100}), call(stop), celebrate(pour),
                                standUp(pour), rotateTo(0.1f, 0), goHomeAndLeave(pour, side, 0.1f)));
    // Growth starts with the dust at 1.5 s and ends at 4 s, together with the lift and just as the
    // burst comes.
    showIngredient(pour, sequence(delay(1.5f), scaleTo(2.5f, 1)));
    return 4.7f;
}

float OilUsed(const Pour& pour, Sprite& stream) {
    return pourStream(pour, stream, {1, sideOf(pour), "oil_3.png", "oil_1.png"});
}

float CreamUsed(const Pour& pour, Sprite& stream) {
    return pourStream(pour, stream, {0.5f, Side::right, nullptr, "cream_1.png"});
}

float MilkUsed(const Pour& pour, Sprite& stream) {
    return pourStream(pour, stream, {0.5f, Side::right, nullptr, "milk_1.png"});
}

float EffectUsedMove(const Pour& pour, Sprite& contents) {
    // A low anchor keeps the squash on landing near the foot of the bowl. The squash ends at
    // minscale, so the bowl should have that scale to begin with.
    pour.container.setAnchor({0.5f, 0.2f});
    pour.container.run(sequence(jumpTo(0.5f, pour.point - scaled(0, 60), 100),
                                scaleTo(0.2f, minscale, 0.85f * minscale), scaleTo(0.2f, minscale),
                                delay(2.4f), celebrate(pour), standUp(pour),
                                goHomeAndLeave(pour, sideOf(pour), 0)));
    // The contents slide from 1.4 s to 2.4 s and vanish at the moment the target starts to pop up.
    contents.run(sequence(delay(1.4f), moveBy(1, {0, -150}), fadeOut(0)));
    showIngredient(pour, sequence(delay(2.4f), call([] { audio().play("whoo_came.mp3"); }),
                                  scaleTo(0.5f, 1.1f), scaleTo(0.2f, 0.95f), scaleTo(0.2f, 1)));
    // The bowl lands and squashes by 0.9 s, waits until 3.3 s, when the target has settled and the
    // burst comes, and is home at 3.8 s.
    return 3.9f;
}

}  // namespace tiffin
