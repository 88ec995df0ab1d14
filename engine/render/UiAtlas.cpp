/*
 * Computes the UI's icons and spinner frames from formulas, bakes them into one coverage atlas and
 * gives the texture coordinates of each. Build walks the cells and samples CellCoverage, which
 * hands a point to Inside for a shape or to LoadingCoverage for a spinner frame; both test it with
 * small geometric primitives in a [-1, 1] square. Region and LoadingFrame turn a cell index into
 * coordinates through CellRegion. No state links baking and lookup: they agree because both put
 * cell i at column i % kColumns, row i / kColumns.
 */
#include "engine/render/UiAtlas.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include <glm/geometric.hpp>

namespace Engine {
namespace {

using glm::vec2;

// half holds half extents, so {0.45, 0.08} covers a box 0.9 wide and 0.16 high.
bool InBox(vec2 p, vec2 center, vec2 half) {
    return std::abs(p.x - center.x) <= half.x && std::abs(p.y - center.y) <= half.y;
}

bool InDisc(vec2 p, vec2 center, float r) {
    return glm::length(p - center) <= r;
}

// Within r of the segment a-b: strokes with round caps.
bool InCapsule(vec2 p, vec2 a, vec2 b, float r) {
    vec2 ab = b - a;
    // t is the closest point's place along a-b; the clamp holds it at an end, which makes the caps
    // round. a and b must differ, or this divides by zero.
    float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t)) <= r;
}

// half includes the rounding, so r must not exceed either half extent. q is zero within the inner
// box and otherwise the offset from it, so only the corners are cut.
bool InRoundedBox(vec2 p, vec2 center, vec2 half, float r) {
    vec2 q = glm::max(glm::abs(p - center) - (half - vec2(r)), vec2(0.0f));
    return glm::length(q) <= r;
}

// A band of the ring around center between radii, within `spread` radians of `towards`.
bool InArc(vec2 p, vec2 center, float inner, float outer, float towards, float spread) {
    vec2 d = p - center;
    float r = glm::length(d);
    if (r < inner || r > outer) return false;
    float a = std::atan2(d.y, d.x) - towards;
    // atan2 jumps between pi and -pi, so the difference is wrapped into [-pi, pi] before it is
    // compared with spread.
    a = std::remainder(a, 6.2831853f);
    return std::abs(a) <= spread;
}

