/*
 * Answers geometric questions about spheres, boxes and capsules in world space: overlap, closest
 * point, containment, ray hits and the sweep of a box. The WorldShape factories precompute axes
 * and bounds, and the tests read those without keeping any state. Most work with a box first moves
 * the other shape into the box's frame, where the box is axis-aligned around the origin. A box
 * swept against a sphere or capsule is then treated as the other shape moving the opposite way.
 * Ray and sweep directions must have unit length, since the resulting t is reported as a distance,
 * and a ShapeHit is written only when the result is true.
 */
#include "engine/physics/Shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
// Direction components below this count as parallel, which avoids dividing by nearly zero.
constexpr float kParallel = 1e-9f;

float LengthSq(const glm::vec3& v) {
    return glm::dot(v, v);
}

// The dot products invert ToWorld only because the axes are orthonormal. Points need the box
// centre subtracted first; directions are passed as they are.
glm::vec3 ToLocal(const glm::vec3 axis[3], const glm::vec3& v) {
    return {glm::dot(v, axis[0]), glm::dot(v, axis[1]), glm::dot(v, axis[2])};
}
glm::vec3 ToWorld(const glm::vec3 axis[3], const glm::vec3& v) {
    return axis[0] * v.x + axis[1] * v.y + axis[2] * v.z;
}

glm::vec3 ClampToBox(const glm::vec3& p, const glm::vec3& half) {
    return glm::clamp(p, -half, half);
}

// Zero for a point inside or on the box.
float PointBoxDistanceSq(const glm::vec3& local, const glm::vec3& half) {
    return LengthSq(local - ClampToBox(local, half));
}

// End of the capsule's core segment, not of its rounded surface: half.x leaves the radius out.
// Sign is -1 or 1.
glm::vec3 CapsuleEnd(const WorldShape& s, float sign) {
    return s.center + s.axis[0] * (sign * s.half.x);
}

glm::vec3 ClosestOnSegment(const glm::vec3& a, const glm::vec3& b, const glm::vec3& p) {
    glm::vec3 d = b - a;
    float dd = LengthSq(d);
    // A segment of no length is a single point; dividing by dd would give NaN.
    if (dd <= 0.0f) return a;
    float t = std::clamp(glm::dot(p - a, d) / dd, 0.0f, 1.0f);
    return a + d * t;
}

