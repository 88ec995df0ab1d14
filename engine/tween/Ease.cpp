/*
 * Turns tween progress into eased progress with one formula per curve and no stored state.
 * EaseValue first settles the shape parameters, replacing NaN with defaults, then switches on the
 * curve; the bounce and elastic families share helper functions. Progress is not clamped in
 * general: only the Expo and Elastic curves pin their ends.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Phase shift of Penner's elastic curves for amplitude a and period p.
float ElasticShift(float a, float p) {
    // Both branches agree at a = 1, where asin(1) is a quarter turn and gives p / 4. Below 1,
    // asin(1 / a) would be NaN.
    return a <= 1.0f ? p / 4.0f : p / (2.0f * kPi) * std::asin(1.0f / a);
}

// The shift makes the wave exactly -1 at u = 0, up to rounding, for an amplitude of 1 or more.
// OutElastic thus starts at -1 + 1 = 0 and InElastic ends at 1.
float ElasticWave(float u, float a, float p) {
    return a * std::sin((u - ElasticShift(a, p)) * 2.0f * kPi / p);
}

}  // namespace

float EaseValue(Ease ease, float t, float overshoot, float period) {
    // A given overshoot of 0 is kept and turns InBack into a plain cubic; only NaN picks the
    // default.
    const float back = std::isnan(overshoot) ? kBackOvershoot : overshoot;
    const float amplitude = std::isnan(overshoot) || overshoot < 1.0f ? 1.0f : overshoot;
    // ElasticWave divides by the period, so zero and negative values also fall back to the curve's
    // default.
    const bool periodSet = !std::isnan(period) && period > 0.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            // The halves meet at 0.5: 2 * 0.25 on the left, 1 - 1 / 2 on the right. The cubic to
            // quintic InOut curves are joined the same way.
            return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1.0f - std::pow(1.0f - t, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            return 1.0f - std::pow(1.0f - t, 5.0f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16.0f * t * t * t * t * t
                            : 1.0f - std::pow(-2.0f * t + 2.0f, 5.0f) / 2.0f;
        case Ease::InExpo:
            // The formula alone would give 2^-10, about 0.001, at t = 0, so the start is pinned to
            // keep the tween from jumping.
            return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc:
            // The fmax keeps a t slightly outside the range from giving sqrt a negative number and
            // so NaN.
            return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t));
        case Ease::OutCirc:
            return std::sqrt(std::fmax(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(std::fmax(0.0f, 1.0f - 4.0f * t * t))) / 2.0f
                            : (std::sqrt(std::fmax(0.0f, 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f))) +
                               1.0f) /
                                  2.0f;
        case Ease::InElastic: {
            if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
            const float p = periodSet ? period : 0.3f;
            return -std::exp2(10.0f * (t - 1.0f)) * ElasticWave(t - 1.0f, amplitude, p);
        }
        case Ease::OutElastic: {
            if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
            const float p = periodSet ? period : 0.3f;
            return std::exp2(-10.0f * t) * ElasticWave(t, amplitude, p) + 1.0f;
        }
        case Ease::InOutElastic: {
            if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
            const float p = periodSet ? period : 0.45f;
            // Maps progress to [-1, 1] with the join at u = 0, where both halves give 0.5.
            const float u = 2.0f * t - 1.0f;
            if (u < 0.0f) return -0.5f * std::exp2(10.0f * u) * ElasticWave(u, amplitude, p);
            return 0.5f * std::exp2(-10.0f * u) * ElasticWave(u, amplitude, p) + 1.0f;
        }
        case Ease::InBack:
            // Dips below zero first: the default overshoot reaches about -0.1 near t = 0.42.
            return (back + 1.0f) * t * t * t - back * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (back + 1.0f) * u * u * u + back * u * u;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, so the overshoot is enlarged to make up for it:
            // the default still dips to about -0.1.
            const float s = back * 1.525f;
            return t < 0.5f
                       ? (std::pow(2.0f * t, 2.0f) * ((s + 1.0f) * 2.0f * t - s)) / 2.0f
                       : (std::pow(2.0f * t - 2.0f, 2.0f) * ((s + 1.0f) * (t * 2.0f - 2.0f) + s) +
                          2.0f) /
                             2.0f;
        }
        case Ease::InBounce:
            // The Out curve turned around in both time and value, so its small bounces come first.
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value outside the enum, which then acts as Linear.
    return t;
}

}  // namespace Engine
