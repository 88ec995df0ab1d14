#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"
#include "engine/tasks/Cancellation.h"
#include "game/houses/SelectableBuilding.h"
#include "game/levels/MapInjection.h"
#include "game/ways/WayPath.h"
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

class RocketTowerArt;

// A capturable building that sends no warriors. Its owner gives it one path, a drawn arc to a
// point or a building; while the path exists the tower fires a rocket along it, the first
// after half of defaultDelayToShoot and then at an interval that shortens as its level grows.
// Its level (raised by its owner's warriors, lowered by others') sets its stage 1-3; a capture
// takes its path away. It joins its owner when created, not on its first frame.
class RocketTower : public SelectableBuilding,
                    public Ways::IRocketLauncher,
                    public Levels::IConstructable {
public:
    // --- authored
    Engine::Ref<RocketTowerArt> rocketTowerArt;  // found on the object when empty
    Engine::Ref<Engine::GameObject> rocketShot;  // launch effect, shown at every shot
    int maxLevel = 40;
    int startLevel = 0;
    float defaultDelayToShoot = 3.0f;
    float coefficientShootByLevelUp = 1.0f;
    glm::vec3 uiPositionStep{0.0f};
    // What each rocket's blast does: levels off a building, and how far it reaches.
    int blastAttack = 1;
    float blastRadius = 1.5f;

    // Everything a map record says about a rocket tower; makes the look, the launch effect
    // and the path's start node ("WayCreatingPoint") when the object lacks them.
    void ApplyRecord(const Levels::BuildingRecord& record, IOwner* owner);
    // Takes the flow, sounds and config from the map's injection.
    void Construct(const Levels::InjectionContext& context) override;
    // Before the object is first active. sounds and config may be null.
    void Construct(IGameFlow& gameController, IGameSounds* soundsController = nullptr,
                   const Tolvek::TolvekGameConfig* gameConfig = nullptr);

    // --- what its path calls
    glm::vec3 WayCreatingPos() const override;
    void WatchToAim(const glm::vec3& watchAim) override;
    void WayPathCreated(Ways::WayPath& wayPath) override;
    void WayPathDestroyed(Ways::WayPath& wayPath) override;
    IOwner* LauncherOwner() const override { return OwnerPtr(); }
    // The computer side's question: drops the path when its target is already ours, or, on a
    // coin toss, when the target is down below level 3.
    void TryToDestroyLine() override;

    bool IsPathCreated() const { return isPathCreated_; }
    Ways::WayPath* CreatedWaysPath() const { return createdWaysPath_.Get(); }
    float CurrentDelayToShoot() const { return currentDelayToShoot_; }
    // The stage, 1-3 (0 before the first level check).
    int CurStageUpLevel() const { return curStageUpLevel_; }
    bool GameStarted() const { return gameStarted_; }
    const glm::vec4& DebrisColor() const { return debrisColor_; }
    Engine::Transform& WayCreatingPointNode() const { return NodeNamed("WayCreatingPoint"); }

    glm::vec2 UiPosition() const override;
    Ways::Way* GetDefenseWay() override;
    void CleanPoolObjects() override;
    void Select() override {}
    void Deselect() override {}

protected:
    void Damage(Warriors::WarriorBase& warrior) override;
    void HandleContact(Engine::Collider& other) override;
    // A capture takes the path away; the level stays where it is (0 after a capture).
    void BeforeOwnerChange() override { CleanPoolObjects(); }
    bool CaptureSoundAllowed() const override { return gameStarted_; }
    void Awake() override;
    void OnDestroy() override;

private:
    // The firing loop's cancellation; a copied tower starts without one.
    struct LoopSlot {
        LoopSlot() = default;
        LoopSlot(const LoopSlot&) {}
        LoopSlot& operator=(const LoopSlot&) { return *this; }
        std::unique_ptr<Engine::CancellationTokenSource> source;
    };
    friend struct FiringLoopAccess;

    void OnLevelStateChanged(Enums::LevelState state);
    void OnOwnerChanged(IOwner& newOwner);
    void UpdateStage(int level);
    void StartFiring();
    void StopFiring();
    // Seconds until the next rocket; the first of a path waits half the default delay.
    float NextWait();
    void Shoot();
    void PlaySound(const std::string& key) override;

    IGameFlow* gameController_ = nullptr;
    IGameSounds* soundsController_ = nullptr;
    Tolvek::TolvekGameConfig gameConfig_;
    Engine::Ref<Ways::WayPath> createdWaysPath_;
    LoopSlot attackCoroutine_;
    glm::vec4 debrisColor_{1.0f};
    float currentDelayToShoot_ = 1.0f;
    int curStageUpLevel_ = 0;
    bool isPathCreated_ = false;
    bool isFirstShootAvailable_ = true;
};

}  // namespace Game::Houses
