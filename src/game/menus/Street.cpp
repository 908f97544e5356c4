/*
 * Lays two background pictures end to end, then turns the table of stalls into nodes: for every
 * entry a button, next its pieces, and last whatever is cooking on it. A piece hangs on the
 * street, on the stall or on the stall's prop, and then runs its idle motion after a delay of its
 * own. A stall's number drives its depth, its tag and the moment it starts to breathe.
 */
#include "game/menus/Street.h"

#include "engine/actions/Actions.h"
#include "game/frame/Layout.h"
#include "game/menus/StreetPlan.h"

namespace tiffin {
namespace {

using namespace street;

constexpr Vec2 kFoot{0.5f, 0};

// The turns are absolute, so from upright the first second covers `degrees` and each later one
// twice that: with 5, a turn of 5 and then swings of 10.
Action sway(float degrees) {
    return forever(rotateTo(1, -degrees), rotateTo(1, degrees));
}

// Only the height changes, by a twentieth. The scales are absolute, so pass the node's resting
// scale or it will jump to another size.
Action breathe(float x, float y) {
    return forever(scaleTo(1, x, 1.05f * y), scaleTo(1, x, y));
}

Action idleMotion(Idle idle) {
    switch (idle) {
        case Idle::sway: return sway(5);
        case Idle::propSway: return sway(1);
        case Idle::groundBreathe: return breathe(minscale, minscale);
        case Idle::detailBreathe: return breathe(1, 1);
        case Idle::blink: return forever(frames({"BT_selection1_2.png", "BT_selection1_2_1.png"}, 0.2f));
        case Idle::still: break;
    }
    // A still piece gets an empty wait, so that addPieces() can run the same sequence for all.
    return delay(0);
}

// A prop must come before the pieces it carries. Until one is met `prop` is null, and an onProp
// position would be read as a point of the street.
void addPieces(Node& street, Button& stall, const std::vector<Piece>& pieces) {
    Node* prop = nullptr;
    for (const auto& [picture, place, position, idle, idleStart] : pieces) {
        Node* carrier = place == Place::onStall ? &stall : place == Place::onProp ? prop : nullptr;
        Sprite& sprite = carrier ? carrier->add<Sprite>(stall.z(), picture, position)
                                 : addStretched(street, picture, position, stall.z());
        // They breathe at their own shape; stretched to the screen, their first breath would squeeze them.
        if (idle == Idle::groundBreathe) sprite.setScale(minscale);
        sprite.setAnchor(kFoot);
        sprite.run(sequence(delay(idleStart), idleMotion(idle)));
        if (place == Place::prop) prop = &sprite;
    }
}

/// Plays the pictures round and round, resting `pause` seconds before each round.
Sprite& addFlipBook(Button& stall, Vec2 position, const std::vector<std::string>& pictures, float secondsEach,
                    float pause = 0) {
    Sprite& sprite = stall.add<Sprite>(stall.z(), pictures.front(), position);
    // The rest is part of the loop: eight pictures of 0.2 seconds after a pause of 1 make rounds
    // of 2.6 seconds.
    sprite.run(forever(delay(pause), frames(pictures, secondsEach)));
    return sprite;
}

/// What is cooking on the stall.
void addAnimatedDetails(Dish dish, Button& stall) {
    switch (dish) {
        case Dish::chholeBhature:
            addFlipBook(stall, {289, 131}, {"steam1.png", "steam2.png", "steam3.png", "steam4.png"}, 0.1f)
                .setScale(0.5f);
            break;
        case Dish::kadaiPaneer:
            addFlipBook(stall, {394, 145},
                        {"BT_selection2_3_1.png", "BT_selection2_3_2.png", "BT_selection2_3_3.png",
                         "BT_selection2_3_4.png", "BT_selection2_3_5.png", "BT_selection2_3_6.png",
                         "BT_selection2_3_7.png", "BT_selection2_3_8.png"},
                        0.2f);
            break;
        case Dish::meduVada:
            // The jump has no offset and the flip is a full turn, so the picture lands as it
            // started and never drifts.
            stall.add<Sprite>(stall.z(), "BT_selection4_6.png", Vec2{418, 160})
                .run(forever(together(jumpBy(2, {}, 50), flipBy(2, -360)), delay(2)));
            break;
        case Dish::pavBhaji: {
            const std::vector<std::string> pictures{"BT_selection5_2_1.png", "BT_selection5_2_2.png",
                                                    "BT_selection5_2_3.png", "BT_selection5_2_4.png",
                                                    "BT_selection5_2_5.png", "BT_selection5_2_6.png",
                                                    "BT_selection5_2_7.png", "BT_selection5_2_8.png"};
            addFlipBook(stall, {252, 145}, pictures, 0.2f, 1);
            // The longer rest makes rounds of 3.1 seconds against 2.6, so the two keep shifting
            // against each other.
            addFlipBook(stall, {272, 146}, pictures, 0.2f, 1.5f);
            break;
        }
        default: break;
    }
}

}  // namespace

void buildStreet(Node& street, const std::function<void(Dish, Button& stall)>& onChosen) {
    addStretched(street, "BG_selection1.png", {1024, 384});
    addStretched(street, "BG_selection2.png", {3072, 384});

    for (const Stall& plan : kStalls) {
        const int number = static_cast<int>(plan.dish);
        auto& stall = street.add<Button>(10 + number, plan.picture, scaled(plan.position));
        // Each button keeps its own copy of `onChosen`, so the caller's function need not outlive
        // this call.
        stall.setOnClick([onChosen, dish = plan.dish, &stall] { onChosen(dish, stall); });
        stall.setTag(number);
        stall.setAnchor(kFoot);
        stall.setScale({scaleX, scaleY});
        // Number 3, for example, starts after 2.5 seconds.
        stall.run(sequence(delay(1 + 0.5f * number), breathe(scaleX, scaleY)));

        // This comes after the button is set up, because the pieces take their depth from it.
        addPieces(street, stall, plan.pieces);
        addAnimatedDetails(plan.dish, stall);
    }
}

}  // namespace tiffin
