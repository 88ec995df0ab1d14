/*
 * Turns simple solids into flat-shaded triangle lists. Each shape method computes its corners in
 * local space and hands them to Triangle or QuadFace, which apply the current placement, derive
 * the face normal and append vertices to one growing mesh. Placement and colour are read when a
 * part is added, so they must be set before it. Corners are listed counter-clockwise as seen from
 * outside, since that order alone decides where the normals point.
 */
#include "engine/render/Mesh.h"

#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

namespace Engine {

MeshBuilder& MeshBuilder::Color(const glm::vec3& rgb, float tint) {
    color_ = glm::vec4(rgb, tint);
    return *this;
}

// Counter-clockwise seen from outside; the normal is the face's own, so shading stays flat.
void MeshBuilder::Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    // Corners are placed before the cross product, so the normal is right even under uneven
    // scaling. A mirroring placement would reverse the winding and turn the normal inward.
    glm::vec3 pa = glm::vec3(placement_ * glm::vec4(a, 1.0f));
    glm::vec3 pb = glm::vec3(placement_ * glm::vec4(b, 1.0f));
    glm::vec3 pc = glm::vec3(placement_ * glm::vec4(c, 1.0f));
    glm::vec3 n = glm::cross(pb - pa, pc - pa);
    float len = glm::length(n);
    if (len < 1e-12f) return;  // degenerate: nothing to see
    n /= len;
    // Indices count from the start of the whole mesh, so base is read before the pushes: with 24
    // vertices present this triangle gets 24, 25 and 26.
    auto base = static_cast<uint32_t>(mesh_.vertices.size());
    mesh_.vertices.push_back({pa, n, color_});
    mesh_.vertices.push_back({pb, n, color_});
    mesh_.vertices.push_back({pc, n, color_});
    mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2});
}

