/*
 * Keeps events in the order they were added and answers each query by scanning them all.
 */
#include "support/EventLog.h"

namespace tiffin {

void EventLog::add(Event event) {
    // The listener must run before the move below empties the event; the log does not hold it yet
    // at that point.
    if (onEvent) onEvent(event);
    events_.push_back(std::move(event));
}

std::vector<std::string> EventLog::details(std::string_view kind) const {
    std::vector<std::string> found;
    for (const Event& event : events_) {
        if (event.kind == kind) found.push_back(event.detail);
    }
    return found;
}

std::vector<double> EventLog::times(std::string_view kind, std::string_view detail) const {
    std::vector<double> found;
    for (const Event& event : events_) {
        if (event.kind == kind && (detail.empty() || event.detail == detail)) found.push_back(event.time);
    }
    return found;
}

int EventLog::count(std::string_view kind, std::string_view detail) const {
    return static_cast<int>(times(kind, detail).size());
}

}  // namespace tiffin
