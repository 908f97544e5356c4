#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

// The words of a timed chain. Times are in seconds, angles in degrees, clockwise:
//
//     lid.run(sequence(moveTo(0.5f, spot), delay(0.5f), call([this] { startClock(); })));

namespace tiffin {

// Moves and jumps add up: with each other, and with anything else that moves the node meanwhile.
Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float x, float y);
/// Takes the shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
/// Turns the picture about its vertical axis, like a tossed pancake.
Action flipBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
/// Shows each picture in turn on a sprite.
Action frames(const std::vector<std::string>& pictures, float secondsEach);

Action delay(float seconds);
Action call(std::function<void()> callback);
Action appear();
Action vanish();
Action placeAt(Vec2 position);

/// One after the other. Time left over from a step goes to the next.
Action sequence(std::vector<Action> steps);
/// Side by side, for as long as the longest takes.
Action together(std::vector<Action> parts);
Action repeat(int times, Action action);
Action forever(Action action);

/// Pulls back before it starts, overshoots at the end, or both.
Action easeBackIn(Action action);
Action easeBackOut(Action action);
Action easeBackInOut(Action action);

template <std::same_as<Action>... Actions>
std::vector<Action> listOf(Actions... actions) {
    std::vector<Action> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <std::same_as<Action>... Actions>
Action sequence(Actions... steps) {
    return sequence(listOf(std::move(steps)...));
}

template <std::same_as<Action>... Actions>
Action together(Actions... parts) {
    return together(listOf(std::move(parts)...));
}

/// Repeats the sequence of its arguments.
template <std::same_as<Action>... Actions>
Action forever(Action first, Action second, Actions... rest) {
    return forever(sequence(std::move(first), std::move(second), std::move(rest)...));
}

}  // namespace tiffin
