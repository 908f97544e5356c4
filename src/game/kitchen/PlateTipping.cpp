/*
 * Moves food from a plate to the pan in stages: the dropped plate hops and tilts by 30 degrees
 * within the same half second, a callback then takes over, and separate helpers slide the pieces
 * and clear the plate.
 */
#include "game/kitchen/PlateTipping.h"

namespace tiffin {

BowlStep tipPlateStep(const Item& plate, const char* voice, std::function<void()> onTipped, Prompt prompt) {
    // The sprite pointer and the callback are copied because the drop comes long after this call
    // has returned.
    const auto tip = [sprite = plate.sprite, onTipped] {
        sprite->run(
            sequence(together(jumpTo(0.5f, scaled(568, 579), 100), rotateTo(0.5f, -30)), call(onTipped)));
    };
    return {
        .item = plate, .voice = voice, .arrives = Arrival::alone, .prompt = std::move(prompt), .onDrop = tip};
}

void slideIntoPan(Sprite& onPlate, Sprite& inPan, float seconds) {
    // The target is converted once, into the space of the piece's parent, so the plate should stay
    // still until the slide ends. The twin is shown only after the piece has vanished.
    onPlate.run(sequence(moveTo(seconds, onPlate.parent()->toLocal(inPan.screenPosition())), vanish(),
                         call([twin = &inPan] { twin->show(); })));
}

void clearAway(const Item& plate, Action journey) {
    Sprite* sprite = plate.sprite;
    sprite->setRotation(0);
    // Held by its middle, a wide plate would still show its rim at the edge of a 4:3 screen.
    sprite->run(sequence(std::move(journey), call([sprite] { CommonExitWithEffect(*sprite, Side::right); }),
                         delay(0.8f), vanish()));
}

void clearAway(const Item& plate) {
    plate.sprite->setAnchor(kStandingAnchor);
    clearAway(plate, sequence(hopHome(plate.home), delay(0.2f)));
}

}  // namespace tiffin