// A flat quad shares its four corners between its two triangles: a third fewer vertices to
// shade than two separate triangles, which counts when a warrior is drawn a thousand times.
void MeshBuilder::QuadFace(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                           const glm::vec3& d) {
    glm::vec3 p[4];
    const glm::vec3* corners[4] = {&a, &b, &c, &d};
    for (int i = 0; i < 4; ++i) p[i] = glm::vec3(placement_ * glm::vec4(*corners[i], 1.0f));
    glm::vec3 n = glm::cross(p[1] - p[0], p[2] - p[0]);
    // The quad is split along its a-c diagonal and the halves' normals are compared; a bend of
    // more than about 0.8 degrees counts as folded. The length tests below run first, so neither
    // normalisation divides by zero.
    glm::vec3 n2 = glm::cross(p[2] - p[0], p[3] - p[0]);
    float len = glm::length(n);
    // Folded or collapsing quads keep their own triangles.
    if (len < 1e-12f || glm::length(n2) < 1e-12f ||
        glm::dot(n / len, glm::normalize(n2)) < 0.9999f) {
        // Each half gets its own normal here, at six vertices instead of four, and Triangle drops
        // a half without area.
        Triangle(a, b, c);
        Triangle(a, c, d);
        return;
    }
    n /= len;
    auto base = static_cast<uint32_t>(mesh_.vertices.size());
    for (const glm::vec3& v : p) mesh_.vertices.push_back({v, n, color_});
    mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

MeshBuilder& MeshBuilder::Box(const glm::vec3& center, const glm::vec3& size) {
    glm::vec3 h = size * 0.5f;
    glm::vec3 p[8];
    // The bits of i pick the signs: bit 0 is x, bit 1 is y, bit 2 is z, so p[5] (binary 101) is
    // the +x, -y, +z corner.
    for (int i = 0; i < 8; ++i)
        p[i] = center + glm::vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    QuadFace(p[0], p[2], p[3], p[1]);  // -z
    QuadFace(p[4], p[5], p[7], p[6]);  // +z
    QuadFace(p[0], p[4], p[6], p[2]);  // -x
    QuadFace(p[1], p[3], p[7], p[5]);  // +x
    QuadFace(p[2], p[6], p[7], p[3]);  // +y
    QuadFace(p[0], p[1], p[5], p[4]);  // -y
    return *this;
}

namespace {
glm::vec3 Rim(const glm::vec3& c, float r, int i, int sides, float y) {
    // i may equal sides, which closes the circle at the start again. With 4 sides, i = 1 is a
    // quarter turn and lands on +z.
    float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
    return c + glm::vec3(std::cos(a) * r, y, std::sin(a) * r);
}
}  // namespace

MeshBuilder& MeshBuilder::Prism(const glm::vec3& baseCenter, float radius, float height,
                                int sides) {
    if (sides < 3) sides = 3;
    glm::vec3 top = baseCenter + glm::vec3(0.0f, height, 0.0f);
    for (int i = 0; i < sides; ++i) {
        glm::vec3 b0 = Rim(baseCenter, radius, i, sides, 0.0f);
        glm::vec3 b1 = Rim(baseCenter, radius, i + 1, sides, 0.0f);
        glm::vec3 t0 = b0 + glm::vec3(0.0f, height, 0.0f);
        glm::vec3 t1 = b1 + glm::vec3(0.0f, height, 0.0f);
        // Each slice adds one wall and a wedge of both caps; the caps take the rim in opposite
        // order so that one faces up and the other down.
        QuadFace(b0, t0, t1, b1);
        Triangle(top, t1, t0);
        Triangle(baseCenter, b0, b1);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Cone(const glm::vec3& baseCenter, float radius, float height, int sides) {
    if (sides < 3) sides = 3;
    glm::vec3 tip = baseCenter + glm::vec3(0.0f, height, 0.0f);
    for (int i = 0; i < sides; ++i) {
        glm::vec3 b0 = Rim(baseCenter, radius, i, sides, 0.0f);
        glm::vec3 b1 = Rim(baseCenter, radius, i + 1, sides, 0.0f);
        Triangle(tip, b1, b0);
        Triangle(baseCenter, b0, b1);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Gable(const glm::vec3& baseCenter, float width, float depth,
                                float height) {
    float hx = width * 0.5f, hz = depth * 0.5f;
    glm::vec3 c = baseCenter;
    glm::vec3 l0 = c + glm::vec3(-hx, 0, -hz), l1 = c + glm::vec3(-hx, 0, hz);
    glm::vec3 r0 = c + glm::vec3(hx, 0, -hz), r1 = c + glm::vec3(hx, 0, hz);
    glm::vec3 t0 = c + glm::vec3(0, height, -hz), t1 = c + glm::vec3(0, height, hz);
    // Two slopes and two end triangles; the underside stays open.
    QuadFace(l0, l1, t1, t0);
    QuadFace(r0, t0, t1, r1);
    Triangle(l0, t0, r0);
    Triangle(l1, r1, t1);
    return *this;
}

MeshBuilder& MeshBuilder::Ball(const glm::vec3& center, float radius, int rings, int segments) {
    // With a single ring every slice would run from pole to pole and have no area; two rings give
    // a double pyramid.
    if (rings < 2) rings = 2;
    if (segments < 3) segments = 3;
    auto point = [&](int ring, int seg) {
        float theta =
            std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(rings);
        float phi = 2.0f * std::numbers::pi_v<float> * static_cast<float>(seg) /
                    static_cast<float>(segments);
        return center + radius * glm::vec3(std::sin(theta) * std::cos(phi), std::cos(theta),
                                           std::sin(theta) * std::sin(phi));
    };
    // The defaults of 4 rings and 6 segments give 6 triangles at each pole and 12 quads between,
    // 36 triangles in all.
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            glm::vec3 a = point(r, s), b = point(r, s + 1);
            glm::vec3 c = point(r + 1, s + 1), d = point(r + 1, s);
            // At the poles the quad collapses into a triangle.
            if (r == 0)
                Triangle(a, c, d);
            else if (r == rings - 1)
                Triangle(a, b, c);
            else
                QuadFace(a, b, c, d);
        }
    return *this;
}

MeshBuilder& MeshBuilder::Quad(const glm::vec3& center, float width, float depth) {
    float hx = width * 0.5f, hz = depth * 0.5f;
    QuadFace(center + glm::vec3(-hx, 0, -hz), center + glm::vec3(-hx, 0, hz),
             center + glm::vec3(hx, 0, hz), center + glm::vec3(hx, 0, -hz));
    return *this;
}

MeshBuilder& MeshBuilder::Decal(const glm::vec3& center, float width, float height) {
    float hx = width * 0.5f, hy = height * 0.5f;
    QuadFace(center + glm::vec3(-hx, -hy, 0), center + glm::vec3(hx, -hy, 0),
             center + glm::vec3(hx, hy, 0), center + glm::vec3(-hx, hy, 0));
    return *this;
}

}  // namespace Engine
