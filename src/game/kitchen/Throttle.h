#pragma once

#include "engine/Engine.h"

namespace tiffin {

/// Lets something happen at most once in so many seconds, however often it is asked for.
class Throttle {
public:
    explicit Throttle(float seconds) : seconds(seconds) {}

    bool allows() {
        const double now = engine().clock().now();
        if (now < busyUntil) return false;
        busyUntil = now + seconds - 1e-4;
        return true;
    }

private:
    float seconds;
    double busyUntil = 0;
};

}  // namespace tiffin