// Separating axis test over the face normals of both boxes and the nine cross products of their
// edges. One axis with a gap proves the boxes apart; boxes that just touch count as overlapping.
bool BoxBoxOverlap(const WorldShape& a, const WorldShape& b) {
    float r[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(a.axis[i], b.axis[j]);
            // For nearly parallel edges the cross product almost vanishes and both sides of its
            // test are near zero. The small addition keeps rounding from reporting a false gap
            // there.
            absR[i][j] = std::abs(r[i][j]) + 1e-6f;
        }
    glm::vec3 t = ToLocal(a.axis, b.center - a.center);
    for (int i = 0; i < 3; ++i) {
        float rb = b.half[0] * absR[i][0] + b.half[1] * absR[i][1] + b.half[2] * absR[i][2];
        if (std::abs(t[i]) > a.half[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = a.half[0] * absR[0][j] + a.half[1] * absR[1][j] + a.half[2] * absR[2][j];
        float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::abs(tj) > ra + b.half[j]) return false;
    }
    // Axis a.axis[i] x b.axis[j], written out with the r terms. It is not normalised, which is
    // harmless because the distance and both radii scale alike.
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = a.half[i1] * absR[i2][j] + a.half[i2] * absR[i1][j];
            float rb = b.half[j1] * absR[i][j2] + b.half[j2] * absR[i][j1];
            if (std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

// Measures to the core segment only, so callers compare the result with the capsule's radius. The
// parameter runs from 0 at the -1 end to 1 at the 1 end.
float BoxCapsuleDistanceSq(const WorldShape& box, const WorldShape& cap, float* param = nullptr) {
    glm::vec3 a = ToLocal(box.axis, CapsuleEnd(cap, -1.0f) - box.center);
    glm::vec3 b = ToLocal(box.axis, CapsuleEnd(cap, 1.0f) - box.center);
    return Shapes::SegmentBoxDistanceSq(a, b, box.half, param);
}

// First t in [0, maxT] where the ray o + t*d (d unit) meets the sphere; the origin is outside.
bool RaySphereT(const glm::vec3& o, const glm::vec3& d, const glm::vec3& c, float r, float maxT,
                float& t) {
    glm::vec3 m = o - c;
    float b = glm::dot(m, d);
    float cc = LengthSq(m) - r * r;
    // Outside and heading away, so both roots lie behind the origin.
    if (cc > 0.0f && b > 0.0f) return false;
    float disc = b * b - cc;
    if (disc < 0.0f) return false;
    // The nearer root. From 5 units away, straight at a sphere of radius 1: b = -5, cc = 24, disc
    // = 1, so the hit is at 4. Clamping covers an origin that rounding has put slightly inside.
    float hit = std::max(-b - std::sqrt(disc), 0.0f);
    if (hit > maxT) return false;
    t = hit;
    return true;
}

// The same against the capsule p0-p1 of radius r; the origin is outside.
bool RayCapsuleT(const glm::vec3& o, const glm::vec3& d, const glm::vec3& p0, const glm::vec3& p1,
                 float r, float maxT, float& t) {
    glm::vec3 axis = p1 - p0;
    float len = std::sqrt(LengthSq(axis));
    float best = kInf;
    if (len > 1e-7f) {
        axis /= len;
        glm::vec3 m = o - p0;
        float md = glm::dot(m, axis), nd = glm::dot(d, axis);
        // Removing the parts along the axis reduces the side wall to a circle test in the plane
        // across it.
        glm::vec3 u = m - axis * md, w = d - axis * nd;
        float a = LengthSq(w), b = glm::dot(u, w), c = LengthSq(u) - r * r;
        // A ray running along the axis cannot enter through the side, only through an end sphere.
        if (a > kParallel) {
            float disc = b * b - a * c;
            if (disc >= 0.0f) {
                float hit = (-b - std::sqrt(disc)) / a;
                float along = md + hit * nd;
                // The quadratic describes an endless cylinder, so a hit counts only between the
                // two ends; the spheres below cover the rest.
                if (hit >= 0.0f && along >= 0.0f && along <= len) best = hit;
            }
        }
    }
    float cap;
    if (RaySphereT(o, d, p0, r, maxT, cap)) best = std::min(best, cap);
    if (RaySphereT(o, d, p1, r, maxT, cap)) best = std::min(best, cap);
    if (best > maxT) return false;
    t = best;
    return true;
}

// Slab test of a ray against [-e, e] from its local origin p: the entry t in [0, maxT] and the
// axis entered through (-1 when the origin is inside).
bool RayAabb(const glm::vec3& p, const glm::vec3& d, const glm::vec3& e, float maxT, float& tmin,
             int& axis) {
    tmin = 0.0f;
    float tmax = maxT;
    axis = -1;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < kParallel) {
            // A parallel ray never crosses these two planes, so it must already lie between them.
            if (p[i] < -e[i] || p[i] > e[i]) return false;
            continue;
        }
        float ood = 1.0f / d[i];
        float t1 = (-e[i] - p[i]) * ood, t2 = (e[i] - p[i]) * ood;
        if (t1 > t2) std::swap(t1, t2);
        // The latest entry over the three slabs is where the ray enters the box. The comparison is
        // strict, so an origin exactly on a face also leaves axis at -1.
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    return true;
}

// Bits 1, 2 and 4 choose the positive side on x, y and z: 5 gives (+x, -y, +z).
glm::vec3 Corner(const glm::vec3& h, int bits) {
    return {bits & 1 ? h.x : -h.x, bits & 2 ? h.y : -h.y, bits & 4 ? h.z : -h.z};
}

glm::vec3 SafeNormal(const glm::vec3& v, const glm::vec3& fallback) {
    float l = LengthSq(v);
    return l > 1e-16f ? v / std::sqrt(l) : fallback;
}

bool SweepSphere(const OrientedBox& box, const glm::vec3& dir, float maxT, const WorldShape& s,
                 ShapeHit& hit) {
    const glm::vec3& h = box.half;
    glm::vec3 p = ToLocal(box.axis, s.center - box.center);
    // A sphere touching the box at the start is no hit.
    if (PointBoxDistanceSq(p, h) <= s.radius * s.radius) return false;
    // The box moving along dir is the sphere moving against it in the box's frame.
    glm::vec3 q = -ToLocal(box.axis, dir);
    float t;
    int axis;
    // The sphere's centre is traced as a ray against the box grown by the radius. That grown box
    // has sharp edges where the true shape is rounded, so the entry point may still need
    // correcting.
    if (!RayAabb(p, q, h + glm::vec3(s.radius), maxT, t, axis)) return false;
    glm::vec3 x = p + q * t;
    int below = 0, above = 0;
    for (int i = 0; i < 3; ++i) {
        if (x[i] < -h[i]) below |= 1 << i;
        if (x[i] > h[i]) above |= 1 << i;
    }
    // One bit for each axis on which the entry point lies beyond the original box. A single bit
    // means a face, where the grown box is exact; two mean an edge and three a corner.
    int region = below | above;
    if (region == 7) {
        float best = kInf, ti;
        // Near a corner the rounded shape is made of the three edge capsules meeting there, and
        // the earliest hit among them counts.
        for (int k : {1, 2, 4})
            if (RayCapsuleT(p, q, Corner(h, above), Corner(h, above ^ k), s.radius, maxT, ti))
                best = std::min(best, ti);
        if (best == kInf) return false;
        t = best;
    } else if (region & (region - 1)) {
        if (!RayCapsuleT(p, q, Corner(h, below ^ 7), Corner(h, above), s.radius, maxT, t))
            return false;
    }
    x = p + q * t;
    // Points from the sphere's centre towards the nearest point of the box, thus out of the sphere
    // that was hit.
    glm::vec3 n = ToWorld(box.axis, SafeNormal(ClampToBox(x, h) - x, -q));
    hit.distance = t;
    hit.normal = n;
    hit.point = s.center + n * s.radius;
    return true;
}

// Separating axis test over time: on each axis the projections overlap during one interval, and
// the boxes touch once all intervals have begun and none has ended.
bool SweepBox(const OrientedBox& a, const glm::vec3& dir, float maxT, const WorldShape& b,
              ShapeHit& hit) {
    glm::vec3 axes[15];
    int count = 0;
    for (int i = 0; i < 3; ++i) axes[count++] = a.axis[i];
    for (int i = 0; i < 3; ++i) axes[count++] = b.axis[i];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            glm::vec3 c = glm::cross(a.axis[i], b.axis[j]);
            // Parallel edges give no usable axis, and normalising their cross product would blow
            // up; the face normals already cover that case.
            if (LengthSq(c) > 1e-6f) axes[count++] = glm::normalize(c);
        }
    glm::vec3 delta = b.center - a.center;
    float enter = -kInf, exit = kInf;
    glm::vec3 enterAxis(0.0f);
    float enterSpeed = 0.0f;
    for (int k = 0; k < count; ++k) {
        const glm::vec3& l = axes[k];
        float ra = 0.0f, rb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            ra += a.half[i] * std::abs(glm::dot(a.axis[i], l));
            rb += b.half[i] * std::abs(glm::dot(b.axis[i], l));
        }
        float reach = ra + rb, s = glm::dot(delta, l), v = glm::dot(dir, l);
        if (std::abs(v) < kParallel) {
            if (std::abs(s) > reach) return false;
            continue;
        }
        // With reach 2, centres 5 apart and speed 1 along the axis, the overlap lasts from t = 3
        // to t = 7.
        float t0 = (s - reach) / v, t1 = (s + reach) / v;
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            enterAxis = l;
            enterSpeed = v;
        }
        exit = std::min(exit, t1);
    }
    // A non-positive entry time means the boxes touch at the start or are moving apart; an entry
    // after the first exit means they pass each other by.
    if (enter <= 0.0f || enter > exit || enter > maxT) return false;
    // The sign is chosen so that the normal faces against the motion, towards the moving box.
    glm::vec3 n = enterSpeed > 0.0f ? -enterAxis : enterAxis;
    glm::vec3 moved = a.center + dir * enter;
    hit.distance = enter;
    hit.normal = n;
    // The contact may be a whole edge or face; the point of b nearest to the moved centre stands
    // for it.
    hit.point = Shapes::ClosestPoint(b, moved);
    return true;
}

