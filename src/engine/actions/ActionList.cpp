/*
 * Plays a node's actions against the game clock. Stopping only marks an entry, and the end of a
 * step removes what is marked, so a callback can stop its own action without destroying it in the
 * middle of the call.
 */
#include "engine/actions/ActionList.h"

#include <algorithm>
#include <ranges>

#include "engine/Engine.h"

namespace tiffin {

ActionId ActionList::add(Node& node, Action action) {
    // Counts from 1, so `none` is not handed out.
    lastId_ = ActionId{static_cast<std::uint64_t>(lastId_) + 1};
    entries_.push_back({std::move(action), {node, engine().clock().moment()}, lastId_});
    return lastId_;
}

void ActionList::stop(ActionId id) {
    for (Entry& entry : entries_) {
        if (entry.id == id) entry.playback.stopped = true;
    }
}

void ActionList::stopAll() {
    for (Entry& entry : entries_) entry.playback.stopped = true;
}

int ActionList::count() const {
    return static_cast<int>(
        std::ranges::count_if(entries_, [](const Entry& e) { return !e.playback.stopped; }));
}

void ActionList::step() {
    // Actions started together must all see the node as it was, so all begin before any advances.
    const auto present = std::views::counted(entries_.begin(), std::ssize(entries_));
    // The length was fixed above, so entries that callbacks append are left out, and list
    // iterators survive the appending.
    for (auto& [action, playback, id, begun] : present) {
        if (playback.stopped || std::exchange(begun, true)) continue;
        action->begin(playback, playback.startTime);
        if (!playback.stopped) action->seek(playback, 0);
    }
    for (auto& [action, playback, id, begun] : present) {
        if (playback.stopped) continue;
        const double time = engine().clock().now() - playback.startTime;
        const bool isOver = action->isOverAt(time);
        // The last seek lands exactly on the end: a 0.5 second action reached at 0.52 is shown at
        // 0.5.
        action->seek(playback, isOver ? action->duration() : time);
        if (isOver) playback.stopped = true;
    }
    entries_.remove_if([](const Entry& e) { return e.playback.stopped; });
}

}  // namespace tiffin
