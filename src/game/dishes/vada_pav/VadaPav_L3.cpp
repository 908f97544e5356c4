/*
 * Mixes a batter in a bowl instead of a pan, so there is no stove step at either end. The
 * constructor adjusts the base screen's settings and then calls addSprites(), which stacks seven
 * ingredient layers in the bowl and passes cook() the pouring steps, the stir and a closing step
 * that calls finish(). Containers stand to the left and right of the bowl and take turns.
 */
#include "game/dishes/vada_pav/VadaPav_L3.h"

#include "game/kitchen/TickCountedStir.h"

namespace tiffin {
namespace {

constexpr Vec2 kLeftSpot{103, 385};
constexpr Vec2 kRightSpot{787, 385};
// The two spouts tilt in opposite directions because the packets pour from opposite sides: the
// gram flour stands on the right with angle 80, the rice flour on the left with angle -120.
constexpr Spout kGramFlourSpout{.at = {35, 196}, .angle = 80, .grain = "mustard_powder_3.png"};
constexpr Spout kRiceFlourSpout{.at = {150, 196}, .angle = -120, .scale = 0.9f};

}  // namespace

// The 505 matches the x at which addSprites() centres the bowl, so the two should change together.
// The arrival time and the aim are set before addSprites() because that call already hands the
// steps to cook().
VadaPav_L3::VadaPav_L3() : ToolStepScreen({.step = 3}, 505) {
    arrivalSeconds = 3;
    aim = {502, 684};
    addSprites();
}

void VadaPav_L3::addSprites() {
    // The Vessel is made round a plain picture here, and the layers below are added through it
    // just as they are for a pan.
    const Vessel batterBowl{&addPicture(*this, "bowl.png", centred(505, 394))};
    Sprite* gramFlourLayer = batterBowl.growingLayer("vp3_bowl_gram_flour.png");
    Sprite* riceFlourLayer = batterBowl.growingLayer("vp3_bowl_flour.png");
    Sprite* sodaLayer = batterBowl.growingLayer("vp3_pan_baking_soda.png");
    Sprite* chilliLayer = batterBowl.fadingLayer("vp3_bowl_chilli_powder.png");
    Sprite* turmericLayer = batterBowl.fadingLayer("vp3_bowl_turmeric_powder.png");
    Sprite* saltLayer = batterBowl.fadingLayer("vp3_bowl_salt.png");
    Sprite* waterLayer = batterBowl.growingLayer("vp3_bowl_water.png");
    Sprite* mixLayer = batterBowl.fadingLayer("vp3_bowl_ani1.png");
    addDropTarget({502, 504});

    // Lists the layers in the order in which the steps fill them. mixLayer starts with the first
    // stirred picture and changes at counts 8 and 15.
    const Mixture batter{
        mixLayer,
        {gramFlourLayer, riceFlourLayer, sodaLayer, chilliLayer, turmericLayer, saltLayer, waterLayer},
        {{8, "vp3_bowl_ani2.png"}, {15, "vp3_bowl_ani3.png"}}};

    // Steps alternate right and left, and those on the left also pass Side::left. Each pourAt
    // keeps the container on its own side of the other's: gram flour pours at x 660 and rice flour
    // at 380. The water is seventh and has no partner, so it arrives alone. The last step has no
    // item, only an action that ends the screen once the stir is done.
    cook({
        {.item = pantry.packet(kRightSpot, "gram_flour_1.png", kGramFlourSpout, "gram_flour_2.png"),
         .voice = "add gram flour.mp3",
         .into = gramFlourLayer,
         .hint = {845, 658},
         .arrives = Arrival::withNext,
         .pourAt = Vec2{660, 500}},
        {.item =
             pantry.packet(kLeftSpot, "rice_flour_1.png", kRiceFlourSpout, "rice_flour_2.png", Side::left),
         .voice = "add rice flour.mp3",
         .into = riceFlourLayer,
         .hint = {151, 658},
         .pourAt = Vec2{380, 530}},
        {.item = pantry.packet(kRightSpot, "baking_powder_1.png", kSmallPacketSpout, "baking_powder_2.png"),
         .voice = "add baking soda.mp3",
         .into = sodaLayer,
         .hint = {845, 658},
         .arrives = Arrival::withNext,
         .pourAt = Vec2{630, 500}},
        {.item = pantry.shaker(kLeftSpot, kChilliPowder, Side::left),
         .voice = "add chilli powder.mp3",
         .into = chilliLayer,
         .hint = {151, 658},
         .pourAt = Vec2{430, 590}},
        {.item = pantry.shaker(kRightSpot, kTurmericPowder),
         .voice = "add turmeric powder.mp3",
         .into = turmericLayer,
         .hint = {825, 658},
         .arrives = Arrival::withNext,
         .pourAt = Vec2{550, 600}},
        {.item = pantry.shaker(kLeftSpot, kSalt, Side::left),
         .voice = "add salt.mp3",
         .into = saltLayer,
         .hint = {131, 658},
         .pourAt = Vec2{250, 600}},
        {.item = pantry.jug(kRightSpot),
         .voice = "add water.mp3",
         .into = waterLayer,
         .hint = {845, 678},
         .arrives = Arrival::alone,
         .pourAt = Vec2{660, 612}},
        stirStep(*this, {.mixture = batter,
                         .restingPicture = "spatula_2_1.png",
                         .stirringPicture = "spatula_2.png",
                         .landing = {612, 410},
                         .hint = {577, 501},
                         .followBox = {456, 352, 303, 290},
                         .simmers = false}),
        {.playAtOnce = [this] { finish(); }},
    });
}

}  // namespace tiffin
