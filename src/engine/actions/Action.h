#pragma once

#include <cstdint>
#include <limits>
#include <memory>

namespace tiffin {

class Node;

/// One action being played on one node.
struct Playback {
    Node& node;
    double startTime;
    bool stopped = false;
};

/// A change to a node that takes time. Made by the functions of "Actions.h", started by `Node::run`.
class TimedChange {
public:
    static constexpr double kEndless = std::numeric_limits<double>::infinity();

    explicit TimedChange(double duration) : duration_(duration) {}
    virtual ~TimedChange() = default;

    double duration() const { return duration_; }
    /// Forgives the rounding of frame times, so that half a second is thirty frames and never thirty-one.
    bool isOverAt(double time) const { return time >= duration_ - 1e-4; }

    /// Called when its turn comes, and again for every repeat. `moment` is that time on the game clock.
    virtual void begin(Playback& playback, double moment) = 0;
    /// Shows the state `time` seconds after the beginning. Easings may ask for times before or after it.
    virtual void seek(Playback& playback, double time) = 0;

private:
    double duration_;
};

using Action = std::unique_ptr<TimedChange>;

/// Names one action that a node runs, so that it alone can be stopped. Never the same twice on a node.
enum class ActionId : std::uint64_t { none = 0 };

}  // namespace tiffin
