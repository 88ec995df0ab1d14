#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/reactive/ReactiveCollection.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/tween/Tween.h"
#include "game/Enums.h"
#include "support/other/ReactiveProperties.h"

namespace Game {
class IOwner;
}
namespace Game::Ways {
class ILevelInfo;
class Way;
class WayBase;
}  // namespace Game::Ways
namespace Game::Warriors {
class WarriorBase;
}
namespace Game::Levels {
struct BuildingRecord;
struct ColliderShape;
}  // namespace Game::Levels

namespace Game {
class IGameFlow;
}

namespace Game::Houses {

class Building;
class SelectableBuilding;

struct HouseAttackEvent {
    Building* building = nullptr;
    Ways::WayBase* way = nullptr;
};

// A capturable object of the map: a place, an owner, an integer level and the ways that end
// here. Its nodes are children named "WayPosition", "SpawnPosition", "UiPosition",
// "SelectCollider" and "HitCollider" (made when missing); the hit collider's contacts come to
// the building through a Ways::TriggerRelay.
class Building : public Engine::Component {
public:
    using OwnerRef = Engine::Ref<IOwner>;
    using WayRef = Engine::Ref<Ways::WayBase>;

    // --- authored
    Enums::BuildingsType buildingType = Enums::BuildingsType::House;
    OwnerRef initialOwner;
    Engine::Ref<Engine::GameObject> onGameStartParticle;  // may be empty
    bool canBeIgnoredToWin = false;
    float coefficientByRocketTowerAttack = 1.0f;

    // Copies the shared fields of a map record (placement nodes, colliders, flags). The owner
    // comes separately: the loader resolves it to a component.
    void ApplyBuildingRecord(const Levels::BuildingRecord& record, IOwner* owner);

    Enums::BuildingsType BuildingType() const { return buildingType; }
    glm::vec3 SpawnPosition() const;
    glm::vec3 WayPosition() const;
    void SetWayPosition(const glm::vec3& localPosition);
    bool CanBeIgnoredToWin() const { return canBeIgnoredToWin; }
    void SetCanBeIgnoredToWin(bool value) { canBeIgnoredToWin = value; }
    float CoefficientByRocketTowerAttack() const { return coefficientByRocketTowerAttack; }
    bool IsExist() const { return !destroyed_; }

    const Engine::ReadOnlyReactiveProperty<OwnerRef>& Owner() const { return owner_; }
    // The current owner, or nullptr.
    IOwner* OwnerPtr() const { return owner_.Value().Get(); }
    const Other::ExtendedReactiveProperty<int>& HouseLevel() const { return houseLevel_; }
    const Engine::ReadOnlyReactiveProperty<std::string>& HouseLevelText() const {
        return houseLevelText_;
    }
    const Engine::ReactiveCollection<WayRef>& AddedWays() const { return addedWays_; }

    // Raised by OnHouseUnderAttack only.
    Engine::Observable<HouseAttackEvent> HouseUnderAttack() const {
        return houseUnderAttack_.AsObservable();
    }
    // The label view listens: the anchor may have moved.
    Engine::Observable<Engine::Unit> ForceUiUpdateAction() const {
        return forceUiUpdateAction_.AsObservable();
    }

    // Lowers the level by damage, never below 0; never changes the owner.
    void GetDamage(int damage);
    void AddWay(Ways::WayBase& way);
    void RemoveWay(Ways::WayBase& way);
    glm::vec3 GetRandomPosOnLine();
    void OnHouseUnderAttack(Ways::WayBase& attackWay);
    bool CompareSelectableCollider(const Engine::Collider* collider) const;
    bool CompareHitCollider(const Engine::Collider* obstacle) const;
    bool HasWayWith(const Building& endHouse) const;
    Ways::WayBase* GetWayWith(const Building& endHouse) const;

    // The bomb strike: the launcher (the strike's visual, wired by the scene) returns the delay
    // in seconds until the blast; then the level drains to 0 over one second.
    using ArmagedonLauncher = std::function<float(Building&)>;
    void SetArmagedonLauncher(ArmagedonLauncher launcher) {
        armagedonLauncher_ = std::move(launcher);
    }
    void UseArmagedon();
    // After blastDelay seconds of real time the level steps down to 0 over one second.
    void DrainLevel(float blastDelay);

    virtual glm::vec2 UiPosition() const { return uiPositionDefault_; }
    virtual bool IsSpecial() const { return false; }
    virtual bool IsAttackHouse() const { return false; }
    virtual bool IsDefenseHouse() const { return false; }
    virtual void SpawnWarrior(Ways::WayBase& way) {}
    virtual void CleanPoolObjects() {}
    virtual void Select() {}
    virtual void Deselect() {}

