/*
 * Rasterises the UI shapes into a square one-channel coverage atlas and tells where each one lies
 * in it. Build tests sample points of each cell against Inside, which describes a shape by simple
 * geometry in a -1 to 1 square, and stores the share of hits. Region returns the matching texture
 * coordinates. Both number the cells by enum value minus one, row by row, so a change of layout
 * must be made in both.
 */
#include "engine/render/UiAtlas.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include <glm/geometric.hpp>

namespace Engine {
namespace {

using glm::vec2;

bool InBox(vec2 p, vec2 center, vec2 half) {
    return std::abs(p.x - center.x) <= half.x && std::abs(p.y - center.y) <= half.y;
}

bool InDisc(vec2 p, vec2 center, float r) {
    return glm::length(p - center) <= r;
}

// Even-odd test: a ray towards +x flips the state at each edge it crosses, so concave outlines
// work and the points may run either way round.
bool InPolygon(vec2 p, std::initializer_list<vec2> points) {
    bool inside = false;
    const vec2* v = points.begin();
    std::size_t n = points.size();
    // Using the same strict comparison for both ends counts a shared corner once and skips level
    // edges, which also keeps the divisor from being zero.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++)
        if ((v[i].y > p.y) != (v[j].y > p.y) &&
            p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    return inside;
}

// p in [-1, 1]^2, y up.
bool Inside(UiShape shape, vec2 p) {
    switch (shape) {
        case UiShape::Solid:
            return true;
        case UiShape::RoundedRect: {
            const float r = UiAtlas::kCornerShare * 2.0f;
            // q is how far p lies beyond the inner box, zero on an axis where it does not. If r
            // were 0.5, (0.9, 0.2) gives (0.4, 0) and is inside, while (0.9, 0.9) gives a length
            // of 0.57 and is cut off.
            vec2 q = glm::max(glm::abs(p) - vec2(1.0f - r), vec2(0.0f));
            return glm::length(q) <= r;
        }
        case UiShape::Circle:
            return InDisc(p, {0, 0}, 0.92f);
        case UiShape::Ring: {
            float d = glm::length(p);
            return d <= 0.92f && d >= 0.6f;
        }
        case UiShape::Sword:
            return InPolygon(p, {{-0.12f, -0.3f},
                                 {0.12f, -0.3f},
                                 {0.12f, 0.62f},
                                 {0.0f, 0.9f},
                                 {-0.12f, 0.62f}}) ||
                   InBox(p, {0, -0.36f}, {0.45f, 0.08f}) || InBox(p, {0, -0.62f}, {0.08f, 0.22f}) ||
                   InDisc(p, {0, -0.86f}, 0.1f);
        case UiShape::Shield:
            // The ellipse below has a half-width of 0.72 at y = 0, like this box, so the halves
            // join without a step.
            if (p.y >= 0.0f) return InBox(p, {0, 0.4f}, {0.72f, 0.45f});
            return (p.x * p.x) / (0.72f * 0.72f) + (p.y * p.y) / (0.92f * 0.92f) <= 1.0f;
        case UiShape::Coin: {
            float d = glm::length(p);
            return d <= 0.92f && (d >= 0.76f || d <= 0.6f);
        }
        case UiShape::Bolt:
            return InPolygon(p, {{0.25f, 0.95f},
                                 {-0.55f, -0.1f},
                                 {-0.05f, -0.1f},
                                 {-0.25f, -0.95f},
                                 {0.55f, 0.15f},
                                 {0.05f, 0.15f}});
        case UiShape::Bomb:
            return InDisc(p, {-0.1f, -0.18f}, 0.66f) || InBox(p, {0.32f, 0.46f}, {0.12f, 0.14f}) ||
                   InDisc(p, {0.55f, 0.72f}, 0.16f);
        case UiShape::Arrow:
            return InPolygon(p, {{-0.9f, 0.0f}, {-0.1f, 0.75f}, {-0.1f, -0.75f}}) ||
                   InBox(p, {0.4f, 0.0f}, {0.5f, 0.25f});
    }
    // An enum value without a case ends here and gets an empty cell.
    return false;
}

}  // namespace

UvRect UiAtlas::Region(UiShape shape) {
    int index = static_cast<int>(shape) - 1;  // Solid has no cell
    if (index < 0 || index >= kUiShapeCount - 1) return {};
    float cell = 1.0f / kColumns;
    // Half a texel in from the cell's edge, so filtering never bleeds in a neighbour.
    float inset = 0.5f / kSize;
    vec2 min(static_cast<float>(index % kColumns) * cell,
             static_cast<float>(index / kColumns) * cell);
    return {min + vec2(inset), min + vec2(cell - inset)};
}

std::vector<uint8_t> UiAtlas::Build() {
    std::vector<uint8_t> pixels(static_cast<std::size_t>(kSize) * kSize, 0);
    constexpr int kSamples = 4;  // per axis: 16 coverage samples a texel
    for (int s = 1; s < kUiShapeCount; ++s) {
        auto shape = static_cast<UiShape>(s);
        // The grid is square, so kUiShapeCount - 1 must not exceed kColumns squared, or the writes
        // below would leave the buffer.
        int cx = ((s - 1) % kColumns) * kCell, cy = ((s - 1) / kColumns) * kCell;
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x) {
                int hits = 0;
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx) {
                        // Samples sit at the centres of a 4 x 4 grid, the first 0.125 texel in.
                        float u = (static_cast<float>(x) + (sx + 0.5f) / kSamples) / kCell;
                        float v = (static_cast<float>(y) + (sy + 0.5f) / kSamples) / kCell;
                        // Row 0 is the top: y up inside the shape is v down.
                        if (Inside(shape, {u * 2.0f - 1.0f, 1.0f - v * 2.0f})) ++hits;
                    }
                // Multiplying before dividing keeps the fraction: 8 hits give 2040 / 16 = 127, and
                // 16 give 255.
                pixels[static_cast<std::size_t>(cy + y) * kSize +
                       static_cast<std::size_t>(cx + x)] =
                    static_cast<uint8_t>(hits * 255 / (kSamples * kSamples));
            }
    }
    return pixels;
}

}  // namespace Engine
