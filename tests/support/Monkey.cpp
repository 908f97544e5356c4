/*
 * Drives the game through random touches, key presses and pauses, one action per call of act().
 * Points come from anywhere() or from onSomething(), which picks among the pictures on view and
 * falls back on the former. The main finger may stay down between calls, so a later action can
 * carry on or end its drag.
 */
#include "support/Monkey.h"

#include "game/frame/Layout.h"

namespace tiffin {

Vec2 Monkey::anywhere() {
    // A mouse that is held can leave the window.
    return scaled(between(-40, kDesignSize.width + 40), between(-40, kDesignSize.height + 40));
}

Vec2 Monkey::onSomething() {
    std::vector<Node*> things = game_.scene().subtree();
    // Nodes wider than 700 are dropped along with the unseen, so large pictures take no share of
    // the picks.
    std::erase_if(things,
                  [](const Node* node) { return !Harness::canBeSeen(*node) || node->size().width > 700; });
    // An empty list would make the modulo below divide by zero.
    if (things.empty()) return anywhere();
    const Node& thing = *things[random_.next() % things.size()];
    return thing.toScreen().apply({between(0, thing.size().width), between(0, thing.size().height)});
}

void Monkey::wander(Vec2 to) {
    game_.slide(to, 1 + static_cast<int>(between(0, 20)));
}

void Monkey::act() {
    Input& input = engine().input();
    const Input::Finger otherFinger = 1 + random_.next() % 2;

    // Repeated labels act as weights: a tap on a picture comes up 3 times in 16.
    switch (random_.next() % 16) {
        case 0: game_.tap(anywhere()); break;
        case 1:
        case 2:
        case 3: game_.tap(onSomething()); break;
        case 4:
        case 5:
            game_.down(onSomething());
            wander(scaled(between(250, 550), between(380, 560)));  // about the pan
            break;
        case 6: wander(anywhere()); break;
        case 7: game_.up(); break;
        case 8:
            input.touchDown(otherFinger, onSomething());
            input.touchMove(otherFinger, anywhere());
            game_.wait(between(0, 0.3f));
            input.touchUp(otherFinger);
            break;
        case 9:  // a whole drag between two frames
            input.touchDown(otherFinger, onSomething());
            input.touchMove(otherFinger, onSomething());
            input.touchUp(otherFinger);
            break;
        case 10: game_.back(); break;
        case 11:
        case 12:
            // Looked up again after the release, since that frame may have removed or hidden the
            // button.
            if (game_.findShown("BT_close.png")) game_.up();
            if (const Node* close = game_.findShown("BT_close.png")) game_.tap(*close);
            break;
        case 13:
            engine().enterBackground();
            game_.wait(between(0, 0.2f));
            engine().enterForeground();
            break;
        // One single frame of up to 5 seconds, against the usual sixtieth.
        case 14: game_.frame(between(0.05f, 5)); break;
        default: game_.wait(between(0, 1.5f));
    }
}

}  // namespace tiffin
