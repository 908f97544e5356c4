#pragma once

#include <cstdint>

namespace tiffin {

/// A small seeded generator (SplitMix64) that gives the same numbers on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint32_t next() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
    }

    float between(float low, float high) {
        return low + (high - low) * static_cast<float>(next() >> 8) / (1 << 24);
    }

private:
    std::uint64_t state_;
};

}  // namespace tiffin
