#pragma once

#include <map>

#include "engine/core/Ref.h"
#include "game/Enums.h"
#include "game/houses/GameServices.h"
#include "support/pools/GenericPool.h"

namespace Game::Player {
class PlayerDataProvider;
}
namespace Game::Warriors {
class WarriorBase;
}

namespace Installers {

// The warrior models of the three game types.
struct WarriorPrefabs {
    Engine::Ref<Engine::GameObject> warriorMilitaryPrefab;
    Engine::Ref<Engine::GameObject> warriorZombiePrefab;
    Engine::Ref<Engine::GameObject> warriorShipPrefab;
};

}  // namespace Installers

namespace Game {

// The game scene's one warrior pool, and the warrior model for the current game type.
class PoolContainer : public IPoolContainer {
public:
    PoolContainer(MemoryPools::GenericPool<Warriors::WarriorBase>& warriorPool,
                  Player::PlayerDataProvider& playerDataProvider,
                  Installers::WarriorPrefabs warriorPrefabs)
        : warriorPool_(warriorPool),
          playerDataProvider_(playerDataProvider),
          warriorPrefabs_(std::move(warriorPrefabs)) {}

    void Initialize() {}
    MemoryPools::GenericPool<Warriors::WarriorBase>& GetCurrentPool() override {
        return warriorPool_;
    }
    // Throws std::out_of_range for a stored game type outside the enumeration, or when the
    // model for it is missing.
    const Engine::GameObject& GetWarriorToSpawn(Enums::PlayerType type) override;
    // Made the first time a plain model is asked for as jelly, with its stats.
    const Engine::GameObject& GetJellyWarriorToSpawn(Enums::PlayerType type) override;
    // Every warrior handed out goes back (the end of a level).
    void Despawn();

private:
    MemoryPools::GenericPool<Warriors::WarriorBase>& warriorPool_;
    Player::PlayerDataProvider& playerDataProvider_;
    Installers::WarriorPrefabs warriorPrefabs_;
    std::map<const Engine::GameObject*, Engine::Ref<Engine::GameObject>> jellyModels_;
};

}  // namespace Game