// Even-odd test: each edge crossed to the right of p flips inside, so either winding works. The
// strict > on both ends counts a shared vertex once and skips horizontal edges, which also keeps
// the division from a zero height.
bool InPolygon(vec2 p, std::initializer_list<vec2> points) {
    bool inside = false;
    const vec2* v = points.begin();
    std::size_t n = points.size();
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
            // The cell is 2 units wide here, so a share of 0.25 gives r = 0.5. At (0.9, 0.9) q is
            // (0.4, 0.4), length 0.57, outside; (1, 0) gives 0.5, inside, so the straight sides
            // reach the cell's edge.
            const float r = UiAtlas::kCornerShare * 2.0f;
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
            // The box and the half ellipse below it share the half width 0.72, so the sides meet
            // at y = 0 without a step.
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
        case UiShape::Hand:
            return InCapsule(p, {-0.02f, -0.05f}, {-0.02f, 0.76f}, 0.13f) ||
                   InRoundedBox(p, {0.05f, -0.38f}, {0.42f, 0.36f}, 0.16f) ||
                   InDisc(p, {0.22f, -0.02f}, 0.13f) || InDisc(p, {0.42f, -0.06f}, 0.11f) ||
                   InCapsule(p, {-0.3f, -0.3f}, {-0.58f, 0.02f}, 0.11f) ||
                   InBox(p, {0.05f, -0.9f}, {0.36f, 0.07f});
        case UiShape::Gear: {
            float r = glm::length(p);
            float a = std::atan2(p.y, p.x);
            // cos(8a) peaks eight times a turn, giving eight teeth. Being above 0.25 for about 42%
            // of each 45 degree period, it makes a tooth about 19 degrees wide.
            float outer = std::cos(8.0f * a) > 0.25f ? 0.9f : 0.7f;
            return r <= outer && r >= 0.3f;
        }
        case UiShape::Speaker:
            return InBox(p, {-0.6f, 0.0f}, {0.18f, 0.26f}) ||
                   InPolygon(p,
                             {{-0.45f, 0.26f}, {0.0f, 0.68f}, {0.0f, -0.68f}, {-0.45f, -0.26f}}) ||
                   InArc(p, {0.0f, 0.0f}, 0.3f, 0.42f, 0.0f, 0.85f) ||
                   InArc(p, {0.0f, 0.0f}, 0.56f, 0.68f, 0.0f, 0.85f);
        case UiShape::Note: {
            // Dividing by the two radii turns the ellipse into a unit circle. The stems below end
            // at x = -0.13 and 0.77, exactly the heads' right tips, so moving a head means moving
            // its stem and the beam.
            auto head = [&](vec2 c) {
                vec2 d = (p - c) / vec2(0.25f, 0.18f);
                return glm::dot(d, d) <= 1.0f;
            };
            return head({-0.38f, -0.58f}) || head({0.52f, -0.42f}) ||
                   InBox(p, {-0.19f, 0.08f}, {0.06f, 0.66f}) ||
                   InBox(p, {0.71f, 0.24f}, {0.06f, 0.66f}) ||
                   InPolygon(p, {{-0.25f, 0.52f}, {0.77f, 0.68f}, {0.77f, 0.9f}, {-0.25f, 0.74f}});
        }
        case UiShape::Vibration:
            return (InRoundedBox(p, {0, 0}, {0.3f, 0.62f}, 0.1f) &&
                    !InBox(p, {0.0f, 0.04f}, {0.2f, 0.44f})) ||
                   InCapsule(p, {0.5f, -0.3f}, {0.5f, 0.3f}, 0.05f) ||
                   InCapsule(p, {-0.5f, -0.3f}, {-0.5f, 0.3f}, 0.05f) ||
                   InCapsule(p, {0.68f, -0.16f}, {0.68f, 0.16f}, 0.05f) ||
                   InCapsule(p, {-0.68f, -0.16f}, {-0.68f, 0.16f}, 0.05f);
        case UiShape::Close:
            return InCapsule(p, {-0.62f, -0.62f}, {0.62f, 0.62f}, 0.14f) ||
                   InCapsule(p, {-0.62f, 0.62f}, {0.62f, -0.62f}, 0.14f);
        case UiShape::Video:
            return InRoundedBox(p, {-0.22f, 0.0f}, {0.6f, 0.46f}, 0.14f) ||
                   InPolygon(p, {{0.3f, 0.0f}, {0.9f, 0.42f}, {0.9f, -0.42f}});
        case UiShape::NoInternet: {
            vec2 fan(0.0f, -0.62f);
            // Distance to the strike from top left to bottom right.
            float strike = std::abs(p.x + p.y) * 0.70710678f;
            // The arcs share the centre fan and open upwards (1.5708 is a quarter turn).
            bool signal = InDisc(p, fan, 0.13f) || InArc(p, fan, 0.34f, 0.48f, 1.5708f, 0.8f) ||
                          InArc(p, fan, 0.68f, 0.82f, 1.5708f, 0.8f) ||
                          InArc(p, fan, 1.02f, 1.16f, 1.5708f, 0.75f);
            // The signal is cut away within 0.18 of the diagonal while the stroke is only 0.08
            // thick to each side, which leaves a clear gap of 0.1 between them.
            return (signal && strike > 0.18f) ||
                   InCapsule(p, {-0.78f, 0.78f}, {0.78f, -0.78f}, 0.08f);
        }
        case UiShape::Landscape:
            return InPolygon(p, {{-0.92f, -0.72f},
                                 {-0.35f, 0.22f},
                                 {0.0f, -0.22f},
                                 {0.38f, 0.45f},
                                 {0.92f, -0.72f}}) ||
                   InDisc(p, {-0.5f, 0.62f}, 0.2f) || InBox(p, {0.0f, -0.8f}, {0.92f, 0.08f});
        case UiShape::Triangle:
            return InPolygon(p, {{0.0f, 0.88f}, {0.9f, -0.68f}, {-0.9f, -0.68f}});
        case UiShape::Square:
            return InBox(p, {0, 0}, {0.74f, 0.74f});
        case UiShape::Diamond:
            return std::abs(p.x) + std::abs(p.y) <= 0.94f;
        case UiShape::Check:
            return InCapsule(p, {-0.62f, 0.02f}, {-0.2f, -0.44f}, 0.13f) ||
                   InCapsule(p, {-0.2f, -0.44f}, {0.66f, 0.5f}, 0.13f);
        case UiShape::Lock: {
            bool body = InRoundedBox(p, {0.0f, -0.32f}, {0.6f, 0.46f}, 0.1f);
            bool keyhole = InDisc(p, {0.0f, -0.22f}, 0.1f) || InBox(p, {0, -0.4f}, {0.04f, 0.16f});
            // The half ring spans radii 0.27 to 0.42 and the legs cover the same range in x. They
            // run from y = 0.02 to 0.22, overlapping both the ring's ends at 0.2 and the body's
            // top at 0.14, so no seam shows.
            bool shackle = InArc(p, {0.0f, 0.2f}, 0.27f, 0.42f, 1.5708f, 1.5708f) ||
                           InBox(p, {0.345f, 0.12f}, {0.075f, 0.1f}) ||
                           InBox(p, {-0.345f, 0.12f}, {0.075f, 0.1f});
            return (body && !keyhole) || shackle;
        }
        case UiShape::Slash:
            return InCapsule(p, {-0.76f, 0.76f}, {0.76f, -0.76f}, 0.09f);
    }
    // Reached only by a value outside the enum, as every enumerator returns above.
    return false;
}

