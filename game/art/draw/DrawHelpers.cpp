/*
 * Shared lookups for the drawers: an owner's display colour, grey for no owner, and the default
 * mesh name for a building kind.
 */
#include "game/art/draw/DrawHelpers.h"

#include "game/IOwner.h"
#include "game/art/GameMeshes.h"
#include "game/art/Palette.h"

namespace Game::Art {

glm::vec4 OwnerColor(const IOwner* owner) {
    return owner ? DisplayColor(owner->AnotherColor()) : kOwnerGrey;
}

const char* MeshForKind(Enums::BuildingsType kind) {
    switch (kind) {
        case Enums::BuildingsType::Tower:
            return kTowerMesh;
        case Enums::BuildingsType::RocketTower:
            return kRocketTowerMesh;
        case Enums::BuildingsType::Fortess:
            return kFortressMesh;
        case Enums::BuildingsType::Resource:
            return kResourceMesh;
        // Houses, and a value outside the listed kinds, end at the fallback mesh.
        case Enums::BuildingsType::House:
            break;
    }
    return kHouseFallbackMesh;
}

}  // namespace Game::Art
