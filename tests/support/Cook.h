#pragma once

#include "support/Harness.h"

namespace tiffin {

/// Plays a screen as a child does: by touches only, going by what can be seen and heard. It taps where a
/// hand taps, feels about under the pointing hand until something clicks, and carries that to where the
/// hand points next. It knows no screen, only how a few tools are used.
class Cook {
public:
    explicit Cook(Harness& game) : game_(game) {}

    /// False if the screen is still not finished after a generous while.
    bool finishScreen();
    /// Stops short when the time is up, with its finger wherever it happens to be.
    void playFor(double seconds);

private:
    bool isFinished();
    bool isOutOfTime() { return game_.now() >= deadline_; }
    void takeNextStep();

    /// Tries points round `around`, nearest first, and stays down on the first that clicks.
    bool feelFor(const Node& cue, Vec2 around, int reach);
    bool pressClicks(Vec2 point);
    void useWhatIsHeld();
    Vec2 nextMove(Vec2 aim, bool stirring, float seconds);
    const Node* heldTool(std::string_view picture);

    Node* pointingHand() { return game_.findShown("Indication_Hand.png"); }
    Node* tappingHand();
    Node* spatula();

    Harness& game_;
    double deadline_ = 0;
    Vec2 finger_;
};

}  // namespace tiffin
