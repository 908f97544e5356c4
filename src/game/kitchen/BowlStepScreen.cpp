/*
 * Takes a screen through its recipe one row at a time. After cook has stored the rows, nextStep
 * brings an item in, offers it for dragging and schedules the prompt; a drop leads to pour, which
 * calls nextStep again once its seconds are up. When the rows run out, the child turns the stove
 * off, or the screen finishes if it has none. The stove and vessel must be added before cook,
 * which looks for a stove to decide how to begin.
 */
#include "game/kitchen/BowlStepScreen.h"

namespace tiffin {
namespace {

constexpr Pantry::Style kPantryStyle{.bowlZ = 5,
                                     .shakerZ = 5,
                                     .jugZ = 5,
                                     .bottleZ = 5,
                                     .packetZ = 5,
                                     .shakerSpout = {{71.86f, 171.52f}, 180},
                                     .bowlPourPoint = {320, 642}};

// An entry undoes one side's parking offset, so it has to match the side on which the item was
// parked.
Entry entryFrom(Side parked) {
    if (parked == Side::left) return Entry::slideFromLeft;
    return parked == Side::above ? Entry::dropFromAbove : Entry::swingFromRight;
}

}  // namespace

BowlStepScreen::BowlStepScreen(const ScreenSetUp& setUp, float centring)
    : CookingScreen(setUp, centring), pantry(*this, kPantryStyle) {}

Vessel BowlStepScreen::addStoveAndPan(std::string_view picture) {
    stove.emplace(*this, Stove::KnobTravel{.off = {140, 43}, .on = {260, 43}});
    return addVessel(picture);
}

Vessel BowlStepScreen::addVessel(std::string_view picture, Vec2 at) {
    // Created at its final place, then parked and slid back by the same offset; it arrives 1.2 s
    // later.
    vessel = &addPicture(*this, picture, centred(at), 2);
    CommonExitEffect(*vessel, Side::left);
    CommonEntryEffect(*vessel, Entry::slideFromLeft, false);
    return {vessel};
}

void BowlStepScreen::cook(std::vector<BowlStep> recipe) {
    steps = std::move(recipe);
    if (!stove) return after(1, [this] { nextStep(); });

    // Whatever prompt the first row brought is replaced. With a stove, the recipe must have at
    // least one row.
    steps.front().prompt = kEagerPrompt;
    const auto onLit = [this] {
        if (stoveRoutine.locksTouches) TouchStatus(false);
        after(0.3f, [this] { nextStep(); });
    };
    stove->armKnob(onLit, /*hintAfter=*/1);
}

void BowlStepScreen::nextStep() {
    // The count starts at 0 and equals the number of rows once the last has been played, so with
    // three rows the fourth call concludes.
    if (isLastStep()) return after(0.1f, [this] { conclude(); });

    ++currentStep;
    const float arrival = bringItemIn();
    if (step().onStart) step().onStart();
    step().play ? step().play() : offerItem();
    // The row is captured by address because the child may finish it before the prompt is due, and
    // step() would then be a later one. The rows must therefore not be changed while the recipe
    // runs.
    after(step().prompt.after.value_or(arrival), [this, prompted = &step()] { prompt(*prompted); });
}

/// Returns how long to wait for it.
float BowlStepScreen::bringItemIn() {
    if (step().companion) CommonEntryEffect(*step().companion, Entry::swingFromRight, true);
    switch (step().arrives) {
        case Arrival::waiting: return 0.1f;
        case Arrival::alone:
            CommonEntryEffect(*step().item.sprite, entryFrom(step().item.parked), true);
            break;
        case Arrival::withNext: BowlCome(currentStep); break;
    }
    // Covers the longest arrival: 2.7 s of swing and a 0.2 s bounce, or 0.3 s of lag and a 2.7 s
    // swing for the second of a pair.
    return 3;
}

void BowlStepScreen::BowlCome(int n) {
    // Steps count from 1, so n - 1 is the current row and n the one after it. The last row cannot
    // arrive this way, as at() would throw, and the following row should be marked as waiting or
    // its item would be moved in twice.
    CommonEntryEffect(*steps[n - 1].item.sprite, Entry::swingFromRight, true);
    after(0.3f, [next = steps.at(n).item.sprite] { CommonEntryEffect(*next, Entry::swingFromRight, false); });
}

void BowlStepScreen::prompt(const BowlStep& prompted) {
    DelayVocal(prompted.voice);
    if (prompted.prompt.show) {
        prompted.prompt.show();
    } else {
        hintIfWaiting(prompted.item.home + scaled(prompted.prompt.hintOffset));
    }
    touchesOnAfter(prompted.prompt.touchesAfter);
}

void BowlStepScreen::offerItem() {
    const Item& item = step().item;
    // The row's own floor and drop area win over the item's. The drop handler looks up the step
    // when it runs, which is still this one, as only a finished step moves the count on.
    Carry{.thing = item.sprite,
          .home = item.home,
          .floor = step().floor.value_or(item.floor),
          .aim = aim,
          .dropArea = step().dropArea.value_or(item.dropArea),
          .onDrop = [this] { step().onDrop ? step().onDrop() : pour(); }}
        .offerOn(*this);
}

void BowlStepScreen::pour() {
    const Item& item = step().item;
    const Vec2 point = centred(step().pourAt.value_or(item.pourPoint));
    const bool wobble = step().wobble && stove;  // nothing simmers without a flame
    // The pour returns its length in seconds, which times the next step. A row that gets here must
    // have set its into layer, since it is dereferenced.
    after(item.pour({*item.sprite, point, item.home, *step().into, wobble}), [this] { nextStep(); });
}

void BowlStepScreen::conclude() {
    stove ? armKnob() : finish();
    touchesOnAfter(0.1f);
}

void BowlStepScreen::armKnob() {
    stove->armKnob([this] {
        // The simmering is stopped before onStoveOff, so that actions a screen starts there are
        // not stopped with it.
        for (Sprite* layer : stoveRoutine.stills) layer->stopAllActions();
        onStoveOff();
        after(0.1f, [this] {
            celebrateAt(stoveRoutine.endsAtPan ? pan() : workplace());
            finish();
        });
    });
}

}  // namespace tiffin
