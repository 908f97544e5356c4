// The actions that arrange other actions in time.

#include <algorithm>
#include <cassert>

#include "engine/Engine.h"
#include "engine/actions/Actions.h"

namespace tiffin {
namespace {

// Does its work in begin and has no length, so seek has nothing to add; each begin calls the
// callback once.
class Callback final : public TimedChange {
public:
    explicit Callback(std::function<void()> callback) : TimedChange(0), callback_(std::move(callback)) {}

    // While the callback runs, Clock::moment() gives the due moment instead of the frame's time,
    // so what it starts by that moment loses nothing to a late frame.
    void begin(Playback&, double moment) override { engine().clock().backdate(moment, callback_); }
    void seek(Playback&, double) override {}

private:
    std::function<void()> callback_;
};

/// Plays its steps in order, `rounds` times over.
class Sequence final : public TimedChange {
public:
    // The base class is initialised first, so the length is read from steps before they are moved
    // away. Steps of 0.5 and 1 second in 3 rounds last 4.5 seconds.
    Sequence(std::vector<Action> steps, double rounds)
        : TimedChange(lengthOf(steps) * rounds), steps_(std::move(steps)), rounds_(rounds) {}

    // Resets all progress, because an enclosing Sequence begins the same object again in each of
    // its rounds. The first step is begun by seek, not here.
    void begin(Playback&, double moment) override {
        moment_ = moment;
        finished_ = 0;
        stepStart_ = 0;
        stepBegun_ = false;
    }

    void seek(Playback& playback, double time) override {
        // One call may finish several steps. With steps of 0.5 and 1 second, seek(0.7) ends the
        // first at 0.5, begins the second as of moment_ + 0.5 and seeks it to 0.2. Without steps
        // the bound is 0, so the remainder below is not reached.
        while (finished_ < steps_.size() * rounds_ && !playback.stopped) {
            TimedChange& step = *steps_[finished_ % steps_.size()];
            if (!std::exchange(stepBegun_, true)) step.begin(playback, moment_ + stepStart_);
            if (!step.isOverAt(time - stepStart_)) return step.seek(playback, time - stepStart_);
            // A finished step is brought exactly to its end before the next one begins, since the
            // next may read the node's state when it begins.
            step.seek(playback, step.duration());
            stepStart_ += step.duration();
            stepBegun_ = false;
            // Counts on through all the rounds; the remainder above turns it into an index, so the
            // fourth of three steps is the first again.
            ++finished_;
        }
    }

private:
    static double lengthOf(const std::vector<Action>& steps) {
        double length = 0;
        for (const Action& step : steps) length += step->duration();
        return length;
    }

    std::vector<Action> steps_;
    double rounds_;
    double moment_ = 0;
    std::size_t finished_ = 0;
    double stepStart_ = 0;
    bool stepBegun_ = false;
};

class Together final : public TimedChange {
public:
    explicit Together(std::vector<Action> parts) : TimedChange(longestOf(parts)), parts_(std::move(parts)) {}

    void begin(Playback& playback, double moment) override {
        for (const Action& part : parts_) {
            // Tested before each part, as a callback in an earlier part may have stopped the
            // playback.
            if (!playback.stopped) part->begin(playback, moment);
        }
    }

    void seek(Playback& playback, double time) override {
        for (const Action& part : parts_) {
            // A shorter part waits at its end; the longest follow an easing's overshoot.
            const bool waits = part->duration() < duration() && part->isOverAt(time);
            // With parts of 1 and 2 seconds, seek(1.5) puts the first at 1 and the second at 1.5.
            if (!playback.stopped) part->seek(playback, waits ? part->duration() : time);
        }
    }

private:
    static double longestOf(const std::vector<Action>& parts) {
        double longest = 0;
        for (const Action& part : parts) longest = std::max(longest, part->duration());
        return longest;
    }

    std::vector<Action> parts_;
};

// Bends the time that the inner action sees but keeps its length and its beginning. The curve may
// leave 0 to 1, so the inner action has to bear times before its start and beyond its end.
class Eased final : public TimedChange {
public:
    using Curve = double (*)(double);

    Eased(Action action, Curve curve)
        : TimedChange(action->duration()), action_(std::move(action)), curve_(curve) {}

    void begin(Playback& playback, double moment) override { action_->begin(playback, moment); }
    void seek(Playback& playback, double time) override {
        // At the end the curve is passed over, so that rounding cannot leave the inner action just
        // short of finishing.
        action_->seek(playback, isOverAt(time) ? duration() : curve_(time / duration()) * duration());
    }

private:
    Action action_;
    Curve curve_;
};

/// Dips to -0.1 on the way from 0 to 1 with the usual `pull`.
double back(double t, double pull = 1.70158) {
    // Exactly 0 at 0 and 1 at 1 for any pull. With the usual one it is negative until t is about
    // 0.63; at 0.5 it is about -0.088.
    return t * t * ((pull + 1) * t - pull);
}

}  // namespace

Action call(std::function<void()> callback) {
    return std::make_unique<Callback>(std::move(callback));
}

Action sequence(std::vector<Action> steps) {
    return std::make_unique<Sequence>(std::move(steps), 1);
}

Action together(std::vector<Action> parts) {
    return std::make_unique<Together>(std::move(parts));
}

Action repeat(int times, Action action) {
    // A sequence of one step, begun anew for each round. With 0 times it has no length and does
    // nothing.
    return std::make_unique<Sequence>(listOf(std::move(action)), times);
}

Action forever(Action action) {
    assert(action->duration() > 0 && "an instant repeated forever would never give the frame back");
    return std::make_unique<Sequence>(listOf(std::move(action)), TimedChange::kEndless);
}

Action easeBackIn(Action action) {
    return std::make_unique<Eased>(std::move(action), [](double t) { return back(t); });
}

Action easeBackOut(Action action) {
    // The same curve turned round: it passes 1 and comes back, being about 1.088 at 0.5.
    return std::make_unique<Eased>(std::move(action), [](double t) { return 1 - back(1 - t); });
}

Action easeBackInOut(Action action) {
    return std::make_unique<Eased>(std::move(action), [](double t) {
        constexpr double kPull = 2.5949;  // each half is squeezed, so it pulls harder for the same dip
        // Both halves give 0.5 at the middle, so they join without a jump. At 0.25 the first gives
        // about -0.1.
        return t < 0.5 ? back(2 * t, kPull) / 2 : 1 - back(2 - 2 * t, kPull) / 2;
    });
}

}  // namespace tiffin
