/*
 * Draws active, owned warriors as bobbing meshes in the owner's colour, each with a small shadow,
 * and counts them. The constructor fills the mesh table by type number, and DrawKind only indexes
 * it.
 */
#include "game/art/draw/WarriorDrawer.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderLibrary.h"
#include "game/art/DrawContext.h"
#include "game/art/GameMeshes.h"
#include "game/art/draw/DrawHelpers.h"
#include "game/warriors/WarriorBase.h"

namespace Game::Art {

WarriorDrawer::WarriorDrawer(const Engine::RenderLibrary& library) {
    for (std::size_t t = 0; t < meshes_.size(); ++t)
        meshes_[t] = library.MeshId(WarriorMeshName(static_cast<int>(t)));
}

void WarriorDrawer::DrawKind(Warriors::WarriorBase& warrior, DrawContext& context) {
    if (!warrior.GetGameObject().ActiveInHierarchy() || !warrior.Owner()) return;
    ++context.counts.warriors;
    const Engine::Transform& t = warrior.GetTransform();
    // A jelly bob, out of phase between neighbours so a column does not pulse as one.
    glm::vec3 p = t.Position();
    float phase = (p.x + p.z) * 1.7f;
    float squash = 1.0f + 0.12f * std::sin(context.time * 14.0f + phase);
    // Widths shrink as the height grows, so the volume holds: at squash 1.12 both widths are about
    // 0.945.
    glm::mat4 model = t.LocalToWorldMatrix() *
                      glm::scale(glm::mat4(1.0f), glm::vec3(1.0f / std::sqrt(squash), squash,
                                                            1.0f / std::sqrt(squash)));
    // The unsigned cast turns a negative type into a huge number, so the one bound check below
    // catches both ends and falls back to mesh 0.
    const auto type = static_cast<std::size_t>(warrior.WarriorType());
    context.frame.AddMesh(type < meshes_.size() ? meshes_[type] : meshes_[0], model,
                          OwnerColor(warrior.Owner()));
    context.frame.shadows.push_back({p + kShadowShift * 0.3f, 0.32f, 0.22f});
}

}  // namespace Game::Art
