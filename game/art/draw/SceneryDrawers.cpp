/*
 * Draws the ground, the playing field, the scattered props and the obstacles. Walked stores the
 * environments, then BeginFrame picks one, sets the clear colour and the shared obstacle colour,
 * and lays the ground before the props. ObstacleDrawer reads that obstacle colour from the
 * context, so BeginFrame has to run before the obstacles are drawn.
 */
#include "game/art/draw/SceneryDrawers.h"

#include <cstdint>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderLibrary.h"
#include "game/art/DrawContext.h"
#include "game/art/GameMeshes.h"
#include "game/art/Palette.h"
#include "game/art/draw/DrawHelpers.h"
#include "game/levels/AuthoredComponents.h"
#include "game/levels/LevelView.h"

namespace Game::Art {
namespace {

// A small deterministic hash, so props stand where they stood last frame.
float Hash01(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    // Keeps 24 bits, which a float holds exactly. The result runs from 0 to 1 with both ends
    // possible.
    return static_cast<float>(x & 0xffffff) / static_cast<float>(0xffffff);
}

void DrawProps(const Levels::AuthoredEnvironment* env, glm::vec2 half, DrawContext& context) {
    if (!env || env->props.empty()) return;
    const Engine::RenderLibrary& library = context.library;
    // Scattered beyond the playing field's far edge and down its far sides, where the camera
    // sees them and they never hide a building; and further out along both sides, the whole
    // length, for the wide screens that show so much ground there.
    constexpr int kBack = 10, kPerSide = 4, kOutPerSide = 8;
    // That makes 10 + 8 + 16 = 34 props, whatever the size of the field.
    for (int i = 0; i < kBack + 2 * kPerSide + 2 * kOutPerSide; ++i) {
        // Seeds lie 17 apart and the loop adds at most 4, so no two props share a hash input.
        const auto seed = static_cast<uint32_t>(i * 17 + 7);
        // The modulo matters when the hash is exactly 1: the index would equal the list size, and
        // it wraps to 0 instead.
        const std::string& prop =
            env->props[static_cast<std::size_t>(Hash01(seed) *
                                                static_cast<float>(env->props.size())) %
                       env->props.size()];
        int mesh = library.MeshId(PropMeshName(prop));
        if (mesh < 0) mesh = library.MeshId(kSmallObstacleMesh);
        float x, z;
        // The back row is cut into ten equal slots with one prop at a random spot in each, so they
        // spread without clumping. With half.x = 11 the row runs from -14 to 14 in slots 2.8 wide,
        // and prop 0 lands between -14 and -11.2.
        if (i < kBack) {
            x = -(half.x + 3.0f) +
                2.0f * (half.x + 3.0f) * (static_cast<float>(i) + Hash01(seed + 1)) / kBack;
            z = half.y + 1.0f + 3.5f * Hash01(seed + 2);
        } else if (i < kBack + 2 * kPerSide) {
            int k = i - kBack;
            // The first four go left and the next four right. The modulo below restarts the slots
            // for the second side, each 3.5 long between z = 4 and z = 18.
            x = (k < kPerSide ? -1.0f : 1.0f) * (half.x + 0.6f + 1.2f * Hash01(seed + 1));
            z = 4.0f + 14.0f * (static_cast<float>(k % kPerSide) + Hash01(seed + 2)) / kPerSide;
        } else {
            int k = i - kBack - 2 * kPerSide;
            x = (k < kOutPerSide ? -1.0f : 1.0f) * (half.x + 3.0f + 12.0f * Hash01(seed + 1));
            // The outer slots start at the near edge and run 4 units past the far one. With half.y
            // = 18.5 that is -18.5 to 22.5, or 5.125 per slot.
            z = -half.y + (2.0f * half.y + 4.0f) *
                              (static_cast<float>(k % kOutPerSide) + Hash01(seed + 2)) /
                              kOutPerSide;
        }
        glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(x, 0.0f, z));
        m = glm::rotate(m, 6.283f * Hash01(seed + 3), glm::vec3(0, 1, 0));
        m = glm::scale(m, glm::vec3(0.9f + 0.6f * Hash01(seed + 4)));
        context.frame.AddMesh(mesh, m, context.obstacleColor);
        ++context.counts.props;
    }
}

}  // namespace

void EnvironmentDrawer::Walked(const std::vector<Engine::Component*>& components) {
    // The list is rebuilt on each walk, so environments from an earlier walk do not linger.
    environments_.clear();
    for (Engine::Component* c : components)
        environments_.emplace_back(static_cast<Levels::AuthoredEnvironment*>(c));
}

void EnvironmentDrawer::BeginFrame(DrawContext& context) {
    // Stays in force when no stored environment qualifies. DrawProps then gets a null pointer and
    // adds nothing.
    EnvironmentLook look = LookFor("", "");
    const Levels::AuthoredEnvironment* environment = nullptr;
    for (const auto& ref : environments_) {
        const Levels::AuthoredEnvironment* env = ref.Get();
        if (!env || !env->GetGameObject().ActiveInHierarchy() || env->ground.empty()) continue;
        look = LookFor(env->ground, env->palette);
        environment = env;
    }
    Engine::RenderFrame& frame = context.frame;
    frame.clearColor = glm::vec4(look.ground, 1.0f);
    context.obstacleColor = glm::vec4(look.obstacle, 1.0f);
    int ground = context.library.MeshId(kGroundMesh);
    frame.AddMesh(ground, glm::scale(glm::mat4(1.0f), glm::vec3(400.0f, 1.0f, 400.0f)),
                  glm::vec4(look.ground, 1.0f));
    // The field: the map's play area and a unit round it.
    glm::vec2 field(22.0f, 37.0f);
    if (environment)
        if (const auto* map =
                environment->GetGameObject().GetComponentInParent<Levels::LevelView>())
            field = map->size + glm::vec2(2.0f);
    // Raised by 0.005 so the field does not flicker against the ground mesh in the same plane.
    frame.AddMesh(ground,
                  glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.005f, 0.0f)),
                             glm::vec3(field.x, 1.0f, field.y)),
                  glm::vec4(look.field, 1.0f));
    DrawProps(environment, field * 0.5f, context);
}

void ObstacleDrawer::DrawKind(Levels::ObstacleLook& obstacle, DrawContext& context) {
    if (!obstacle.GetGameObject().ActiveInHierarchy()) return;
    ++context.counts.obstacles;
    const Engine::RenderLibrary& library = context.library;
    const Engine::Transform& t = obstacle.GetTransform();
    int mesh = library.MeshId(obstacle.Mesh());
    // An obstacle whose own mesh is not in the library still shows, as the generic big or small
    // one.
    if (mesh < 0) mesh = library.MeshId(obstacle.IsBig() ? kBigObstacleMesh : kSmallObstacleMesh);
    const Engine::Material* m = library.FindMaterial(obstacle.Material());
    context.frame.AddMesh(mesh, t.LocalToWorldMatrix(), m ? m->color : context.obstacleColor);
    context.frame.shadows.push_back(
        {t.Position() + kShadowShift, obstacle.IsBig() ? 1.2f : 0.75f, 0.22f});
}

}  // namespace Game::Art
