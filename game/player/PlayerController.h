/*
 * Holds what the sides of a level have in common: the look and building collections offered
 * through IOwner, and the services used to draw ways. ApplyRecord fills the authored look,
 * Construct hands in the services, and Awake starts the watches that keep the private material
 * names and the level total current. Derived controllers add their own behaviour through the
 * virtual methods and finish their lines with CreateWay and CreateWayPath.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Ref.h"
#include "engine/reactive/ReactiveCollection.h"
#include "engine/reactive/ReactiveProperty.h"
#include "game/Enums.h"
#include "game/IOwner.h"
#include "game/houses/SubscriptionSlot.h"
#include "game/levels/MapInjection.h"
#include "game/player/SettingMaterials.h"

namespace Core {
class MonoEventsBroadcaster;
}
namespace Game {
class IGameFlow;
}
namespace Game::Houses {
class Building;
class SelectableBuilding;
}  // namespace Game::Houses
namespace Game::Ways {
class WayBase;
class WayBasePool;
class WayPath;
class WayPathPool;
}  // namespace Game::Ways
namespace Game::Levels {
struct PlayerRecord;
}

namespace Game::Player {

// One side of a level: its look, the buildings it owns (kept by the buildings) and the total of
// their levels.
class PlayerController : public IOwner, public Levels::IConstructable {
public:
    // --- authored
    glm::vec4 anotherColor{1.0f};
    // Returned as it stands for every game type, unlike the other materials, which are picked from
    // settingMaterials.
    std::string towerMaterial;
    // Searched by game type in ChangePlayerMaterials; an edit here shows in the accessors only
    // after that has run again.
    std::vector<SettingMaterials> settingMaterials;

    // The look fields of a map record.
    void ApplyRecord(const Levels::PlayerRecord& record);

    // Takes the flow, the way pools and the broadcaster from the map's injection.
    void Construct(const Levels::InjectionContext& context) override;
    // Any of them may be null in tests that do not need it.
    void Construct(IGameFlow* gameController, Ways::WayBasePool* waysFactory,
                   Ways::WayPathPool* waysPathFactory,
                   Core::MonoEventsBroadcaster* eventsBroadcaster = nullptr) {
        // Plain pointers that this class does not own or delete, so the services must outlive
        // their use here.
        gameController_ = gameController;
        waysFactory_ = waysFactory;
        waysPathFactory_ = waysPathFactory;
        eventsBroadcaster_ = eventsBroadcaster;
    }

    Engine::ReactiveCollection<Engine::Ref<Houses::SelectableBuilding>> SelectableBuildings;
    // Adding to or removing from this collection drives the level watches; SelectableBuildings has
    // no such effect in this class.
    Engine::ReactiveCollection<Engine::Ref<Houses::Building>> Buildings;
    const Engine::ReadOnlyReactiveProperty<int>& SumHouseLevel() const { return sumHouseLevel_; }
    // Hands out the collection itself, not a copy, so a change made through it reaches the
    // subscriptions from Awake.
    Engine::ReactiveCollection<Engine::Ref<Houses::Building>>& OwnedBuildings() override {
        return Buildings;
    }
    Engine::ReactiveCollection<Engine::Ref<Houses::SelectableBuilding>>& OwnedSelectableBuildings()
        override {
        return SelectableBuildings;
    }

    const glm::vec4& AnotherColor() const override { return anotherColor; }
    // The references point at members that are rewritten when the game type changes, so a caller
    // that keeps one sees the new name.
    const std::string& HouseMaterial() const override { return houseMaterial_; }
    const std::string& HouseAttackMaterial() const override { return houseAttackMaterial_; }
    const std::string& DefaultWarriorMaterial() const override { return defaultWarriorMaterial_; }
    const std::string& AttackWarriorMaterial() const override { return attackWarriorMaterial_; }
    const std::string& TowerMaterial() const override { return towerMaterial; }
    const std::string& RocketTowerMaterial() const override { return rocketTowerMaterial_; }
    const std::string& RocketMaterial() const override { return rocketMaterial_; }
    const std::string& FortessMaterial() const override { return fortessMaterial_; }
    const std::string& FortessFlagMaterial() const override { return fortessFlagMaterial_; }

    void ChangePlayerMaterials(Enums::GameSettingType gameType);

protected:
    // An override must call this one, as HumanPlayerController does, or neither the level total
    // nor the materials are watched.
    void Awake() override;
    void OnDestroy() override;
    // Called from the collection subscriptions, so not for a neutral side. An override that skips
    // the base version leaves the building's level unwatched.
    virtual void OnBuildingAdd(Houses::Building& building);
    virtual void OnBuildingRemove(Houses::Building& building);

    // Joins a drawn way to both buildings, or gives it back when one of them is gone.
    void CreateWay(Ways::WayBase& creatingWay, Houses::SelectableBuilding* startWayHouse,
                   Houses::Building* endWayHouse);
    void CreateWayPath(Ways::WayPath& creatingWayPath, Houses::Building* endWayHouse,
                       const glm::vec3& endPos);

    // Null until Construct runs, and possibly after it, so test each of these services before use.
    IGameFlow* gameController_ = nullptr;
    Ways::WayBasePool* waysFactory_ = nullptr;
    Ways::WayPathPool* waysPathFactory_ = nullptr;
    Core::MonoEventsBroadcaster* eventsBroadcaster_ = nullptr;
    bool destroyed_ = false;

private:
    void RecomputeSum();

    std::string houseMaterial_, houseAttackMaterial_, defaultWarriorMaterial_,
        attackWarriorMaterial_, rocketTowerMaterial_, rocketMaterial_, fortessMaterial_,
        fortessFlagMaterial_;
    // Keyed by address for lookup only; the key is not dereferenced, so an entry can be dropped
    // even when its building is gone.
    std::map<const Houses::Building*, SubscriptionSlot> subscribedHouses_;
    Engine::ReactiveProperty<int> sumHouseLevel_{0};
};

}  // namespace Game::Player
