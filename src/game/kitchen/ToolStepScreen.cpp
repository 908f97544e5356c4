/*
 * Works through a recipe of `ToolStep` rows, one at a time. `cook` stores the rows, and
 * `ToolEntry` moves to the next, brings in its item and, after a wait, calls `HandIndication`,
 * which offers the item or runs the row's own `play`. A held item follows the finger until it
 * meets the drop target, where `drop` pours it and times the next `ToolEntry`. If it is let go
 * before that, `miss` takes it home and the same row is offered again. `currentStep` must
 * therefore move only once for each finished row.
 */
#include "game/kitchen/ToolStepScreen.h"

namespace tiffin {
namespace {

constexpr Pantry::Style kPantryStyle{.bowlZ = 0,
                                     .shakerZ = 16,
                                     .jugZ = 16,
                                     .bottleZ = 3,
                                     .packetZ = 0,
                                     .shakerSpout = {{54, 172}, 190},
                                     .bowlPourPoint = {300, 647}};

void bringIn(const Item& item) {
    CommonEntryEffect(*item.sprite, item.parked == Side::left ? Entry::swingFromLeft : Entry::swingFromRight,
                      false);
}

}  // namespace

ToolStepScreen::ToolStepScreen(const ScreenSetUp& setUp, float centring)
    : CookingScreen(setUp, centring), pantry(*this, kPantryStyle) {}

Vessel ToolStepScreen::addStoveAndPan(std::string_view picture, Vec2 at) {
    stove.emplace(*this, Stove::KnobTravel{.off = {144, 42}, .on = {270, 42}});
    // The pan is made at its cooking place and then sent off to the left; `stoveOnStep` slides it
    // back in.
    pan = &addPicture(*this, picture, centred(at), 2);
    CommonExitEffect(*pan, Side::left);
    addDropTarget({315, 470});
    return {.sprite = pan, .layerZ = 0};
}

Vessel ToolStepScreen::addStoveAndKadai() {
    return addStoveAndPan("handle_pan.png", {292, 409});
}

Vessel ToolStepScreen::addStoveAndFryingPan() {
    Vessel fryingPan = addStoveAndPan("pan.png", {239, 381});
    // Only layers added through the returned vessel use this point; otherwise they would lie at
    // the picture's centre.
    fryingPan.middle = {286, 238};
    return fryingPan;
}

void ToolStepScreen::addDropTarget(Vec2 centredPoint) {
    // The picture serves only for its bounding box, which `meetsDropTarget` reads. A second call
    // makes a new target the one that counts.
    dropTarget = &addPicture(*this, "detectDiff.png", centred(centredPoint));
    dropTarget->hide();
}

ToolStep ToolStepScreen::stoveOnStep(float wait) {
    return {.wait = wait,
            .onStart = [this] { CommonEntryEffect(*pan, Entry::slideFromLeft, false); },
            .play = [this] { stove->armKnob([this] { after(0.3f, [this] { ToolEntry(); }); }); }};
}

ToolStep ToolStepScreen::oilStep(Sprite* oilLayer) {
    return {.item = pantry.oilBottle(),
            .voice = "add oil.mp3",
            .into = oilLayer,
            .hint = {681, 712},
            .arrives = Arrival::withNext,
            .wobble = false};
}

ToolStep ToolStepScreen::upperShakerStep(const Spice& spice, const char* voice, Sprite* layer, Vec2 pourAt,
                                         Arrival arrives) {
    return {.item = pantry.shaker({664, 492}, spice),
            .voice = voice,
            .into = layer,
            .hint = kOverUpperShaker,
            .arrives = arrives,
            .pourAt = pourAt};
}

// `arrives` stays at `waiting`, because the upper shaker's row by default brings this shaker in
// along with its own.
ToolStep ToolStepScreen::lowerShakerStep(const Spice& spice, const char* voice, Sprite* layer, Vec2 pourAt) {
    return {.item = pantry.shaker({771, 275}, spice),
            .voice = voice,
            .into = layer,
            .hint = kOverLowerShaker,
            .pourAt = pourAt};
}

ToolStep ToolStepScreen::stoveOffStep(Sprite* food, std::function<void()> calm) {
    const auto putOut = [=, this] {
        calm ? calm() : EffectSpoonStop(*food, false);
        after(0.1f, [=, this] {
            Particle(*food, food->centre());
            finish();
        });
    };
    return {.play = [=, this] { stove->armKnob(putOut); }};
}

void ToolStepScreen::cook(std::vector<ToolStep> recipe) {
    steps = std::move(recipe);
    TouchStatus(false);
    run(call([this] { ToolEntry(); }));
    scheduleEveryFrame([this] { checkSchedule(); });
}

void ToolStepScreen::checkSchedule() {
    // Touches come back on once an alert over the screen has closed.
    if (takeAlertClosed()) TouchStatus(true);
}

void ToolStepScreen::ToolEntry() {
    ++currentStep;
    // The voice is read now, as `currentStep` may have moved on before the half second is over.
    after(0.5f, [this, voice = step().voice] { DelayVocal(voice); });
    if (step().arrives != Arrival::waiting) bringIn(step().item);
    // `currentStep` counts from 1, so used as an index it names the following row: at 1, the
    // current row is `steps[0]` and this is `steps.at(1)`. On the last row `at` would throw, so
    // `withNext` needs a row after it.
    if (step().arrives == Arrival::withNext) bringIn(steps.at(currentStep).item);
    if (step().onStart) step().onStart();
    // Such a row skips the wait and `HandIndication`, and with it the switching on of touches.
    if (step().playAtOnce) return step().playAtOnce();

    // With `waiting`, nothing swings in now, so the row is offered without delay unless it sets a
    // `wait`.
    const float arrival = step().arrives == Arrival::waiting ? 0 : arrivalSeconds;
    after(step().wait.value_or(arrival), [this] { HandIndication(); });
}

void ToolStepScreen::HandIndication() {
    touchesOnAfter(0.3f);
    if (step().play) return step().play();
    pointOut(*step().item.sprite, step().hint);
    offer(*step().item.sprite, [this](Vec2 finger) { pickUp(finger); });
}

void ToolStepScreen::pointOut(Sprite& tool, Vec2 hint) {
    ArrowMove(scaled(hint));
    if (pulsesOfferedTool) tool.run(pulse(0.1f, 0.95f * minscale, minscale));
}

void ToolStepScreen::pickUp(Vec2 finger) {
    const Item& item = step().item;
    TapSound();
    ArrowMove(scaled(aim), 210);
    if (item.openPicture) item.sprite->setPicture(item.openPicture);
    if (item.heldZ) item.sprite->setZ(*item.heldZ);
    item.sprite->setAnchor(kHeldAnchor);
    item.sprite->setPosition(finger);

    // `item` refers into `steps`, so the recipe must not be replaced while an item is held.
    const auto drag = [this, &item](Vec2 point) {
        followFinger(*item.sprite, point, item.floor);
        if (meetsDropTarget(*item.sprite)) drop();
    };
    hold(drag, [this] { miss(); });
}

void ToolStepScreen::drop() {
    const Item& item = step().item;
    // The hold ends before anything else, so that the finger no longer drags the item while it
    // pours.
    letGo();
    if (item.releasedZ) item.sprite->setZ(*item.releasedZ);
    // An `onDrop` replaces the rest, including the timing of the next step, which it must see to
    // itself.
    if (step().onDrop) return step().onDrop();

    if (item.parked == Side::left) item.sprite->setTag(kPoursFromLeftTag);
    const Vec2 point = centred(step().pourAt.value_or(item.pourPoint));
    const bool wobble = step().wobble && stove;  // nothing simmers without a flame
    const float seconds = item.pour({*item.sprite, point, item.home, *step().into, wobble});
    if (step().onPourStart) step().onPourStart();
    if (step().onPourEnd) after(seconds, step().onPourEnd);
    // Counted from the start of the pour: a pour of 2 seconds with a `nextAfter` of 0.5 moves on
    // at 2.5.
    if (step().nextAfter) after(seconds + *step().nextAfter, [this] { ToolEntry(); });
}

// Undoes what `pickUp` changed. The closed picture returns only when the item is home, not on the
// way.
void ToolStepScreen::miss() {
    const Item& item = step().item;
    if (item.releasedZ) item.sprite->setZ(*item.releasedZ);
    item.sprite->setAnchor(kStandingAnchor);
    glideHome(*item.sprite, item.home, [&item] {
        if (item.closedPicture) item.sprite->setPicture(item.closedPicture);
    });
}

void ToolStepScreen::glideHome(Sprite& tool, Vec2 home, std::function<void()> onHome) {
    // Touches stay off during the glide, so the tool can't be taken midway; `HandIndication`
    // switches them on again after `onHome` has run.
    TouchStatus(false);
    tool.run(sequence(moveTo(0.5f, home), call([this, onHome] {
                          if (onHome) onHome();
                          HandIndication();
                      })));
}

}  // namespace tiffin
