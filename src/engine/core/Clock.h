#pragma once

#include <optional>
#include <utility>

namespace tiffin {

/// Game time in seconds. It only moves when a frame is stepped.
class Clock {
public:
    double now() const { return now_; }
    void advance(double seconds) { now_ += seconds; }

    /// When something started at this point begins: now, or, inside a timed callback, the exact moment
    /// that callback was due. This is why chains of callbacks do not drift by a frame a link.
    double moment() const { return due_.value_or(now_); }

    template <typename Work>
    void backdate(double due, Work&& work) {
        const auto outer = std::exchange(due_, due);
        work();
        due_ = outer;
    }

private:
    double now_ = 0;
    std::optional<double> due_;
};

}  // namespace tiffin
