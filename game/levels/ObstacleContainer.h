#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/levels/AuthoredComponents.h"

namespace Game::Levels {

// Groups a map's obstacles so the environment can give them its meshes and material.
class ObstacleContainer : public Engine::Component {
public:
    // Small obstacles get smallMesh, then big ones get bigMesh.
    void ChangeObstacles(const std::string& bigMesh, const std::string& smallMesh);
    void ChangeObstacleMaterial(const std::string& newMaterial);

    std::string id;
    std::vector<Engine::Ref<ObstacleLook>> allElements;
    std::vector<Engine::Ref<ObstacleLook>> smallObstacles;
    std::vector<Engine::Ref<ObstacleLook>> bigObstacles;
};

}  // namespace Game::Levels
