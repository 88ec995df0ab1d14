/*
 * Hands a mesh or material name to each obstacle that still exists; one listed as both small and
 * big ends up with the big mesh, which is set last.
 */
#include "game/levels/ObstacleContainer.h"

namespace Game::Levels {

void ObstacleContainer::ChangeObstacles(const std::string& bigMesh, const std::string& smallMesh) {
    for (auto& obstacle : smallObstacles)
        if (obstacle) obstacle->SetMesh(smallMesh);
    for (auto& obstacle : bigObstacles)
        if (obstacle) obstacle->SetMesh(bigMesh);
}

void ObstacleContainer::ChangeObstacleMaterial(const std::string& newMaterial) {
    for (auto& obstacle : allElements)
        if (obstacle) obstacle->SetMaterial(newMaterial);
}

}  // namespace Game::Levels
