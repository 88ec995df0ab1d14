#pragma once

#include <string>

#include "engine/reactive/ReactiveProperty.h"
#include "game/Enums.h"

namespace Engine {
class GameObject;
}
namespace Game::Ways {
class ILevelInfo;
}
namespace Game::Houses {
class House;
}
namespace Game::Warriors {
class WarriorBase;
}
namespace Game::MemoryPools {
template <class T>
class GenericPool;
}

// What buildings, ways and players need from the scene's long-lived services. GameController,
// SoundsController and PoolContainer implement these; tests use small doubles.
namespace Game {

class IGameFlow {
public:
    virtual ~IGameFlow() = default;
    // The current level, or nullptr between levels.
    virtual const Engine::ReadOnlyReactiveProperty<Ways::ILevelInfo*>& Level() const = 0;
    // Levels made so far. A new level may sit at the freed one's address, so a watcher tells
    // levels apart by this count, not by the pointer.
    virtual unsigned LevelLoads() const = 0;
    // Applies the house look for the owner's type (calls House::SetHouseParams).
    virtual void GetNewHouseParams(Houses::House& house, Enums::PlayerType playerType,
                                   Enums::WarriorType spawnWarriorType) = 0;
    // May show an interstitial, if the pacing allows.
    virtual void ShowInterOnCapture() = 0;
};

class IGameSounds {
public:
    virtual ~IGameSounds() = default;
    virtual void PlayMusicInGame(const std::string& key) = 0;
    virtual void PlayRandomMusicInGame(const std::string& key) = 0;
};

class IPoolContainer {
public:
    virtual ~IPoolContainer() = default;
    virtual MemoryPools::GenericPool<Warriors::WarriorBase>& GetCurrentPool() = 0;
    // The warrior template for an owner of this type in the current game type.
    virtual const Engine::GameObject& GetWarriorToSpawn(Enums::PlayerType type) = 0;
    // The soft-bodied template with the same stats; the plain one where there is none.
    virtual const Engine::GameObject& GetJellyWarriorToSpawn(Enums::PlayerType type) {
        return GetWarriorToSpawn(type);
    }
};

}  // namespace Game
