/*
 * Simulates colour-vision deficiencies and measures how far apart two colours look. Both paths
 * first decode sRGB to linear light, where mixing channels by a matrix is meaningful.
 * SimulateColorVision then applies one matrix and encodes back to sRGB, while SrgbToLab goes on
 * through XYZ to Lab, where DeltaE takes a plain distance. To compare colours as a dichromat sees
 * them, simulate both before calling DeltaE.
 */
#include "engine/render/ColorVision.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

namespace Engine {
namespace {

float ToLinear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float ToSrgb(float c) {
    // The simulation matrices can leave the 0 to 1 range: pure red under kProtanopia gives a
    // linear blue of -0.003882, which becomes 0 here.
    c = std::clamp(c, 0.0f, 1.0f);
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

// Row-major as published; glm's constructor takes columns, hence the transpose.
glm::mat3 Rows(float a, float b, float c, float d, float e, float f, float g, float h, float i) {
    return glm::transpose(glm::mat3(a, b, c, d, e, f, g, h, i));
}

}  // namespace

glm::vec3 SimulateColorVision(const glm::vec3& srgb, ColorVision vision) {
    // Each row of the three matrices sums to 1 within rounding, so greys stay grey; keep that when
    // changing a coefficient.
    static const glm::mat3 kProtanopia =
        Rows(0.152286f, 1.052583f, -0.204868f, 0.114503f, 0.786281f, 0.099216f, -0.003882f,
             -0.048116f, 1.051998f);
    static const glm::mat3 kDeuteranopia =
        Rows(0.367322f, 0.860646f, -0.227968f, 0.280085f, 0.672501f, 0.047413f, -0.011820f,
             0.042940f, 0.968881f);
    static const glm::mat3 kTritanopia =
        Rows(1.255528f, -0.076749f, -0.178779f, -0.078411f, 0.930809f, 0.147602f, 0.004733f,
             0.691367f, 0.303900f);
    const glm::mat3* m = nullptr;
    switch (vision) {
        case ColorVision::Normal:
            // Returned as given, without the clamping the other cases get from ToSrgb.
            return srgb;
        case ColorVision::Protanopia:
            m = &kProtanopia;
            break;
        case ColorVision::Deuteranopia:
            m = &kDeuteranopia;
            break;
        case ColorVision::Tritanopia:
            m = &kTritanopia;
            break;
    }
    const glm::vec3 linear(ToLinear(srgb.x), ToLinear(srgb.y), ToLinear(srgb.z));
    const glm::vec3 seen = *m * linear;
    return {ToSrgb(seen.x), ToSrgb(seen.y), ToSrgb(seen.z)};
}

glm::vec3 SrgbToLab(const glm::vec3& srgb) {
    const glm::vec3 l(ToLinear(std::clamp(srgb.x, 0.0f, 1.0f)),
                      ToLinear(std::clamp(srgb.y, 0.0f, 1.0f)),
                      ToLinear(std::clamp(srgb.z, 0.0f, 1.0f)));
    // Dividing by the white point brings white to about 1 on each axis, so it comes out near L
    // 100, a 0, b 0.
    const float x = (0.4124f * l.x + 0.3576f * l.y + 0.1805f * l.z) / 0.95047f;
    const float y = 0.2126f * l.x + 0.7152f * l.y + 0.0722f * l.z;
    const float z = (0.0193f * l.x + 0.1192f * l.y + 0.9505f * l.z) / 1.08883f;
    // The straight segment replaces the cube root near zero, where its slope grows without bound;
    // black gives f = 16 / 116 and so L = 0.
    auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
    return {116.0f * f(y) - 16.0f, 500.0f * (f(x) - f(y)), 200.0f * (f(y) - f(z))};
}

float DeltaE(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(SrgbToLab(a), SrgbToLab(b));
}

}  // namespace Engine
