/*
 * Draws each jelly warrior with the mesh of its type, squashed according to the state of its
 * selected art. The constructor fills the mesh table, and DrawKind indexes it by warrior type on
 * each call. A warrior that is inactive, has no owner or art, or has a type beyond the table is
 * left out of both the frame and the warrior count.
 */
#include "game/art/draw/JellyWarriorDrawer.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderLibrary.h"
#include "game/art/DrawContext.h"
#include "game/art/GameMeshes.h"
#include "game/art/Palette.h"
#include "game/art/draw/DrawHelpers.h"
#include "game/warriors/JellyCubeWarrior.h"
#include "game/warriors/WarriorArt.h"

namespace Game::Art {

JellyWarriorDrawer::JellyWarriorDrawer(const Engine::RenderLibrary& library) {
    for (std::size_t t = 0; t < meshes_.size(); ++t)
        meshes_[t] = library.MeshId(JellyMeshName(static_cast<int>(t)));
}

void JellyWarriorDrawer::DrawKind(Warriors::JellyCubeWarrior& warrior, DrawContext& context) {
    if (!warrior.GetGameObject().ActiveInHierarchy() || !warrior.Owner()) return;
    const Warriors::WarriorArt* art = warrior.selectedArt.Get();
    const auto type = static_cast<std::size_t>(warrior.WarriorType());
    if (!art || type >= meshes_.size()) return;
    ++context.counts.warriors;
    const Engine::Transform& t = warrior.GetTransform();
    const glm::vec3 p = t.Position();
    glm::vec3 squash(1.0f);
    if (art->Animate()) {
        // The position term shifts the wave between neighbours. Width shrinks by the square root
        // of the height, which keeps the volume: at s = 1.15 both widths are about 0.933, and
        // 0.933 * 0.933 * 1.15 is about 1.
        const float s = 1.0f + 0.15f * std::sin(context.time * 12.0f + (p.x + p.z) * 1.7f);
        squash = glm::vec3(1.0f / std::sqrt(s), s, 1.0f / std::sqrt(s));
    } else if (art->DeathTriggers() > 0) {
        squash = glm::vec3(1.3f, 0.45f, 1.3f);
    }
    // The look's own material where it kept one (Defense), else the owner's.
    const std::string& material = art->artRenderer.empty() ? std::string() : art->artRenderer[0];
    // Type 2 takes the owner's colour even when its art names a material.
    const glm::vec4 color = !material.empty() && type != 2 ? OwnerColorForMaterial(material)
                                                           : OwnerColor(warrior.Owner());
    context.frame.AddMesh(meshes_[type],
                          t.LocalToWorldMatrix() * glm::scale(glm::mat4(1.0f), squash), color);
    context.frame.shadows.push_back({p + kShadowShift * 0.3f, 0.34f, 0.22f});
}

}  // namespace Game::Art
