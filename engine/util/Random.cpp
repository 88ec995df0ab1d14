/*
 * Draws repeatable random numbers from a 64-bit state that NextUInt advances. Every other draw
 * goes through it, so the order of calls decides what each gets.
 */
#include "engine/util/Random.h"

namespace Engine {

// PCG32 (XSH RR): small, fast and identical on every compiler.
void Random::Seed(uint64_t seed) {
    state_ = 0;
    // The increment must be odd for the generator to run through its full period.
    increment_ = (seed << 1u) | 1u;
    NextUInt();
    state_ += seed;
    NextUInt();
}

uint32_t Random::NextUInt() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ull + increment_;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, as max - min can exceed the int range.
    auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    // Lemire's unbiased multiply-and-reject.
    uint64_t m = static_cast<uint64_t>(NextUInt()) * span;
    auto low = static_cast<uint32_t>(m);
    // For a span of 6 the threshold is 4, so low values 0 to 3 are drawn again.
    if (low < span) {
        uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = static_cast<uint64_t>(NextUInt()) * span;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<int>(min + static_cast<int64_t>(m >> 32));
}

float Random::Value() {
    constexpr uint32_t kMax = (1u << 24) - 1u;
    // 24 bits fit a float exactly, so the largest draw gives exactly 1.
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>(kMax);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

}  // namespace Engine
