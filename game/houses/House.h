#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"
#include "engine/tween/Tween.h"
#include "game/houses/SelectableBuilding.h"
#include "game/houses/SubscriptionSlot.h"
#include "game/levels/MapInjection.h"
#include "services/config/TolvekGameConfig.h"

namespace Game {
class IOwner;
}
namespace Game {
class IGameFlow;
class IGameSounds;
class IPoolContainer;
}  // namespace Game
namespace Game::Levels {
struct BuildingRecord;
struct HouseParams;
}  // namespace Game::Levels
namespace Game::Ways {
class ILevelInfo;
}

namespace Game::Houses {

class HouseArt;

// What a house needs from a bullet that hits it (the tower's bullet implements it).
class IBulletSource {
public:
    virtual ~IBulletSource() = default;
    virtual IOwner* MainOwner() const = 0;
};

// The building that grows while it sends nothing and sends warriors along its ways.
class House : public SelectableBuilding, public Levels::IConstructable {
public:
    // Limit on listed warriors sent by this house; a request above it is dropped, not queued.
    static constexpr int kMaxSpawnedWarriors = 50;

    // --- authored
    Engine::Ref<HouseArt> houseArt;  // found on the object or below when empty
    int maxLevel = 50;
    int startLevel = 0;
    float defaultGrowLevelTime = 2.0f;
    float spawnWarriorSpeed = 0.5f;
    float coefficientByWayCount = 0.2f;
    Enums::WarriorType spawnedWarrior = Enums::WarriorType::Default;
    bool jellyWarriors = false;
    Engine::Ref<Engine::GameObject> variableLoopParticleOnStart;
    glm::vec3 uiPositionStep{0.0f};
    // Divides the spawn time of a player's house during a speed-up, so it must not be zero.
    float spawnCoefficient = 2.0f;
    Engine::Ref<Engine::GameObject> spedUpParticle;
    // Starting value of isTutorHouse_, which keeps SetHouseParams from taking height and scale
    // from the prefab until DisableParamsToTutorHouse clears it.
    bool isTutorHouseAuthored = false;

    // Everything a map record says about a house (see Building::ApplyBuildingRecord).
    void ApplyRecord(const Levels::BuildingRecord& record, IOwner* owner);

    // Takes the flow, sounds and config from the map's injection.
    void Construct(const Levels::InjectionContext& context) override;
    // Before the object is first active. sounds and config may be null.
    void Construct(IGameFlow& gameController, IPoolContainer& poolContainer,
                   IGameSounds* soundController = nullptr,
                   const Tolvek::TolvekGameConfig* gameConfig = nullptr);

    void SetHouseParams(const Levels::HouseParams& houseParams,
                        const Engine::GameObject* housePrefab = nullptr);
    void SpawnWarrior(Ways::WayBase& way) override;
    Ways::Way* GetDefenseWay() override;
    void CleanPoolObjects() override;
    void ActivateSpeedUpParticle(bool canActivate, bool withDelay);
    void DisableParamsToTutorHouse() { isTutorHouse_.SetValue(false); }
    std::vector<Ways::WayBase*> GetAddedWays() const;
    void DespawnAllWarriors();

    Enums::WarriorType SpawnedWarrior() const { return spawnedWarrior; }
    bool VariableParticleExist() const { return static_cast<bool>(variableLoopParticleOnStart); }
    glm::vec3 SpawnPositionToSet() const;
    void SetSpawnPositionToSet(const glm::vec3& p);
    glm::vec3 UiPositionToRead() const;
    const glm::vec3& UiPositionStep() const { return uiPositionStep; }
    glm::vec3 GetHouseHitColliderPos() const;
    glm::vec3 GetHouseHitColliderAngle() const;
    std::vector<std::string> GetHouseArtMeshes() const;

    glm::vec2 UiPosition() const override;
    bool IsSpecial() const override { return spawnedWarrior != Enums::WarriorType::Default; }
    bool IsAttackHouse() const override { return spawnedWarrior == Enums::WarriorType::Attack; }
    bool IsDefenseHouse() const override { return spawnedWarrior == Enums::WarriorType::Defense; }

    // Raised with what a warrior carrying goods adds to the house.
    Engine::Subject<int>& OnHouseLevelChangedFromResource() { return fromResource_; }

    bool GameStarted() const { return gameStarted_; }
    bool IsGrowing() const { return growing_; }
    float GrowTime() const { return growTime_; }
    float GrowTimer() const { return growTimer_; }
    std::size_t SpawnedWarriorCount() const { return spawnedWarriors_.size(); }
    const glm::vec4& DebrisColor() const { return debrisColor_; }
    const Tolvek::TolvekGameConfig& GameConfig() const { return gameConfig_; }

protected:
    void Damage(Warriors::WarriorBase& warrior) override;
    void HandleContact(Engine::Collider& other) override;
    // A capture cuts every way and kills the house's warriors; throws std::logic_error when a
    // way stays registered.
    void BeforeOwnerChange() override;
    void AfterOwnerChange(IOwner& newOwner) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Spawned {
        Engine::Ref<Warriors::WarriorBase> warrior;
        // Compared first: asking the Ref reaches into the warrior's life record.
        const Warriors::WarriorBase* raw = nullptr;
        SubscriptionSlot despawned;
        SubscriptionSlot sound;
    };

    void ApplyArtMaterial(const IOwner* from);
    void OnLevelStateChanged(Enums::LevelState state);
    void OnOwnerChanged(IOwner* newOwner);
    void OnHouseLevelChanged(int level);
    void OnWayCountChanged(int count);
    void SetAvailableWays(int level);
    void RecomputeFreeWays();
    void RecomputeSpawnTime();
    void StartGrowTimer();
    void StopGrowTimer() { growing_ = false; }
    void SendWarrior(Ways::WayBase& way, Enums::WarriorType type);
    void Reinforce(Warriors::WarriorBase& warrior);
    void ShowInterOnCaptureHouse();
    void PlaySound(const std::string& key) override;

    IGameFlow* gameController_ = nullptr;
    IPoolContainer* poolContainer_ = nullptr;
    IGameSounds* soundController_ = nullptr;
    Tolvek::TolvekGameConfig gameConfig_;
    std::vector<Spawned> spawnedWarriors_;
    bool growing_ = false;
    float growTimer_ = 0.0f;
    float spawnWarriorCoefficient_ = 1.0f;
    float growTime_ = 3.8f;
    glm::vec4 debrisColor_{1.0f};
    // Kept so that a newer particle request, or destruction, can cancel the pending one.
    Engine::Tween speedBoostDelay_;
    Engine::Subject<int> fromResource_;
};

}  // namespace Game::Houses
