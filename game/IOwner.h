#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reactive/ReactiveCollection.h"
#include "game/Enums.h"

namespace Game::Houses {
class Building;
class SelectableBuilding;
}  // namespace Game::Houses

namespace Game {

// One side of a level as its buildings, ways and warriors see it: which side it is, its
// colours and materials, and the lists its buildings join and leave.
class IOwner : public Engine::Component {
public:
    virtual Enums::PlayerType PlayerType() const = 0;

    virtual Engine::ReactiveCollection<Engine::Ref<Houses::Building>>& OwnedBuildings() = 0;
    virtual Engine::ReactiveCollection<Engine::Ref<Houses::SelectableBuilding>>&
    OwnedSelectableBuildings() = 0;

    virtual const glm::vec4& AnotherColor() const = 0;
    virtual const std::string& HouseMaterial() const = 0;
    virtual const std::string& HouseAttackMaterial() const = 0;
    virtual const std::string& DefaultWarriorMaterial() const = 0;
    virtual const std::string& AttackWarriorMaterial() const = 0;
    virtual const std::string& TowerMaterial() const = 0;
    virtual const std::string& RocketTowerMaterial() const = 0;
    virtual const std::string& RocketMaterial() const = 0;
    virtual const std::string& FortessMaterial() const = 0;
    virtual const std::string& FortessFlagMaterial() const = 0;
};

}  // namespace Game
