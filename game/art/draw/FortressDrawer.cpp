/*
 * Queues the flag and turret meshes of one fortress into the render frame. Both mesh ids are
 * looked up once in the constructor and shared by later draws, and a negative id means that part
 * is skipped. The flag follows the building's own transform, while a turret combines its own
 * position with the rotation of its look object.
 */
#include "game/art/draw/FortressDrawer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderLibrary.h"
#include "game/art/DrawContext.h"
#include "game/art/GameMeshes.h"
#include "game/art/Palette.h"
#include "game/art/draw/DrawHelpers.h"
#include "game/houses/Fortess.h"
#include "game/houses/FortessArt.h"
#include "game/houses/FortessTower.h"

namespace Game::Art {

FortressDrawer::FortressDrawer(const Engine::RenderLibrary& library)
    : flagMesh_(library.MeshId(kFortressFlagMesh)),
      turretMesh_(library.MeshId(kFortressTurretMesh)) {}

bool FortressDrawer::DrawExtras(Houses::Building& building, int /*mesh*/, DrawContext& context) {
    auto& fortess = static_cast<Houses::Fortess&>(building);
    const glm::vec4 ownerColor = OwnerColor(building.OwnerPtr());
    const Houses::FortessArt* art = fortess.fortessArt.Get();
    // Without art, or with an empty material name, the flag falls back to the owner's colour.
    const glm::vec4 flagColor = art && !art->FlagMaterialName().empty()
                                    ? OwnerColorForMaterial(art->FlagMaterialName())
                                    : ownerColor;
    const glm::mat4& world = building.GetTransform().LocalToWorldMatrix();
    if (flagMesh_ >= 0)
        context.frame.AddMesh(
            flagMesh_, world * glm::translate(glm::mat4(1.0f), glm::vec3(0, 1.55f, 0)), flagColor);
    if (turretMesh_ < 0) return true;
    for (const auto& ref : fortess.fortessTowers) {
        const Houses::FortessTower* turret = ref.Get();
        if (!turret || !turret->GetGameObject().ActiveInHierarchy()) continue;
        // The look object carries the aim; without one the turret faces as placed.
        const Engine::GameObject* look = turret->towerLookObject.Get();
        const Engine::Transform& t = look ? look->GetTransform() : turret->GetTransform();
        // Built from position and rotation alone, so the look object's offset and both objects'
        // scale stay out of the turret's matrix.
        glm::mat4 m = glm::translate(glm::mat4(1.0f), turret->GetTransform().Position()) *
                      glm::mat4_cast(t.Rotation());
        context.frame.AddMesh(turretMesh_, m, ownerColor);
    }
    return true;
}

}  // namespace Game::Art
