#pragma once

#include <cstdint>

namespace Engine {

// The one seedable uniform random source. Same seed, same sequence, on every platform:
// the mapping to ranges is ours, not the standard library's distributions.
class Random {
public:
    explicit Random(uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }

    void Seed(uint64_t seed);
    // [min, max): the upper bound is excluded; returns min when max <= min.
    int Range(int min, int max);
    // [min, max]: both bounds included.
    float Range(float min, float max);
    // [0, 1], both included.
    float Value();
    uint32_t NextUInt();

private:
    uint64_t state_ = 0;
    uint64_t increment_ = 0;
};

}  // namespace Engine
