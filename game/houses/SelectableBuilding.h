#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "game/houses/Building.h"

namespace Game::Ways {
class Way;
}

namespace Game::Houses {

// A building that owns outgoing ways and produces warriors (houses, rocket towers).
class SelectableBuilding : public Building {
public:
    const Engine::ReadOnlyReactiveProperty<bool>& IsTutorHouse() const { return isTutorHouse_; }
    const Engine::ReadOnlyReactiveProperty<int>& FreeWaysCount() const { return freeWaysCount_; }
    const Engine::ReadOnlyReactiveProperty<int>& AvailableWays() const { return availableWays_; }
    const Engine::ReadOnlyReactiveProperty<int>& AddedWaysCount() const { return addedWaysCount_; }
    // Seconds between two warriors sent along one outgoing way.
    float SpawnWarriorTime() const { return spawnWarriorTime_; }

    // The first own way that is not an attack way, or nullptr.
    virtual Ways::Way* GetDefenseWay() = 0;

    SelectableBuilding* AsSelectable() final { return this; }

protected:
    Engine::ReactiveProperty<bool> isTutorHouse_;
    Engine::ReactiveProperty<int> freeWaysCount_;
    Engine::ReactiveProperty<int> availableWays_;
    Engine::ReactiveProperty<int> addedWaysCount_;
    float spawnWarriorTime_ = 1.0f;
};

}  // namespace Game::Houses
