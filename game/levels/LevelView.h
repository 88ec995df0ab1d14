#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/levels/AuthoredComponents.h"
#include "game/levels/ObstacleContainer.h"

namespace Game::Levels {

// The root component of a level map.
class LevelView : public Engine::Component {
public:
    // The exact name the scenery object of a map carries.
    static constexpr const char* kEnvironmentName = "Enviroment";

    const std::vector<Engine::Ref<AuthoredBuilding>>& AllBuildings() const { return allBuildings; }
    int HouseAmountForDailyChallenge() const { return houseAmountForDailyChallenge; }
    Engine::GameObject* Envoirement() const { return envoirement.Get(); }

    // Gathers the active buildings and the environment object; runs when the view is created.
    void Gather();
    // Replaces the scenery object by a copy of newEnvoirement (nothing when it is null).
    void ChangeEnvoirement(const Engine::GameObject* newEnvoirement);
    void ChangeObstacleMesh(const std::string& bigMesh, const std::string& smallMesh);
    void ChangeObstacleMaterial(const std::string& newMaterial);

    std::vector<Engine::Ref<ObstacleContainer>> obstacleContainers;
    int houseAmountForDailyChallenge = 0;
    // The authored play area: width (x) by depth (z) around the map's origin.
    glm::vec2 size{20.0f, 35.0f};
    std::vector<Engine::Ref<AuthoredBuilding>> allBuildings;
    Engine::Ref<Engine::GameObject> envoirement;

protected:
    void Awake() override { Gather(); }
};

// The first object named "Enviroment" in root's tree, root included, depth first.
Engine::GameObject* FindEnvironmentObject(Engine::GameObject& root);

}  // namespace Game::Levels