    // Changes hands, the same way for every kind: the kind lets go of what the old owner gave
    // it, the building leaves the old owner's lists and joins the new one's, the kind takes
    // up the new owner, and the capture sound plays.
    void SetNewOwner(IOwner& newOwner);
    // Null unless the building owns outgoing ways (houses, rocket towers).
    virtual SelectableBuilding* AsSelectable() { return nullptr; }

    // Every contact comes here; a fault in one kind's handling is logged, not thrown into
    // the physics step.
    void OnTriggerEnter(Engine::Collider& other) final;

    // Screen-canvas position (1080 x 1920 reference) of a world point seen by the main camera.
    glm::vec2 ProjectToCanvas(const glm::vec3& worldPoint) const;

    Engine::Collider* SelectCollider() const { return selectCollider_.Get(); }
    Engine::Collider* HitCollider() const { return hitCollider_.Get(); }
    void SetSelectCollider(Engine::Collider* c) { selectCollider_.Reset(c); }
    void SetHitCollider(Engine::Collider* c) { hitCollider_.Reset(c); }
    Engine::Transform& WayPositionNode() const;
    Engine::Transform& SpawnPositionNode() const;
    Engine::Transform& UiPositionNode() const;
    // How often the building asked its debris to play (the renderer plays the effect).
    int DebrisPlayCount() const { return debrisPlays_; }

    // A trigger of the authored shape on node, where the node is (no centre or turn applied).
    static Engine::Collider& AddShapeTrigger(Engine::GameObject& node,
                                             const Levels::ColliderShape& shape);

protected:
    // What a hostile warrior that reaches the building does to it.
    virtual void Damage(Warriors::WarriorBase& warrior) = 0;
    // What touching the building does, per kind.
    virtual void HandleContact(Engine::Collider& other) {}
    // The per-kind part of an owner change: before it (the owner is still the old one; a
    // throw leaves the owner as it was) and after it.
    virtual void BeforeOwnerChange() {}
    virtual void AfterOwnerChange(IOwner& newOwner) {}
    // Whether a capture sound may play now (towers stay quiet before the level starts).
    virtual bool CaptureSoundAllowed() const { return true; }
    // Puts the building in the owner's lists; leaving takes it out.
    void JoinOwner(IOwner& owner);
    void LeaveOwner(IOwner& owner);
    void Awake() override;

    Engine::Transform& NodeNamed(const char* name) const;
    void PlayDebris() { ++debrisPlays_; }
    // Tells the label view that the anchor may have moved.
    void ForceUiUpdate() {
        if (forceUiUpdateAction_.HasObservers()) forceUiUpdateAction_.OnNext();
    }
    bool OwnerIs(Enums::PlayerType type) const;
    // Plays a sound key through the building's sound service; buildings without one play none.
    virtual void PlaySound(const std::string& key) {}
    // A warrior reaching a building that sends none of its own: an own one reinforces it up to
    // maxLevel, any other one damages it (punch shows the hit); the warrior is gone either way.
    void TakeWarrior(Engine::Collider& other, int maxLevel, const std::function<void()>& punch);
    // Lowers the level by attack; true when that would take it below 0 (it stays at 0).
    bool LowerLevel(int attack);
    // The watches every playing building sets up when it is made: the label follows the level
    // ("Max" at maxLevel), onLevel gets each level change seen at a frame check, a fall into a
    // lower ten plays the debris; for each new current level of flow, onState gets its state
    // and onOwner the owner (at once, then each change), both at frame checks.
    void WatchLevel(const int& maxLevel, IGameFlow* flow, std::function<void(int)> onLevel,
                    std::function<void(Enums::LevelState)> onState,
                    std::function<void(IOwner&)> onOwner);

    Engine::ReactiveProperty<OwnerRef> owner_;
    Other::ExtendedReactiveProperty<int> houseLevel_;
    Engine::ReactiveProperty<std::string> houseLevelText_;
    Engine::ReactiveCollection<WayRef> addedWays_;
    bool destroyed_ = false;
    bool gameStarted_ = false;
    glm::vec2 uiPositionDefault_{0.0f};
    // The watches on the current level, made again for each new one.
    Engine::CompositeDisposable levelWatches_;

private:
    Engine::Subject<HouseAttackEvent> houseUnderAttack_;
    Engine::Subject<Engine::Unit> forceUiUpdateAction_;
    Engine::Ref<Engine::Collider> selectCollider_;
    Engine::Ref<Engine::Collider> hitCollider_;
    void PlayCaptureSound();

    ArmagedonLauncher armagedonLauncher_;
    int debrisPlays_ = 0;
    bool isCooldownToPlaySound_ = false;
};

}  // namespace Game::Houses
