/*
 * Picks the warrior model to spawn from the current game type and the side asking, and derives a
 * jelly variant of it on demand. The jelly path resolves the plain model first and uses its
 * address as the key in jellyModels_, so requests that end at the same plain model share one
 * template.
 */
#include "game/PoolContainer.h"

#include <stdexcept>

#include "game/levels/PlayerDataProvider.h"
#include "game/warriors/JellyCubeWarrior.h"

namespace Game {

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
            // Only this game type looks at the side: Player gets the zombie model, other values
            // the military one, so a zombie game needs both prefabs.
            model = type == Enums::PlayerType::Player ? &warriorPrefabs_.warriorZombiePrefab
                                                      : &warriorPrefabs_.warriorMilitaryPrefab;
            break;
    }
    if (!model) throw std::out_of_range("GetWarriorToSpawn: unknown game type");
    if (!*model) throw std::out_of_range("GetWarriorToSpawn: no warrior model for this game type");
    return **model;
}

const Engine::GameObject& PoolContainer::GetJellyWarriorToSpawn(Enums::PlayerType type) {
    const Engine::GameObject& plain = GetWarriorToSpawn(type);
    // operator[] adds an empty Ref on first use, and holding it by reference lets Reset below fill
    // the map entry itself.
    Engine::Ref<Engine::GameObject>& jelly = jellyModels_[&plain];
    if (!jelly) {
        const auto* warrior = plain.GetComponent<Warriors::WarriorBase>();
        Engine::GameObject& model = Warriors::JellyCubeWarrior::BuildTemplate(
            plain.GetWorld(), "Jelly" + plain.Name(),
            warrior ? warrior->statsSettings : std::vector<Warriors::WarriorBase::WarriorStats>{});
        model.SetLayer(plain.Layer());
        jelly.Reset(&model);
    }
    return *jelly;
}

void PoolContainer::Despawn() {
    warriorPool_.DespawnAll();
}

}  // namespace Game