bool SweepCapsule(const OrientedBox& box, const glm::vec3& dir, float maxT, const WorldShape& c,
                  ShapeHit& hit) {
    const glm::vec3& h = box.half;
    glm::vec3 a0 = ToLocal(box.axis, CapsuleEnd(c, -1.0f) - box.center);
    glm::vec3 a1 = ToLocal(box.axis, CapsuleEnd(c, 1.0f) - box.center);
    glm::vec3 q = -ToLocal(box.axis, dir);
    // Distance from the moving core to the box is convex in t: find its minimum, then the
    // first time it falls to the radius.
    auto gap = [&](float t) {
        return std::sqrt(Shapes::SegmentBoxDistanceSq(a0 + q * t, a1 + q * t, h)) - c.radius;
    };
    if (gap(0.0f) <= 0.0f) return false;
    // After travelling this far the shapes have passed each other, so the minimum lies before it.
    // This also keeps the search range finite when maxT is not.
    float reach =
        std::sqrt(LengthSq((a0 + a1) * 0.5f)) + std::sqrt(LengthSq(h)) + c.half.x + c.radius;
    float lo = 0.0f, hi = std::min(maxT, reach);
    constexpr float kGolden = 0.381966f;
    float x1 = lo + kGolden * (hi - lo), x2 = hi - kGolden * (hi - lo);
    float f1 = gap(x1), f2 = gap(x2);
    // Golden-section search for the smallest gap. It stops at the first touching sample, because
    // the bisection below needs just one such time, not the minimum itself.
    for (int i = 0; i < 60 && f1 > 0.0f && f2 > 0.0f; ++i) {
        // The minimum cannot lie beyond the worse sample, so that end is cut off. The ratio makes
        // the remaining sample fall where the next round needs it, which saves one gap call.
        if (f1 < f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = lo + kGolden * (hi - lo);
            f1 = gap(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = hi - kGolden * (hi - lo);
            f2 = gap(x2);
        }
    }
    float inside;
    if (f1 <= 0.0f)
        inside = x1;
    else if (f2 <= 0.0f)
        inside = x2;
    else if (gap(hi) <= 0.0f)
        inside = hi;
    else
        return false;
    // The gap is positive at outside and not at inside. Halving keeps this true, and convexity
    // allows only one crossing between them.
    float outside = 0.0f;
    for (int i = 0; i < 48; ++i) {
        float mid = 0.5f * (outside + inside);
        (gap(mid) > 0.0f ? outside : inside) = mid;
    }
    float t = inside;
    float s = 0.0f;
    Shapes::SegmentBoxDistanceSq(a0 + q * t, a1 + q * t, h, &s);
    // The same s gives the contact on the core in both frames: here in the box's frame for the
    // normal, and below on the resting capsule in world space for the hit point.
    glm::vec3 x = a0 + q * t + (a1 - a0) * s;
    glm::vec3 n = ToWorld(box.axis, SafeNormal(ClampToBox(x, h) - x, -q));
    glm::vec3 core = CapsuleEnd(c, -1.0f) + (CapsuleEnd(c, 1.0f) - CapsuleEnd(c, -1.0f)) * s;
    hit.distance = t;
    hit.normal = n;
    hit.point = core + n * c.radius;
    return true;
}

void Bound(WorldShape& s, const glm::vec3& extent) {
    s.min = s.center - extent;
    s.max = s.center + extent;
}

}  // namespace