// Dot brightness of a spinner frame: full at the head, fading along the tail behind it.
float LoadingCoverage(int frame, vec2 p) {
    constexpr int kDots = 12;
    constexpr float kTurn = 6.2831853f;
    // Angles start at the top and fall, which is clockwise with y up. With 8 frames for 12 dots
    // the head moves one and a half dots a frame, so on odd frames it lies between two dots.
    float head = 1.5708f - kTurn * static_cast<float>(frame) / UiAtlas::kLoadingFrames;
    for (int k = 0; k < kDots; ++k) {
        float a = 1.5708f - kTurn * static_cast<float>(k) / kDots;
        // Neighbouring dot centres are about 0.37 apart and the dots 0.3 across, so they don't
        // overlap and the first hit decides.
        if (!InDisc(p, {0.72f * std::cos(a), 0.72f * std::sin(a)}, 0.15f)) continue;
        // How far the dot trails the clockwise head, 0..1 of a turn.
        float behind = std::fmod(a - head + 2.0f * kTurn, kTurn) / kTurn;
        // In frame 0 the top dot gets 1, the one just counterclockwise of it 11/12, and the one
        // just clockwise 1/12, raised to 0.2 so the whole ring stays visible.
        return std::max(0.2f, 1.0f - behind);
    }
    return 0.0f;
}

// Coverage of cell index at p: a shape's, or a spinner frame's after the shapes.
float CellCoverage(int cell, vec2 p) {
    // Cell 0 is RoundedRect and cell 23 Slash; cell 24 gives shape 25, past the last, and becomes
    // spinner frame 0.
    int shape = cell + 1;  // Solid has no cell
    if (shape < kUiShapeCount) return Inside(static_cast<UiShape>(shape), p) ? 1.0f : 0.0f;
    return LoadingCoverage(cell - (kUiShapeCount - 1), p);
}

// 24 shapes and 8 frames take 32 of the 36 cells. A new shape needs its enumerator, a higher
// kUiShapeCount and a case in Inside; it also shifts the spinner's cells, which follow the count.
constexpr int kCells = kUiShapeCount - 1 + UiAtlas::kLoadingFrames;
static_assert(kCells <= UiAtlas::kColumns * UiAtlas::kColumns, "the atlas is full");

