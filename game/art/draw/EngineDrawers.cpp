/*
 * Feeds the engine's own components into the render frame: mesh renderers as instances with
 * optional shadows, particle effects as points computed from their progress, trails as ribbons.
 * The drawers keep nothing between frames.
 */
#include "game/art/draw/EngineDrawers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderLibrary.h"
#include "engine/render/TrailRenderer.h"
#include "game/art/DrawContext.h"

namespace Game::Art {
namespace {
constexpr glm::vec3 kTrailLift{0.0f, 0.04f, 0.0f};
}  // namespace

void MeshRendererDrawer::DrawKind(Engine::MeshRenderer& r, DrawContext& context) {
    if (!r.IsActiveAndEnabled()) return;
    int id = context.library.MeshId(r.mesh);
    if (id < 0) return;
    const Engine::Material* m = context.library.FindMaterial(r.material);
    const Engine::Transform& t = r.GetTransform();
    // The library's material colour wins; the renderer's own colour serves only when the material
    // is not found.
    context.frame.AddMesh(id, t.LocalToWorldMatrix(), m ? m->color : r.color);
    if (r.shadowRadius > 0.0f)
        context.frame.shadows.push_back({t.Position(), r.shadowRadius * t.LossyScale().x});
}

void ParticleSystemDrawer::DrawKind(Engine::ParticleSystem& effect, DrawContext& context) {
    if (!effect.IsPlaying() || !effect.GetGameObject().ActiveInHierarchy()) return;
    ++context.counts.effects;
    const float age = effect.Progress();
    const glm::vec3 origin = effect.GetTransform().Position();
    // Distance is progress times speed times duration, with durations under 0.05 counted as 0.05
    // so a very short effect still spreads.
    const float reach = age * effect.startSpeed * std::max(effect.duration, 0.05f);
    glm::vec4 c = effect.startColor;
    c.w *= 1.0f - age;
    const int count = std::clamp(effect.burstCount, 0, 64);
    // With a count of zero the loop body never runs, so the division by count is not reached.
    for (int i = 0; i < count; ++i) {
        const float a = static_cast<float>(i) * 6.2832f / static_cast<float>(count) + origin.x;
        // Rises cycle through 0.35, 0.65 and 0.95, so neighbouring particles climb at different
        // slopes.
        const float rise = 0.35f + 0.3f * static_cast<float>(i % 3);
        const glm::vec3 dir(std::cos(a), rise, std::sin(a));
        context.frame.particles.push_back(
            {origin + dir * reach, effect.startSize * (1.0f - 0.6f * age), c});
    }
}

void TrailDrawer::DrawKind(Engine::TrailRenderer& trail, DrawContext& context) {
    if (!trail.GetGameObject().ActiveInHierarchy() || !trail.Enabled()) return;
    Engine::LineRibbon ribbon;
    // No ribbon is added when the trail reports it has none to give.
    if (!trail.Ribbon(ribbon, context.gameTime)) return;
    // Lifted like the ways: the eraser runs on the ground, under the field's surface.
    for (glm::vec3& p : ribbon.points) p += kTrailLift;
    context.frame.lines.push_back(std::move(ribbon));
}

}  // namespace Game::Art
