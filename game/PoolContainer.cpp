/*
 * Chooses the warrior model from the stored game type and the player type, and returns the pool's
 * warriors together.
 */
#include "game/PoolContainer.h"

#include <stdexcept>

#include "game/levels/PlayerDataProvider.h"
#include "game/warriors/WarriorBase.h"

namespace Game {

// The player type matters only in Zombie games, where the player gets the zombie and others the
// military model.
const Engine::GameObject& PoolContainer::GetWarriorToSpawn(Enums::PlayerType type) {
    const Engine::Ref<Engine::GameObject>* model = nullptr;
    switch (playerDataProvider_.GameType()) {
        case Enums::GameSettingType::Military:
            model = &warriorPrefabs_.warriorMilitaryPrefab;
            break;
        case Enums::GameSettingType::Ships:
            model = &warriorPrefabs_.warriorShipPrefab;
            break;
        case Enums::GameSettingType::Zombie:
            model = type == Enums::PlayerType::Player ? &warriorPrefabs_.warriorZombiePrefab
                                                      : &warriorPrefabs_.warriorMilitaryPrefab;
            break;
    }
    // Null means the switch did not know the type; an empty reference means its prefab was not
    // set.
    if (!model) throw std::out_of_range("GetWarriorToSpawn: unknown game type");
    if (!*model) throw std::out_of_range("GetWarriorToSpawn: no warrior model for this game type");
    return **model;
}

void PoolContainer::Despawn() {
    warriorPool_.DespawnAll();
}

}  // namespace Game