UvRect CellRegion(int index) {
    float cell = 1.0f / UiAtlas::kColumns;
    // Half a texel in from the cell's edge, so filtering never bleeds in a neighbour.
    float inset = 0.5f / UiAtlas::kSize;
    // Index 7 lands in column 1, row 1, so min is (1/6, 1/6).
    vec2 min(static_cast<float>(index % UiAtlas::kColumns) * cell,
             static_cast<float>(index / UiAtlas::kColumns) * cell);
    return {min + vec2(inset), min + vec2(cell - inset)};
}

}  // namespace

UvRect UiAtlas::Region(UiShape shape) {
    int index = static_cast<int>(shape) - 1;  // Solid has no cell
    // Solid and out-of-range values get the default UvRect, whose negative min.x means a plain
    // fill.
    if (index < 0 || index >= kUiShapeCount - 1) return {};
    return CellRegion(index);
}

UvRect UiAtlas::LoadingFrame(int frame) {
    // % keeps the sign of a negative frame, hence the second step: -1 gives -1 + 8 = 7, the last
    // frame.
    int f = ((frame % kLoadingFrames) + kLoadingFrames) % kLoadingFrames;
    return CellRegion(kUiShapeCount - 1 + f);
}

std::vector<uint8_t> UiAtlas::Build() {
    std::vector<uint8_t> pixels(static_cast<std::size_t>(kSize) * kSize, 0);
    constexpr int kSamples = 4;  // per axis: 16 coverage samples a texel on an edge
    // Maps texel coordinates within a cell to shape space, one texel being 1/64 unit. The centre
    // of the top left texel, (0.5, 0.5), becomes about (-0.992, 0.992).
    auto at = [](float x, float y) {
        // Row 0 is the top: y up inside the shape is v down.
        return vec2(x / kCell * 2.0f - 1.0f, 1.0f - y / kCell * 2.0f);
    };
    // One sample at each texel's centre (and a ring of texels past the cell) finds the edges;
    // only texels whose neighbourhood differs get supersampled. Features are several texels
    // wide, so none hides between centres. This keeps the bake quick enough for start-up.
    constexpr int kPad = kCell + 2;
    // Shared by all cells, since each pass overwrites it whole. Indexes are shifted by one so that
    // texel -1 is stored at 0.
    std::vector<float> centre(static_cast<std::size_t>(kPad) * kPad);
    for (int cell = 0; cell < kCells; ++cell) {
        for (int y = -1; y <= kCell; ++y)
            for (int x = -1; x <= kCell; ++x)
                centre[static_cast<std::size_t>((y + 1) * kPad + x + 1)] = CellCoverage(
                    cell, at(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
        int cx = (cell % kColumns) * kCell, cy = (cell / kColumns) * kCell;
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x) {
                // Comparing floats exactly works because coverage is constant within a shape or a
                // spinner dot.
                float c = centre[static_cast<std::size_t>((y + 1) * kPad + x + 1)];
                bool uniform = true;
                // With the padding shift, offsets 0 to 2 reach the texels from one before to one
                // after. The break leaves only the inner loop; the uniform condition ends the
                // outer one.
                for (int dy = 0; dy <= 2 && uniform; ++dy)
                    for (int dx = 0; dx <= 2; ++dx)
                        if (centre[static_cast<std::size_t>((y + dy) * kPad + x + dx)] != c) {
                            uniform = false;
                            break;
                        }
                float value = c;
                if (!uniform) {
                    float sum = 0.0f;
                    for (int sy = 0; sy < kSamples; ++sy)
                        for (int sx = 0; sx < kSamples; ++sx)
                            sum += CellCoverage(cell,
                                                at(static_cast<float>(x) + (sx + 0.5f) / kSamples,
                                                   static_cast<float>(y) + (sy + 0.5f) / kSamples));
                    value = sum / (kSamples * kSamples);
                }
                // cx and cy move the texel into its cell. Coverage lies in 0..1, so adding 0.5
                // rounds to nearest without passing 255: 1 gives 255 and a half covered texel 128.
                pixels[static_cast<std::size_t>(cy + y) * kSize +
                       static_cast<std::size_t>(cx + x)] =
                    static_cast<uint8_t>(value * 255.0f + 0.5f);
            }
    }
    return pixels;
}

}  // namespace Engine
