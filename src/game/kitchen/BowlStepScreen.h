#pragma once

#include "game/kitchen/Carry.h"
#include "game/kitchen/Pantry.h"
#include "game/kitchen/Stove.h"
#include "game/kitchen/Vessel.h"

namespace tiffin {

/// How a step is put to the child once its item is there.
struct Prompt {
    /// Seconds from the start of the step; by default, long enough for the item to arrive.
    std::optional<float> after = {};
    /// From the item to the hint hand, in design units.
    Vec2 hintOffset = {0, 180};
    float touchesAfter = 0.1f;
    /// Done in place of showing the hint hand.
    std::function<void()> show = {};
};

/// The hand hangs higher, and touches come on together with it.
inline const Prompt kEagerPrompt{.hintOffset = {0, 200}, .touchesAfter = 0};

/// One row of a bowl-step screen's recipe. Unless it says otherwise, the item is dragged to the pan and
/// poured into its layer, and the next step follows.
struct BowlStep {
    Item item;
    const char* voice = nullptr;
    Sprite* into = nullptr;
    Arrival arrives = Arrival::waiting;
    /// A tool that rests on the item and swings in with it.
    Sprite* companion = nullptr;

    /// Where these differ from the item's habits.
    std::optional<Vec2> pourAt = {};
    std::optional<Rect> dropArea = {};
    std::optional<float> floor = {};
    bool wobble = true;
    Prompt prompt = {};

    /// Happens as the step starts.
    std::function<void()> onStart = {};
    /// In place of the pour, or of the whole drag. Either must lead to `nextStep` or to the screen's end.
    std::function<void()> onDrop = {};
    std::function<void()> play = {};
};

/// How a bowl-step screen uses its stove.
struct StoveRoutine {
    /// Touches stay off from the lighting until the first prompt.
    bool locksTouches = false;
    /// The last burst is at the pan rather than at the stove.
    bool endsAtPan = false;
    /// The layers that stop moving as the flame goes out.
    Layers stills = {};
};

/// A screen whose items swing in one or two at a time, are dragged onto a fixed box over the pan and hop
/// back if they are let go too soon. An item can be picked as soon as its step starts, if touches are on.
class BowlStepScreen : public CookingScreen {
public:
    void nextStep();
    bool isLastStep() const { return currentStep == std::ssize(steps); }
    /// After the last step: offers the knob, or finishes if there is no stove.
    void conclude();
    /// Offers the knob that puts the stove out and so finishes the screen.
    void armKnob();

    /// The stove, or the mixing bowl on a screen that has none.
    const Node& workplace() const { return stove ? stove->base() : *vessel; }
    const Node& pan() const { return *vessel; }

    Pantry pantry;

protected:
    explicit BowlStepScreen(const ScreenSetUp& setUp, float centring = 400);

    Vessel addStoveAndPan(std::string_view picture = "handle_pan.png");
    /// A pan or a bowl that slides in from the left to a centred design point.
    Vessel addVessel(std::string_view picture, Vec2 at = {292, 409});

    void setStoveRoutine(StoveRoutine routine) { stoveRoutine = std::move(routine); }
    virtual void onStoveOff() {}

    /// The first step starts when the child has lit the stove or, without one, a second from now.
    void cook(std::vector<BowlStep> recipe);

    /// Where the hint hand points while an item is held.
    Vec2 aim = scaled(kOverThePan);

private:
    const BowlStep& step() const { return steps[currentStep - 1]; }
    float bringItemIn();
    void BowlCome(int n);
    void prompt(const BowlStep& prompted);
    void offerItem();
    void pour();

    std::vector<BowlStep> steps;
    int currentStep = 0;  // from 1
    std::optional<Stove> stove;
    StoveRoutine stoveRoutine;
    Sprite* vessel = nullptr;
};

}  // namespace tiffin
