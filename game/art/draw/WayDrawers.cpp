/*
 * Turns ways and rocket paths into line ribbons, particles, meshes and shadows in the render
 * frame. PathLineDrawer makes one two-point ribbon per line. WayPathDrawer adds up to three
 * independent parts: the ground trace of the arc, the ring at its end and the rockets that are
 * active. Each part has its own condition, so a path can show its ring without an arc.
 */
#include "game/art/draw/WayDrawers.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderLibrary.h"
#include "game/art/DrawContext.h"
#include "game/art/GameMeshes.h"
#include "game/art/Palette.h"
#include "game/warriors/CollisionCheckerInSphere.h"
#include "game/ways/PathLine.h"
#include "game/ways/WayPath.h"

namespace Game::Art {
namespace {
// Lifts ribbons a little off the ground so the two surfaces do not flicker through each other.
constexpr glm::vec3 kLift{0.0f, 0.04f, 0.0f};
}

void PathLineDrawer::DrawKind(Ways::PathLine& line, DrawContext& context) {
    if (!line.GetGameObject().ActiveInHierarchy() || line.PositionCount() < 2) return;
    glm::vec3 a = line.GetPosition(0), b = line.GetPosition(1);
    // Two equal ends give a ribbon no direction to run in, so such a line is neither drawn nor
    // counted.
    if (a == b) return;
    ++context.counts.ways;
    Engine::LineRibbon ribbon;
    ribbon.points = {a + kLift, b + kLift};
    ribbon.color = WayColor(DisplayColor(line.StartColor()));
    ribbon.textureOffset = line.TextureOffset().x;
    ribbon.scrolling = line.IsMoveTextureLine();
    context.frame.lines.push_back(std::move(ribbon));
}

void WayPathDrawer::DrawKind(Ways::WayPath& path, DrawContext& context) {
    if (!path.GetGameObject().ActiveInHierarchy() || !path.IsExist()) return;
    Engine::RenderFrame& frame = context.frame;
    const float time = context.time;
    const glm::vec4 color = DisplayColor(path.color);
    if (path.LinePoints().size() >= 2) {
        ++context.counts.rocketPaths;
        Engine::LineRibbon ribbon;
        ribbon.points.reserve(path.LinePoints().size());
        // The arc is drawn on the ground under its flight, like a shadow of it.
        for (const glm::vec3& p : path.LinePoints()) ribbon.points.push_back({p.x, 0.05f, p.z});
        ribbon.color = color;
        ribbon.width = 0.22f;
        // The offset depends on time alone, so the texture keeps sliding along the arc at a steady
        // rate.
        ribbon.textureOffset = -time * 2.0f;
        frame.lines.push_back(std::move(ribbon));
    }
    if (path.EndWayCircleShown()) {
        // A ring on the ground as wide as the blast: what the rockets will hit.
        const Warriors::CollisionCheckerInSphere* blast = path.destroyObjectsCollider.Get();
        // Without a collider to measure, the ring gets a radius of 1.
        const float r = blast ? blast->sphereRadius : 1.0f;
        const glm::vec3 c = path.EndWayCircle();
        for (int i = 0; i < 16; ++i) {
            // 0.3927 is a sixteenth of a full turn, so the 16 particles close the circle evenly.
            // The time term turns the whole ring.
            const float a = static_cast<float>(i) * 0.3927f + time * 0.8f;
            frame.particles.push_back(
                {glm::vec3(c.x + std::cos(a) * r, 0.08f, c.z + std::sin(a) * r), 0.12f,
                 glm::vec4(glm::vec3(color), 0.8f)});
        }
    }
    const int rocketMesh = context.library.MeshId(kRocketMesh);
    for (const auto& ref : path.rocket) {
        const Engine::GameObject* r = ref.Get();
        if (!r || !r->ActiveInHierarchy()) continue;
        ++context.counts.rockets;
        const Engine::Transform& t = r->GetTransform();
        frame.AddMesh(rocketMesh, t.LocalToWorldMatrix(), color);
        // The shadow is pinned to height 0 under the rocket, however high it flies.
        frame.shadows.push_back({glm::vec3(t.Position().x, 0.0f, t.Position().z), 0.3f, 0.3f});
    }
}

}  // namespace Game::Art
