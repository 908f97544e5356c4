/*
 * Makes and animates menu pieces at `minscale`, the size that `addButton` gives and that
 * `clickAndPulse` returns to, so a button of another scale would not get its own size back after a
 * pulse.
 */
#include "game/menus/Furniture.h"

#include "game/frame/Layout.h"
#include "game/frame/Motions.h"
#include "game/frame/Sounds.h"

namespace tiffin {

Button& addButton(Menu& menu, std::string_view picture, Vec2 designPoint, std::function<void()> onClick) {
    Button& button = menu.add<Button>(0, picture, scaled(designPoint), std::move(onClick));
    button.setScale(minscale);
    return button;
}

void clickAndPulse(Button& button, float peak) {
    TapSound();
    button.run(pulse(0.2f, peak * minscale, minscale));
}

Sprite& addDimmer(Node& alert, int opacity) {
    Sprite& dimmer = addStretched(alert, "black_screen.png", kDesignSize.centre(), -1);
    dimmer.setOpacity(opacity);
    return dimmer;
}

}  // namespace tiffin
