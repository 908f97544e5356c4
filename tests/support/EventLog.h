#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tiffin {

/// Something that the game did: "sound add salt.mp3", "screen LevelSelect", "host loadAdmob", "done".
struct Event {
    double time;
    std::string kind;
    std::string detail;
};

class EventLog {
public:
    void add(Event event);
    /// Forgets what has happened so far.
    void clear() { events_.clear(); }

    const std::vector<Event>& all() const { return events_; }
    /// The details of the events of one kind, in order.
    std::vector<std::string> details(std::string_view kind) const;
    /// When each event of that kind happened; an empty `detail` matches any.
    std::vector<double> times(std::string_view kind, std::string_view detail = {}) const;
    int count(std::string_view kind, std::string_view detail = {}) const;

    std::function<void(const Event&)> onEvent;

private:
    std::vector<Event> events_;
};

}  // namespace tiffin
