#include "engine/actions/ActionList.h"

#include <algorithm>
#include <ranges>

#include "engine/Engine.h"

namespace tiffin {

void ActionList::add(Node& node, Action action) {
    entries_.push_back({std::move(action), {node, engine().clock().moment()}});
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
    for (auto& [action, playback, begun] : present) {
        if (playback.stopped || std::exchange(begun, true)) continue;
        action->begin(playback, playback.startTime);
        if (!playback.stopped) action->seek(playback, 0);
    }
    for (auto& [action, playback, begun] : present) {
        if (playback.stopped) continue;
        const double time = engine().clock().now() - playback.startTime;
        const bool isOver = action->isOverAt(time);
        action->seek(playback, isOver ? action->duration() : time);
        if (isOver) playback.stopped = true;
    }
    entries_.remove_if([](const Entry& e) { return e.playback.stopped; });
}

}  // namespace tiffin
