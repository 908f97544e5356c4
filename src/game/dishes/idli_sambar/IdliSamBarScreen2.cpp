/*
 * Greases four moulds, fills them with batter and cooks them under a lid. cook() gets three steps;
 * the first two have a play callback that hands control to offerBrush() or offerSpoon(), and the
 * work then runs through touch callbacks until clearAway() calls nextStep(). A counter for each
 * tool decides when its step is done. Moulds are greased in whatever order the brush meets them,
 * but filled in the order of kMoulds.
 */
#include "game/dishes/idli_sambar/IdliSamBarScreen2.h"

#include "game/kitchen/LidTimer.h"

namespace tiffin {
namespace {

struct Mould {
    Vec2 point;
    const char* oil;
};

constexpr Mould kMoulds[] = {{{212, 268}, "is2_pan_oil1.png"},
                             {{300, 184}, "is2_pan_oil2.png"},
                             {{213, 94}, "is2_pan_oil3.png"},
                             {{124, 184}, "is2_pan_oil4.png"}};
constexpr int kMouldCount = std::size(kMoulds);
constexpr Vec2 kBowlSpot{659, 282};
constexpr float kBrushSize = 0.7f;

}  // namespace

IdliSamBarScreen2::IdliSamBarScreen2() : BowlStepScreen({.step = 2}) {
    addSprites();
}

void IdliSamBarScreen2::addSprites() {
    const Vessel pan = addStoveAndPan("idli_pan.png");
    Layers cookedBatter;
    // Every vector gains one entry per mould, so an index means the same mould in all of them. The
    // cooked look is added to the raw batter sprite, not to the pan.
    for (const Mould& mould : kMoulds) {
        mouldOil.push_back(pan.fadingLayer(mould.oil, mould.point));
        rawBatter.push_back(pan.layer("is2_idli_better1.png", mould.point));
        rawBatter.back()->hide();
        cookedBatter.push_back(addCookedLook(*rawBatter.back(), "is2_idli_better2.png"));
    }

    oilBowl = pantry.yellowBowl(kBowlSpot, "is2_blue_oil.png", "is2_oil.png");
    // The brush keeps its place on the bowl however wide the screen is.
    const float brushX = 787 * minscale + std::trunc((scaleX - minscale) * kBowlSpot.x);
    // With minscale 1 and scaleX 1.2, brushX is 787 + trunc(131.8) = 918, where plain scaling
    // would give 944.4.
    brush = pantry.tool("is2_brush.png", {brushX, 485 * scaleY}, 20);
    brush.sprite->setScale(kBrushSize * minscale);
    addCentred(*brush.sprite, "is2_brush1.png");

    batterBowl = pantry.thing("bowl_small.png", kBowlSpot);
    batterBowl.sprite->add<Sprite>(0, "is2_pink_batter.png", Vec2{173, 177});
    bowlBatter = &addCentred(*batterBowl.sprite, "is2_bowl_batter.png");
    spoon = pantry.tool("is2_spoon1.png", scaled(802, 543), 20);
    spoonBatter = &addCentred(*spoon.sprite, "is2_spoon2.png");

    cook({
        {.item = oilBowl,
         .voice = "apply oil.mp3",
         .arrives = Arrival::alone,
         .companion = brush.sprite,
         .play = [this] { offerBrush(); }},
        {.item = batterBowl,
         .voice = "add batter in pan.mp3",
         .arrives = Arrival::alone,
         .companion = spoon.sprite,
         .prompt = kEagerPrompt,
         .play = [this] { offerSpoon(); }},
        lidStep(*this,
                {.raw = mouldOil, .cooked = cookedBatter, .rawFadeSeconds = 3, .prompt = kEagerPrompt}),
    });
}

/// The child touches the bowl, but it is the tool resting on it that is carried.
Carry IdliSamBarScreen2::toolFrom(const Item& bowl, const Item& tool) const {
    return {.thing = tool.sprite,
            .home = tool.home,
            .handle = bowl.sprite,
            .stands = false,
            .raised = false,
            .hintOnReturn = bowl.home + scaled(0, 180)};
}

void IdliSamBarScreen2::offerBrush() {
    Carry carry = toolFrom(oilBowl, brush);
    // The same reduced size is set at creation and again for the hop home in grease(); change all
    // three together.
    carry.scale = kBrushSize * minscale;
    carry.onMove = [this] { grease(); };
    carry.offerOn(*this);
}

void IdliSamBarScreen2::grease() {
    const Vec2 tip = brush.sprite->boundingBox().corner() + scaled(10, 10);
    const Rect bristles{tip.x, tip.y, 25 * scaleX, 25 * scaleY};
    for (Sprite* oil : mouldOil) {
        const Vec2 mould = oil->screenPosition();
        if (oil->opacity() == 255 || !bristles.intersects({mould.x, mould.y, 50 * scaleX, 50 * scaleY}))
            continue;

        hideHint();
        if (brushSound.allows()) audio().play("applying_mask.mp3");
        // Each move over a mould adds 5, so from 0 it takes 50 moves to reach 250, where the value
        // snaps to 255. A mould at 255 is skipped above, so it is counted only once.
        oil->setOpacity(oil->opacity() + 5);
        if (oil->opacity() < 250) continue;

        oil->setOpacity(255);
        Particle(*this, mould);
        if (++greasedCount < kMouldCount) continue;

        letGo();
        brush.sprite->run(hopHome(brush.home, kBrushSize * minscale));
        after(1, [this] { clearAway(oilBowl, brush); });
    }
}

void IdliSamBarScreen2::offerSpoon() {
    Carry carry = toolFrom(batterBowl, spoon);
    carry.floor = 235;
    carry.dropArea = kWideDropArea;
    carry.onDrop = [this] { fillMould(); };
    carry.offerOn(*this);
}

void IdliSamBarScreen2::fillMould() {
    // The count rises here, before returnSpoon() reads it. at() would throw if a fifth drop came
    // through.
    Sprite* batter = rawBatter.at(filledCount++);
    spoon.sprite->run(moveTo(0.5f, batter->screenPosition() + scaled(90, 190)));
    // The batter waits 0.5 seconds for the spoon to arrive, falls for 0.5 seconds, and is put back
    // at the spoon's centre while out of sight, ready for the next scoop.
    spoonBatter->run(sequence(delay(0.5f), moveBy(0.5f, {-30, -90}), vanish(),
                              placeAt(spoon.sprite->centre()), call([=, this] {
                                  batter->show();
                                  returnSpoon();
                              })));
}

void IdliSamBarScreen2::returnSpoon() {
    spoon.sprite->run(
        sequence(hopHome(spoon.home), moveBy(0.5f, scaled(0, -10)), moveBy(0.5f, scaled(0, 10))));
    spoonBatter->run(sequence(delay(1.3f), appear()));
    // The batter in the bowl shrinks by a tenth per mould: to 0.9 after the first, 0.6 after the
    // fourth. It shrinks from 1 to 1.3 seconds, and the spoon's batter reappears as it ends.
    bowlBatter->run(sequence(delay(1), scaleTo(0.3f, 1 - 0.1f * filledCount)));
    after(1, [this] {
        if (filledCount == kMouldCount) return clearAway(batterBowl, spoon);
        ArrowMove(batterBowl.home + scaled(0, 180));
        offerSpoon();
        TouchStatus(true);
    });
}

void IdliSamBarScreen2::clearAway(const Item& bowl, const Item& tool) {
    CommonExitWithEffect(*bowl.sprite, Side::right);
    CommonExitWithEffect(*tool.sprite, Side::right);
    after(1.2f, [this] { nextStep(); });
}

}  // namespace tiffin
