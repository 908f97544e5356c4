#pragma once

#include "game/kitchen/Pantry.h"
#include "game/kitchen/Stove.h"
#include "game/kitchen/Vessel.h"

namespace tiffin {

/// One row of a tool-step screen's recipe. Unless it says otherwise, the item is dragged to the drop
/// target and poured into its layer, and the next step follows.
struct ToolStep {
    Item item = {};
    const char* voice = nullptr;
    Sprite* into = nullptr;
    /// The design point at which the hint hand hangs over the item.
    Vec2 hint = {};
    Arrival arrives = Arrival::waiting;

    /// Seconds until the item is offered, if not as long as it takes to arrive.
    std::optional<float> wait = {};
    std::optional<Vec2> pourAt = {};
    bool wobble = true;
    /// Seconds from the end of the pour to the next step; with none, the step must go on by itself.
    std::optional<float> nextAfter = 0;

    std::function<void()> onStart = {};
    std::function<void()> onPourStart = {};
    std::function<void()> onPourEnd = {};
    /// In place of the pour, of the whole drag, or of waiting to offer anything at all.
    /// Each must lead to `ToolEntry` or to the screen's end.
    std::function<void()> onDrop = {};
    std::function<void()> play = {};
    std::function<void()> playAtOnce = {};
};

/// The hint spots over the usual waiting places.
inline constexpr Vec2 kOverUpperBowl{686, 741};
inline constexpr Vec2 kOverLowerBowl{798, 469};
inline constexpr Vec2 kOverUpperShaker{657, 726};
inline constexpr Vec2 kOverLowerShaker{794, 527};

/// A screen whose tools are offered only once they have arrived, are dragged onto an unseen target over
/// the pan and glide back if they are let go too soon. `ToolEntry` alone moves it on.
class ToolStepScreen : public CookingScreen {
public:
    /// Starts the next step.
    void ToolEntry();
    /// Offers the current step's tool, again after a missed drop, and switches touches on.
    void HandIndication();

    bool meetsDropTarget(const Node& tool) const {
        return tool.boundingBox().intersects(dropTarget->boundingBox());
    }
    /// Shows the hint hand at a design point, and makes the tool under it pulse.
    void pointOut(Sprite& tool, Vec2 hint);
    /// After a missed drop: takes the tool home, calls `onHome` and offers the step again.
    void glideHome(Sprite& tool, Vec2 home, std::function<void()> onHome = {});

    Pantry pantry;

protected:
    explicit ToolStepScreen(const ScreenSetUp& setUp, float centring = 295);

    /// The stove with a pan parked to its left and the drop target over it: the kadai, or the frying pan.
    Vessel addStoveAndKadai();
    Vessel addStoveAndFryingPan();
    void addDropTarget(Vec2 centredPoint);

    /// The pan slides in and the child lights the stove.
    ToolStep stoveOnStep(float wait = 1.2f);
    ToolStep oilStep(Sprite* oilLayer);
    /// Shakers come in pairs, the upper one first.
    ToolStep upperShakerStep(const Spice& spice, const char* voice, Sprite* layer, Vec2 pourAt,
                             Arrival arrives = Arrival::withNext);
    ToolStep lowerShakerStep(const Spice& spice, const char* voice, Sprite* layer, Vec2 pourAt);
    /// The child puts the stove out, which finishes the screen. `calm` stills the food; by default it stops
    /// all that the food is doing.
    ToolStep stoveOffStep(Sprite* food, std::function<void()> calm = {});

    /// The first step starts with the next frame.
    void cook(std::vector<ToolStep> recipe);

    /// How long to wait for tools that swing in.
    float arrivalSeconds = 2.8f;
    /// The design point at which the hint hand points while a container is held.
    Vec2 aim = {268, 671};
    bool pulsesOfferedTool = true;

private:
    const ToolStep& step() const { return steps[currentStep - 1]; }
    Vessel addStoveAndPan(std::string_view picture, Vec2 at);
    void checkSchedule();
    void pickUp(Vec2 finger);
    void drop();
    void miss();

    std::vector<ToolStep> steps;
    int currentStep = 0;  // from 1
    std::optional<Stove> stove;
    Sprite* pan = nullptr;
    Sprite* dropTarget = nullptr;
};

}  // namespace tiffin