WorldShape WorldShape::Sphere(const glm::vec3& center, float radius) {
    WorldShape s;
    s.type = ShapeType::Sphere;
    s.center = center;
    s.radius = radius;
    s.boundRadius = radius;
    Bound(s, glm::vec3(radius));
    return s;
}

// The rotation must be a unit quaternion, as its matrix columns become the box's axes and the
// tests rely on their being orthonormal.
WorldShape WorldShape::Box(const glm::vec3& center, const glm::quat& rotation,
                           const glm::vec3& half) {
    WorldShape s;
    s.type = ShapeType::Box;
    s.center = center;
    glm::mat3 m = glm::mat3_cast(rotation);
    for (int i = 0; i < 3; ++i) s.axis[i] = m[i];
    s.half = half;
    s.boundRadius = std::sqrt(LengthSq(half));
    // Extent of the rotated box along the world axes: a unit half-size turned 45 degrees about y
    // reaches about 1.414 on x and z, and still 1 on y.
    glm::vec3 extent =
        glm::abs(s.axis[0]) * half.x + glm::abs(s.axis[1]) * half.y + glm::abs(s.axis[2]) * half.z;
    Bound(s, extent);
    return s;
}

// The direction must have unit length. Only axis[0] and half.x describe the core, and the radius
// is added around it for the bounds.
WorldShape WorldShape::Capsule(const glm::vec3& center, const glm::vec3& direction,
                               float halfSegment, float radius) {
    WorldShape s;
    s.type = ShapeType::Capsule;
    s.center = center;
    s.axis[0] = direction;
    s.half = glm::vec3(halfSegment, 0.0f, 0.0f);
    s.radius = radius;
    s.boundRadius = halfSegment + radius;
    Bound(s, glm::abs(direction) * halfSegment + glm::vec3(radius));
    return s;
}

