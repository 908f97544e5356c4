#pragma once

#include "game/frame/Globals.h"
#include "game/menus/Flow.h"
#include "support/Harness.h"

namespace tiffin {

/// The real game, freshly launched in the harness. Besides the harness's events it logs "done" for each
/// time that a cooking screen shows its Next button.
class Game : public Harness {
public:
    explicit Game(const HarnessOptions& options = {});

    /// Goes straight to screen `number` of the dish, from 1; one past the last is the tap-to-eat screen.
    /// That takes no time, so `now()` afterwards is the moment at which the screen was made.
    void open(Dish dish, int number);

    /// Lets the automatic cook finish the running screen: up to its Next button, or to the camera button of
    /// the tap-to-eat screen. False if it cannot.
    bool cook();

    /// Waits for the running transition to end.
    void arrive();
    /// Taps a button and waits until the screen that it leads to has arrived. False if it leads nowhere.
    bool goOn(const Node& button);
    /// From the dish selection, swipes along the street to the dish's stall and opens it.
    bool chooseDish(int dish);

    /// Called after every frame.
    std::function<void()> onFrame;

protected:
    void afterFrame() override;

private:
    int doneSeen_ = 0;
    const Scene* doneSeenOn_ = nullptr;
};

}  // namespace tiffin
