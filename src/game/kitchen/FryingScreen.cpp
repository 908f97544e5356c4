/*
 * Runs the cycle that each piece goes through. `fry` has the oil poured and the plate brought in,
 * then calls the subclass's `offerPiece`. A raw piece is carried as `flyingPiece` and tossed into
 * the pan, and the spatula lifts it out and serves it. `land` then counts it and either asks the
 * subclass to continue or arms the knob. Whether `pieceOnSpatula` is visible tells the two halves
 * of the spatula's work apart, and `friedCount` tells how far the cycle has come.
 */
#include "game/kitchen/FryingScreen.h"

#include <algorithm>

namespace tiffin {
namespace {

constexpr Vec2 kOnTheBlade{46, 53};

}  // namespace

FryingScreen::FryingScreen(const FryingRecipe& recipe)
    : BowlStepScreen({.step = recipe.step}),
      recipe(recipe),
      fryingPan(addStoveAndPan()),
      panOil(fryingPan.growingLayer("cb3_pan_oil.png")),
      plate(pantry.thing("vp6_plate.png", recipe.plateSpot)),
      spatula(pantry.thing("spatula_1.png", recipe.spatulaSpot)),
      flyingPiece(&addPicture(*this, recipe.raw, pan().position(), 30)),
      oilBubbles(addOilBubbles(*panOil)),
      pieceOnSpatula(&spatula.sprite->add<Sprite>(1, recipe.fried, kOnTheBlade)) {
    const auto addToPlate = [&](const char* picture, Vec2 spot) {
        Sprite& piece = plate.sprite->add<Sprite>(0, picture, spot);
        piece.setScale(recipe.scaleOnPlate);
        return &piece;
    };
    for (const Vec2 spot : recipe.rawSpots) rawPieces.push_back(addToPlate(recipe.raw, spot));
    for (const Vec2 spot : recipe.friedSpots) friedPieces.push_back(addToPlate(recipe.fried, spot));
    for (Sprite* piece : friedPieces) piece->hide();
    flyingPiece->hide();
    pieceOnSpatula->hide();
}

FryingScreen::PanPiece FryingScreen::addPanPiece(const char* picture, std::optional<Vec2> at) const {
    Sprite* raw = fryingPan.growingLayer(picture, at);
    EffectMove(*raw);
    return {raw, addCookedLook(*raw, recipe.fried)};
}

// Has to be called before the oil heats in `fry`, which scales `oilSheen`; until then the pointer
// is null.
void FryingScreen::addOilSheen() {
    oilSheen = fryingPan.growingLayer("cb3_pan_oil.png");
    oilSheen->setOpacity(100);
}

void FryingScreen::fry(const Item& companion, bool locksTouches) {
    // The companion's sprite pointer is copied, because this runs when the plate's step starts,
    // long after `fry` has returned and the reference to the item may have ended.
    const auto heatOil = [this, second = companion.sprite] {
        after(0.3f, [second] { CommonEntryEffect(*second, Entry::swingFromRight, false); });
        oilSheen->setScale(1);
        oilBubbles->restart();
        loopSoundId = audio().loop("fry_donut.mp3");
    };
    setStoveRoutine({.locksTouches = locksTouches, .stills = {panOil}});
    cook({{.item = pantry.oilBottle(), .voice = "add oil.mp3", .into = panOil, .arrives = Arrival::alone},
          {.item = plate,
           .voice = recipe.voice,
           .arrives = Arrival::alone,
           .onStart = heatOil,
           .play = [this] { offerPiece(); }}});
}

void FryingScreen::onStoveOff() {
    oilBubbles->stop();
    audio().stop(loopSoundId);
}

void FryingScreen::offerRawPieces(Carry carry, Vec2 hintOffset) {
    // Serves as the hit test too: a null result counts as a miss. Hidden pieces are passed over,
    // so one that has already been tossed cannot be taken again.
    const auto pieceAt = [this](Vec2 point) -> Sprite* {
        const auto found = std::ranges::find_if(rawPieces, [point](const Sprite* piece) {
            return piece->isVisible() && piece->boxContains(point);
        });
        return found == rawPieces.end() ? nullptr : *found;
    };
    // The handler receives only the point, so it looks the piece up again. It is `mutable` because
    // it completes its own copy of `carry` for the piece that was found.
    offer(pieceAt, [=, this](Vec2 finger) mutable {
        Sprite* piece = pieceAt(finger);
        piece->hide();
        flyingPiece->show();
        carry.thing = flyingPiece;
        // The piece lies in the plate's space, while `flyingPiece` moves on the screen, so the way
        // home needs the screen position.
        carry.home = piece->screenPosition();
        carry.stands = false;
        carry.raised = false;
        carry.hintOnReturn = carry.home + scaled(hintOffset);
        carry.onMiss = [this] { onMiss(); };
        // The plate's own picture comes back only when the drag fails. After a toss it stays
        // hidden, which marks the piece as used.
        carry.onReturned = [this, piece] {
            piece->show();
            flyingPiece->hide();
            offerPiece();
        };
        carry.pickUp(*this, finger);
    });
}

void FryingScreen::tossIntoOil(const PanPiece& piece, std::function<void()> onLanded) {
    const float seconds = recipe.fryingSeconds;
    // The pan's piece waits at scale 0 and appears as the flying one vanishes. The raw look
    // outlasts the change by half a second: with a frying time of 2, the fried look is full after
    // 2 seconds and the raw one gone after 2.5.
    const auto sizzle = [=] {
        piece.raw->setScale(1);
        piece.fried->run(fadeIn(seconds));
        piece.raw->run(fadeOut(seconds + 0.5f));
    };
    flyingPiece->run(sequence(together(jumpTo(1.2f, piece.raw->screenPosition(), 250), flipBy(1.2f, -360)),
                              vanish(), call(sizzle), call(std::move(onLanded))));
}

void FryingScreen::hintThenTouches(Vec2 spot) {
    hintIfWaiting(spot);
    touchesOnAfter(0.1f);
}

void FryingScreen::onMiss() const {
    if (recipe.missSilencesOil) audio().stop(loopSoundId);
}

// The aim is chosen anew with each offer. A spatula let go with a piece on it is therefore offered
// again with the hand pointing to the serving place instead of the pan.
void FryingScreen::offerSpatula() {
    Carry{.thing = spatula.sprite,
          .home = spatula.home,
          .floor = 265,
          .aim = pieceOnSpatula->isVisible() ? serving().aim : scaled(kOverThePan),
          .onMove = [this] { moveSpatula(); },
          .onMiss = [this] { onMiss(); },
          .onReturned = [this] { offerSpatula(); }}
        .offerOn(*this);
}

/// A square at the lower left of the spatula's picture.
Rect FryingScreen::blade(float side) const {
    const Vec2 corner = spatula.sprite->boundingBox().corner() + scaled(30, 30);
    return {corner.x, corner.y, side * scaleX, side * scaleY};
}

bool FryingScreen::reaches(const PanPiece& piece) const {
    const Vec2 middle = piece.raw->screenPosition();
    // A box starts at its corner, so the piece's reaches 80 design units to the right of and up
    // from its middle, not equally to both sides.
    return blade(50).intersects({middle.x, middle.y, 80 * scaleX, 80 * scaleY});
}

// Runs after each move of the drag. An empty spatula keeps trying `liftPiece`; once loaded, it
// only looks for the serving area, with a blade box twice as wide and high.
void FryingScreen::moveSpatula() {
    if (pieceOnSpatula->isVisible()) {
        if (blade(100).intersects(scaledBox(serving().area))) serve(serving());
    } else if (liftPiece()) {
        pieceOnSpatula->show();
        ArrowMove(serving().aim);
    }
}

void FryingScreen::serve(const Serving& how) {
    // Comes first, because the piece stays visible on the blade for the next second: a further
    // move would find it in the serving area and serve it twice.
    letGo();
    spatula.sprite->run(moveTo(0.5f, how.over));
    // The first delay lets the spatula arrive. The drop moves the piece 50 down, so it is put back
    // on the blade, once out of sight, for the next round.
    pieceOnSpatula->run(sequence(delay(0.5f),
                                 together(moveBy(0.5f, {0, -50}), flipBy(0.5f, how.flips ? -360 : 0)),
                                 vanish(), placeAt(kOnTheBlade), call([this, how] { land(how.burst); })));
}

void FryingScreen::land(Vec2 burst) {
    // The old count is the index: the first landing shows piece 0 and leaves 1, the third shows
    // piece 2 and leaves 3, which ends the frying below.
    friedPieces.at(friedCount++)->show();
    Particle(*this, burst);
    // The drag holds the spatula by its middle, but its home is the place of its foot, so the
    // anchor changes back before the jump.
    spatula.sprite->setAnchor(kStandingAnchor);
    spatula.sprite->run(jumpTo(0.5f, spatula.home, 150));
    touchesOnAfter(0.5f);

    if (friedCount < kPieces) {
        continueFrying();
        // Touches return at 0.5 seconds, so a piece may already be taken by now; then no hint
        // appears.
        after(0.6f, [this] { hintIfWaiting(scaled(645, 665)); });
    } else {
        onAllServed();
        CommonExitWithEffect(*spatula.sprite, Side::right);
        armKnob();
    }
}

}  // namespace tiffin