namespace Shapes {

float SegmentSegmentDistanceSq(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2,
                               const glm::vec3& q2) {
    constexpr float kEps = 1e-12f;
    glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = LengthSq(d1), e = LengthSq(d2), f = glm::dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a <= kEps && e <= kEps) return LengthSq(r);
    if (a <= kEps) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = glm::dot(d1, r);
        if (e <= kEps) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = glm::dot(d1, d2), denom = a * e - b * b;
            // For parallel segments s may be chosen freely, so it starts at 0 and t follows from
            // it.
            s = denom > kEps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // Once t is clamped to an end of the second segment, the s found earlier is no longer
            // the closest, so it is recomputed for that end point.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return LengthSq(p1 + d1 * s - (p2 + d2 * t));
}

float SegmentBoxDistanceSq(const glm::vec3& a, const glm::vec3& b, const glm::vec3& half,
                           float* atParam) {
    // The squared distance is a convex piecewise quadratic in the segment parameter, with
    // pieces bounded where the point crosses a face plane: minimise each piece exactly.
    glm::vec3 d = b - a;
    // Room for both ends and at most two plane crossings on each of three axes.
    float breaks[8];
    int n = 0;
    breaks[n++] = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < kParallel) continue;
        for (float plane : {-half[i], half[i]}) {
            float s = (plane - a[i]) / d[i];
            if (s > 0.0f && s < 1.0f) breaks[n++] = s;
        }
    }
    breaks[n++] = 1.0f;
    std::sort(breaks, breaks + n);
    float best = kInf, bestS = 0.0f;
    for (int k = 0; k + 1 < n; ++k) {
        float s0 = breaks[k], s1 = breaks[k + 1];
        // Within a piece no face plane is crossed, so its midpoint tells for the whole piece which
        // axes lie outside and beyond which face.
        glm::vec3 mid = a + d * (0.5f * (s0 + s1));
        float num = 0.0f, den = 0.0f;
        for (int i = 0; i < 3; ++i) {
            float bound = mid[i] > half[i] ? half[i] : (mid[i] < -half[i] ? -half[i] : mid[i]);
            if (bound == mid[i]) continue;
            num += (bound - a[i]) * d[i];
            den += d[i] * d[i];
        }
        // Zero slope of the squared distance, held within the piece. From (-3, 2, 0) to (3, 2, 0)
        // with half-size 1, the first piece gives 12 / 36 = 1/3, at distance 1. When den is 0 the
        // distance is constant and the start of the piece serves.
        float s = den > 0.0f ? std::clamp(num / den, s0, s1) : s0;
        float dist = PointBoxDistanceSq(a + d * s, half);
        if (dist < best) {
            best = dist;
            bestS = s;
        }
    }
    if (atParam) *atParam = bestS;
    return best;
}

