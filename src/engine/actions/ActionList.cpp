#include "engine/actions/ActionList.h"

#include <algorithm>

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
    auto entry = entries_.begin();
    for (std::size_t left = entries_.size(); left > 0; --left, ++entry) {
        auto& [action, playback, begun] = *entry;
        if (!playback.stopped && !std::exchange(begun, true)) action->begin(playback, playback.startTime);
        if (playback.stopped) continue;

        const double time = engine().clock().now() - playback.startTime;
        const bool isOver = action->isOverAt(time);
        action->seek(playback, isOver ? action->duration() : time);
        if (isOver) playback.stopped = true;
    }
    entries_.remove_if([](const Entry& e) { return e.playback.stopped; });
}

}  // namespace tiffin
