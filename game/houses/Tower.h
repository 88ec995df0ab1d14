#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "game/houses/Building.h"
#include "game/houses/SubscriptionSlot.h"
#include "game/levels/MapInjection.h"
#include "services/config/TolvekGameConfig.h"

namespace Game {
class IOwner;
}
namespace Game {
class IGameFlow;
class IGameSounds;
}  // namespace Game
namespace Game::Ways {
class ILevelInfo;
}

namespace Game::Houses {

class House;
class HouseArt;
class TowerDetectTrigger;

// A capturable building that sends nothing: it shoots the nearest hostile warrior in its
// detection sphere (not one closer than minRadius), else the nearest hostile house, which
// loses a level per bullet. Its level (raised by its owner's warriors, lowered by others')
// sets its stage 1-3, which picks its mesh and widens the sphere, and its firing interval.
// It joins its owner when created, not on its first frame.
class Tower : public Building, public Levels::IConstructable {
public:
    static constexpr int kStartBullets = 3;

    // --- authored
    Engine::Ref<HouseArt> houseArt;          // found on the object or below when empty
    Engine::Ref<Engine::GameObject> bullet;  // template, kept inactive
    Engine::Ref<TowerDetectTrigger> towerDetectTrigger;
    int maxLevel = 50;
    int startLevel = 0;
    float defaultAttackDelay = 2.0f;
    float defaultAttackRadius = 0.5f;
    float coefficientSpeedByLevelUp = 1.0f;
    float coefficientRadiusByLevelUp = 1.0f;
    float bulletSpeed = 15.0f;
    float minRadius = 1.0f;
    glm::vec3 uiPositionStep{0.0f};

    // Everything a map record says about a tower; makes the detection sphere, the bullet
    // template, the look and the muzzle node ("BulletPosition") when the object lacks them.
    void ApplyRecord(const Levels::BuildingRecord& record, IOwner* owner);
    // Takes the flow, sounds and config from the map's injection.
    void Construct(const Levels::InjectionContext& context) override;
    // Before the object is first active. sounds and config may be null.
    void Construct(IGameFlow& gameController, IGameSounds* soundsController = nullptr,
                   const Tolvek::TolvekGameConfig* gameConfig = nullptr);

    // A warrior entered the sphere (each one is counted once).
    void SetWarriorOnRadius(Warriors::WarriorBase& war);
    void RemoveWarrior(Warriors::WarriorBase& war);
    void SetHouseInRadius(House& house);
    void RemoveHouseInRadius(House& house);

    // The stage, 1-3 (0 before the first level check).
    const Engine::ReadOnlyReactiveProperty<int>& AvailableWays() const { return availableWays_; }
    bool CanAttack() const { return canAttack_; }
    float CurAttackDelay() const { return curAttackDelay_; }
    float CurAttackRadius() const { return curAttackRadius_; }
    bool GameStarted() const { return gameStarted_; }
    // The hostile warriors inside, in the order they came.
    std::vector<Warriors::WarriorBase*> WarriorsInRadius() const;
    std::vector<House*> HousesInRadius() const;
    // The tower's own bullets, in flight or waiting.
    const std::vector<Engine::Ref<Engine::GameObject>>& BulletPool() const { return bulletPool_; }
    Engine::Transform& BulletPositionNode() const { return NodeNamed("BulletPosition"); }
    const glm::vec4& DebrisColor() const { return debrisColor_; }

    glm::vec2 UiPosition() const override;
    void Select() override;
    void Deselect() override;

protected:
    void Damage(Warriors::WarriorBase& warrior) override;
    void HandleContact(Engine::Collider& other) override;
    bool CaptureSoundAllowed() const override { return gameStarted_; }
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Tracked {
        Engine::Ref<Warriors::WarriorBase> warrior;
        // Compared first: hundreds may be inside, and asking a Ref reaches into its life record.
        const Warriors::WarriorBase* raw = nullptr;
        SubscriptionSlot despawned;
    };
    // The entry of a warrior inside, or null.
    Tracked* FindTracked(const Warriors::WarriorBase* war);
    void Reindex();

    void OnLevelStateChanged(Enums::LevelState state);
    void OnOwnerChanged(IOwner& newOwner);
    void UpdateStage(int level);
    void ChangeDetectRadius(float radius);
    void Fire();
    bool FireAtWarrior();
    bool FireAtHouse();
    void SpawnBullet(Warriors::WarriorBase* war, House* house);
    Engine::GameObject* TakeBullet();
    void RestartCooldown();
    void StopCooldown() { cooling_ = false; }
    void Untrack(const Warriors::WarriorBase* war);
    void PlaySound(const std::string& key) override;
    float DistanceTo(const glm::vec3& point) const;

    IGameFlow* gameController_ = nullptr;
    IGameSounds* soundsController_ = nullptr;
    Tolvek::TolvekGameConfig gameConfig_;
    Engine::ReactiveProperty<int> availableWays_;
    std::vector<Engine::Ref<Engine::GameObject>> bulletPool_;
    std::vector<Engine::Ref<House>> houseInRadius_;
    // Every warrior inside, the owner's too: which are hostile is read at each shot, so a
    // capture turns the old owner's warriors inside into targets and the new owner's into none.
    // In order of arrival; one that left is blanked, and blanks are dropped once they are many.
    std::vector<Tracked> warriorsInside_;
    std::unordered_map<const Warriors::WarriorBase*, std::size_t> trackedAt_;
    std::size_t blanks_ = 0;
    glm::vec4 debrisColor_{1.0f};
    bool canAttack_ = false;
    bool cooling_ = false;
    float cooldownLeft_ = 0.0f;
    float curAttackDelay_ = 2.0f;
    float curAttackRadius_ = 0.5f;
};

}  // namespace Game::Houses