bool Overlap(const WorldShape& a, const WorldShape& b) {
    // Ordering the pair halves the cases. The switch relies on ShapeType listing Sphere, then Box,
    // then Capsule.
    if (a.type > b.type) return Overlap(b, a);
    switch (a.type) {
        case ShapeType::Sphere: {
            switch (b.type) {
                case ShapeType::Sphere: {
                    float r = a.radius + b.radius;
                    return LengthSq(a.center - b.center) <= r * r;
                }
                case ShapeType::Box:
                    return PointBoxDistanceSq(ToLocal(b.axis, a.center - b.center), b.half) <=
                           a.radius * a.radius;
                case ShapeType::Capsule: {
                    float r = a.radius + b.radius;
                    glm::vec3 q = ClosestOnSegment(CapsuleEnd(b, -1), CapsuleEnd(b, 1), a.center);
                    return LengthSq(a.center - q) <= r * r;
                }
            }
            break;
        }
        case ShapeType::Box:
            if (b.type == ShapeType::Box) return BoxBoxOverlap(a, b);
            return BoxCapsuleDistanceSq(a, b) <= b.radius * b.radius;
        case ShapeType::Capsule: {
            float r = a.radius + b.radius;
            return SegmentSegmentDistanceSq(CapsuleEnd(a, -1), CapsuleEnd(a, 1), CapsuleEnd(b, -1),
                                            CapsuleEnd(b, 1)) <= r * r;
        }
    }
    return false;
}

glm::vec3 ClosestPoint(const WorldShape& s, const glm::vec3& p) {
    switch (s.type) {
        case ShapeType::Box:
            return s.center + ToWorld(s.axis, ClampToBox(ToLocal(s.axis, p - s.center), s.half));
        case ShapeType::Sphere:
        case ShapeType::Capsule: {
            glm::vec3 core = s.type == ShapeType::Sphere
                                 ? s.center
                                 : ClosestOnSegment(CapsuleEnd(s, -1), CapsuleEnd(s, 1), p);
            glm::vec3 v = p - core;
            float l = LengthSq(v);
            // A point already inside is its own closest point; this also avoids dividing by zero
            // at the core.
            if (l <= s.radius * s.radius) return p;
            return core + v * (s.radius / std::sqrt(l));
        }
    }
    return p;
}

bool Contains(const WorldShape& s, const glm::vec3& p) {
    switch (s.type) {
        case ShapeType::Box:
            return PointBoxDistanceSq(ToLocal(s.axis, p - s.center), s.half) <= 0.0f;
        case ShapeType::Sphere:
            return LengthSq(p - s.center) <= s.radius * s.radius;
        case ShapeType::Capsule:
            return LengthSq(p - ClosestOnSegment(CapsuleEnd(s, -1), CapsuleEnd(s, 1), p)) <=
                   s.radius * s.radius;
    }
    return false;
}

bool Raycast(const WorldShape& s, const glm::vec3& origin, const glm::vec3& dir, float maxDistance,
             ShapeHit& hit) {
    // A ray starting inside or on the shape does not hit it, which also meets the precondition of
    // the ray helpers.
    if (Contains(s, origin)) return false;
    float t = 0.0f;
    switch (s.type) {
        case ShapeType::Sphere:
            if (!RaySphereT(origin, dir, s.center, s.radius, maxDistance, t)) return false;
            hit.point = origin + dir * t;
            hit.normal = SafeNormal(hit.point - s.center, -dir);
            break;
        case ShapeType::Capsule: {
            glm::vec3 p0 = CapsuleEnd(s, -1), p1 = CapsuleEnd(s, 1);
            if (!RayCapsuleT(origin, dir, p0, p1, s.radius, maxDistance, t)) return false;
            hit.point = origin + dir * t;
            hit.normal = SafeNormal(hit.point - ClosestOnSegment(p0, p1, hit.point), -dir);
            break;
        }
        case ShapeType::Box: {
            glm::vec3 p = ToLocal(s.axis, origin - s.center), d = ToLocal(s.axis, dir);
            int axis;
            // Without an entry axis there is no face to take the normal from.
            if (!RayAabb(p, d, s.half, maxDistance, t, axis) || axis < 0) return false;
            hit.point = origin + dir * t;
            hit.normal = d[axis] > 0.0f ? -s.axis[axis] : s.axis[axis];
            break;
        }
    }
    hit.distance = t;
    return true;
}

// Each of the three sweeps reports no hit when the box already touches the shape at the start.
bool BoxSweep(const OrientedBox& box, const glm::vec3& dir, float maxDistance, const WorldShape& s,
              ShapeHit& hit) {
    switch (s.type) {
        case ShapeType::Sphere:
            return SweepSphere(box, dir, maxDistance, s, hit);
        case ShapeType::Box:
            return SweepBox(box, dir, maxDistance, s, hit);
        case ShapeType::Capsule:
            return SweepCapsule(box, dir, maxDistance, s, hit);
    }
    return false;
}

}  // namespace Shapes
}  // namespace Engine
