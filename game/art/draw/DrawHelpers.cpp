#include "game/art/draw/DrawHelpers.h"

#include "game/art/GameMeshes.h"
#include "game/art/Palette.h"
#include "game/player/PlayerController.h"

namespace Game::Art {

glm::vec4 OwnerColor(const Player::PlayerController* owner) {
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
        case Enums::BuildingsType::House:
            break;
    }
    return kHouseFallbackMesh;
}

}  // namespace Game::Art
