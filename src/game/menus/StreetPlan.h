/*
 * Describes the street as a table that buildStreet() reads from top to bottom: seven stalls from
 * left to right, each with the pieces that belong to it. A piece names its picture, the space its
 * position is measured in, and how and when it starts to move. Moving something is therefore a
 * change of numbers here, while the motions themselves are coded with the builder. The table holds
 * vectors and is filled as the program starts, so the initialisers of other globals must not count
 * on it.
 */
#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "game/frame/Globals.h"

// Where everything on the street stands. Every picture is placed by the middle of its lower edge.

namespace tiffin::street {

// Decides both the parent of the picture and the meaning of its position. Pieces on a stall or a
// prop move with it, so they sway or breathe along on top of their own motion; the first two kinds
// are stretched to the screen one by one.
enum class Place {
    street,   ///< at a design point of the street
    prop,     ///< the same, for the one thing beside each stall that carries pictures of its own
    onStall,  ///< in the stall's own space
    onProp,   ///< in the prop's own space
};

// In the table each moving kind but `blink` has its own series of starts: groundBreathe runs from
// 1.5 to 7 seconds in steps of 0.5, and detailBreathe from 1.8 to 13 in steps of 0.8. `blink`
// plays two fixed pictures of the first stall, whatever picture the piece itself names, so it
// suits no other piece.
enum class Idle { still, sway, propSway, groundBreathe, detailBreathe, blink };

// Filled by position, and addPieces() unpacks it by position too, so a new or moved field must be
// changed in both places. The last two fields may be left out: {"BT_selection1_3.png",
// Place::onStall, {284, 85}} stands still and waits for nothing.
struct Piece {
    // Only the pointer is kept, so it must point at text that lives as long as the table, as a
    // literal does.
    const char* picture;
    Place place;
    // Measured as `place` says: {270, 188} for the first prop is a point of the street, but {81,
    // 94} for a piece on that prop counts within the prop, and stays right when the prop is moved.
    Vec2 position;
    Idle idle = Idle::still;
    /// The starts are staggered, so that the street never moves in step.
    float idleStart = 0;
};

// One button of the street together with its surroundings.
struct Stall {
    // Its number becomes the button's tag and is added to 10 for its depth, so no two stalls
    // should share a dish.
    Dish dish;
    const char* picture;
    // In design units along the whole street; buildStreet() scales it to the screen.
    Vec2 position;
    // Added in this order. Put the prop ahead of its onProp pieces, and give a stall no more than
    // one: a second would take over the pieces that follow it.
    std::vector<Piece> pieces;
};

// clang-format off
inline const Stall kStalls[] = {
    {Dish::chholeBhature, "BT_selection1.png", {303, 309}, {
        {"BG_selection_item3.png", Place::street, {118, 280}, Idle::groundBreathe, 1.5f},
        {"BT_selection1_1.png", Place::prop, {270, 188}, Idle::propSway, 1.5f},
        {"BT_selection1_2.png", Place::onStall, {220, 80}, Idle::blink},
        {"BT_selection1_3.png", Place::onStall, {284, 85}},
        {"BT_selection1_4.png", Place::onProp, {81, 94}, Idle::detailBreathe, 1.8f},
        {"BT_selection1_5.png", Place::onProp, {126, 93}, Idle::detailBreathe, 2.6f},
    }},
    {Dish::kadaiPaneer, "BT_selection2.png", {785, 227}, {
        {"BG_selection_item6.png", Place::street, {622, 285}, Idle::groundBreathe, 2},
        {"BG_selection_item2.png", Place::street, {538, 310}, Idle::sway, 1.5f},
        {"BG_selection_item1.png", Place::street, {692, 242}, Idle::groundBreathe, 2.5f},
        {"BT_selection2_1.png", Place::prop, {1022, 163}, Idle::propSway, 2},
        {"BT_selection2_2.png", Place::onStall, {308, 104}},
        {"BT_selection2_3.png", Place::onStall, {396, 110}},
        {"BT_selection2_5.png", Place::onProp, {85, 90}, Idle::detailBreathe, 3.4f},
        {"BT_selection2_4.png", Place::onProp, {134, 91}, Idle::detailBreathe, 4.2f},
    }},
    {Dish::idliSambar, "BT_selection3.png", {1351, 237}, {
        {"BG_selection_item3.png", Place::street, {1138, 314}, Idle::groundBreathe, 3},
        {"BG_selection_item4.png", Place::street, {1358, 284}, Idle::groundBreathe, 3.5f},
        {"BT_selection3_1.png", Place::prop, {1549, 158}, Idle::propSway, 2.5f},
        {"BT_selection3_7.png", Place::onStall, {240, 190}},
        {"BT_selection3_7.png", Place::onStall, {470, 188}},
        {"BT_selection3_2.png", Place::onStall, {222, 132}},
        {"BT_selection3_2.png", Place::onStall, {490, 132}},
        {"BT_selection3_3.png", Place::onStall, {455, 127}},
        {"BT_selection3_4.png", Place::onStall, {256, 128}},
        {"BT_selection3_6.png", Place::onProp, {79, 94}, Idle::detailBreathe, 5},
        {"BT_selection3_5.png", Place::onProp, {134, 95}, Idle::detailBreathe, 5.8f},
    }},
    {Dish::meduVada, "BT_selection4.png", {1916, 162}, {
        {"BG_selection_item1.png", Place::street, {1702, 231}, Idle::groundBreathe, 4},
        {"BG_selection_item2.png", Place::street, {1793, 172}, Idle::sway, 2},
        {"BT_selection4_1.png", Place::prop, {1986, 82}, Idle::propSway, 3},
        {"BT_selection4_2.png", Place::onStall, {326, 99}},
        {"BT_selection4_3.png", Place::onStall, {419, 102}},
        {"BT_selection4_5.png", Place::onProp, {138, 91}, Idle::detailBreathe, 6.6f},
        {"BT_selection4_4.png", Place::onProp, {97, 98}, Idle::detailBreathe, 7.4f},
        {"BT_selection4_5.png", Place::onProp, {64, 92}, Idle::detailBreathe, 8.2f},
    }},
    {Dish::pavBhaji, "BT_selection5.png", {2436, 266}, {
        {"BG_selection_item5.png", Place::street, {2246, 235}, Idle::groundBreathe, 4.5f},
        {"BG_selection_item1.png", Place::street, {2700, 260}, Idle::groundBreathe, 5},
        {"BG_selection_item5.png", Place::street, {2861, 301}, Idle::groundBreathe, 5.5f},
        {"BT_selection5_1.png", Place::prop, {2392, 156}, Idle::propSway, 3.5f},
        {"BT_selection5_2.png", Place::onStall, {261, 85}},
        {"BT_selection5_3.png", Place::onProp, {74, 88}, Idle::detailBreathe, 9},
        {"BT_selection5_4.png", Place::onProp, {133, 88}, Idle::detailBreathe, 9.8f},
    }},
    {Dish::vadaPav, "BT_selection6.png", {3018, 196}, {
        {"BG_selection_item4.png", Place::street, {3173, 242}, Idle::groundBreathe, 6},
        {"BG_selection_item2.png", Place::street, {3281, 236}, Idle::sway, 2.5f},
        {"BT_selection6_1.png", Place::prop, {2907, 132}, Idle::propSway, 4},
        {"BT_selection6_5.png", Place::onStall, {302, 170}},
        {"BT_selection6_5.png", Place::onStall, {378, 170}},
        {"BT_selection6_7.png", Place::onStall, {300, 109}},
        {"BT_selection6_6.png", Place::onStall, {374, 111}},
        {"BT_selection6_3.png", Place::onProp, {65, 92}, Idle::detailBreathe, 10.6f},
        {"BT_selection6_2.png", Place::onProp, {102, 107}, Idle::detailBreathe, 11.4f},
        {"BT_selection6_4.png", Place::onProp, {134, 82}, Idle::detailBreathe, 12.2f},
    }},
    {Dish::rasgulla, "BT_selection7.png", {3600, 280}, {
        {"BG_selection_item1.png", Place::street, {3448, 286}, Idle::groundBreathe, 6.5f},
        {"BG_selection_item3.png", Place::street, {3936, 311}, Idle::groundBreathe, 7},
        {"BT_selection7_1.png", Place::prop, {3670, 172}, Idle::propSway, 4.5f},
        {"BT_selection7_3.png", Place::onStall, {351, 106}},
        {"BT_selection7_2.png", Place::onStall, {427, 115}},
        {"BT_selection7_4.png", Place::onProp, {72, 95}, Idle::detailBreathe, 13},
        {"BT_selection7_5.png", Place::onProp, {124, 88}},
    }},
};
// clang-format on

}  // namespace tiffin::street
