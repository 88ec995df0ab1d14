/*
 * Keeps a rocket tower's level, owner and look in step, and fires rockets along the one path it
 * can hold. ApplyRecord and Construct fill in the settings and services that Awake then uses to
 * set the starting values and hook up the callbacks for level, state and owner. WayPathCreated
 * stores the path and starts a coroutine; WayPathDestroyed, a replacement path or OnDestroy
 * cancels it. The coroutine alternates between NextWait and Shoot and shares createdWaysPath_ and
 * the first-shot flag with the rest of the class. Level changes reach it only through
 * currentDelayToShoot_.
 */
#include "game/houses/RocketTower.h"

#include <algorithm>
#include <exception>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/reactive/FrameWatch.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/TweenManager.h"
#include "engine/util/Log.h"
#include "game/IOwner.h"
#include "game/houses/GameServices.h"
#include "game/houses/RocketTowerArt.h"
#include "game/levels/ILevelInfo.h"
#include "game/levels/MapRecords.h"
#include "game/warriors/CollisionCheckerInSphere.h"
#include "game/warriors/WarriorBase.h"

namespace Game::Houses {

// The header names this struct a friend, which lets the free coroutine below reach the private
// NextWait and Shoot without opening them to other callers.
struct FiringLoopAccess {
    static float NextWait(RocketTower& tower) { return tower.NextWait(); }
    static void Shoot(RocketTower& tower) { tower.Shoot(); }
};

namespace {

// Looks the child up by name first, so applying a record twice reuses it. Only a new child is
// switched off; a found one keeps its active state.
Engine::GameObject& EffectChild(Engine::GameObject& parent, const char* name) {
    if (Engine::Transform* t = parent.GetTransform().Find(name)) return t->GetGameObject();
    Engine::GameObject& child = parent.GetWorld().CreateGameObject(name, &parent);
    child.SetActive(false);
    return child;
}

// Fires while the tower has its path; a wait is read when it begins, so a level change during
// one shortens only the next.
Engine::Flow FiringLoop(Engine::World& world, Engine::Ref<RocketTower> self,
                        Engine::CancellationToken token) {
    for (;;) {
        RocketTower* tower = self.Get();
        if (!tower || !tower->CreatedWaysPath()) co_return;
        // NextWait runs before the wait starts and uses up the first-shot flag, so it must be
        // called once per rocket.
        co_await Engine::Delay(world, FiringLoopAccess::NextWait(*tower), token);
        // Resolved again because the tower may have been destroyed, or have lost its path, during
        // the wait; the pointer from before it can't be reused.
        tower = self.Get();
        if (!tower || !tower->CreatedWaysPath()) co_return;
        FiringLoopAccess::Shoot(*tower);
    }
}

}  // namespace

void RocketTower::ApplyRecord(const Levels::BuildingRecord& record, IOwner* owner) {
    ApplyBuildingRecord(record, owner);
    maxLevel = record.maxLevel;
    startLevel = record.startLevel;
    uiPositionStep = record.uiPositionStep;
    // When the record's details hold another building's fields, the defaults of RocketTowerFields
    // apply.
    Levels::RocketTowerFields fields;
    if (const auto* f = std::get_if<Levels::RocketTowerFields>(&record.details)) fields = *f;
    defaultDelayToShoot = fields.defaultDelayToShoot;
    coefficientShootByLevelUp = fields.coefficientShootByLevelUp;
    blastAttack = fields.blastAttack;
    blastRadius = fields.blastRadius;
    WayCreatingPointNode().SetLocalPosition(fields.wayCreatingPoint);

    Engine::GameObject& go = GetGameObject();
    onGameStartParticle.Reset(&EffectChild(go, "OnGameStartParticle"));
    // The art comes before the launch effect, since the effect hangs under the art's launcher and
    // so follows its turning. Without a launcher it sits on the tower itself.
    if (!rocketTowerArt) rocketTowerArt.Reset(&RocketTowerArt::Build(go));
    if (!rocketShot) {
        Engine::GameObject* launcher = rocketTowerArt->launcher.Get();
        Engine::GameObject& parent = launcher ? *launcher : go;
        Engine::GameObject& shot = EffectChild(parent, "RocketShot");
        shot.GetTransform().SetLocalPosition(glm::vec3(0.0f, 0.0f, 0.6f));
        auto& particles = shot.AddComponent<Engine::ParticleSystem>();
        particles.duration = 0.35f;
        particles.burstCount = 8;
        particles.startSize = 0.16f;
        particles.startColor = glm::vec4(0.85f, 0.85f, 0.8f, 1.0f);
        particles.playOnEnable = true;
        particles.disableOnStop = true;
        rocketShot.Reset(&shot);
    }
}

// A context without a game flow changes nothing: sounds and config are then not taken either.
void RocketTower::Construct(const Levels::InjectionContext& context) {
    if (IGameFlow* flow = context.Get<IGameFlow>())
        Construct(*flow, context.Get<IGameSounds>(), context.Get<Tolvek::TolvekGameConfig>());
}

void RocketTower::Construct(IGameFlow& gameController, IGameSounds* soundsController,
                            const Tolvek::TolvekGameConfig* gameConfig) {
    // Flow and sounds are kept as plain pointers and must outlive their use here; the config is
    // copied, so the caller's may go away.
    gameController_ = &gameController;
    soundsController_ = soundsController;
    if (gameConfig) gameConfig_ = *gameConfig;
}

void RocketTower::PlaySound(const std::string& key) {
    if (soundsController_) soundsController_->PlayMusicInGame(key);
}

void RocketTower::Awake() {
    Building::Awake();
    if (!rocketTowerArt)
        rocketTowerArt.Reset(GetGameObject().GetComponentInChildren<RocketTowerArt>(true));
    // Tapped like a house: a press on it starts a path.
    if (Engine::Collider* select = SelectCollider()) select->GetGameObject().SetTag("House");

    IOwner* initial = initialOwner.Get();
    isFirstShootAvailable_ = true;
    if (initial) {
        debrisColor_ = initial->AnotherColor();
        if (RocketTowerArt* art = rocketTowerArt.Get())
            art->SetMaterial(initial->RocketTowerMaterial(), initial->AnotherColor());
        // A neutral tower doesn't count towards winning unless the config asks for neutral
        // captures with a value above zero.
        if (initial->PlayerType() == Enums::PlayerType::Neutral &&
            gameConfig_.level_capture_neutral_houses_to_win <= 0)
            canBeIgnoredToWin = true;
    }

    owner_.SetValue(initialOwner);
    // One free way is the whole allowance. Both counts drop to 0 while a path exists and return to
    // 1 when it goes.
    availableWays_.SetValue(1);
    freeWaysCount_.SetValue(1);

    houseLevel_.SetValue(startLevel);
    WatchLevel(
        maxLevel, gameController_, [this](int level) { UpdateStage(level); },
        [this](Enums::LevelState state) { OnLevelStateChanged(state); },
        [this](IOwner& o) { OnOwnerChanged(o); });

    // By now owner, way counts and level are set, so the owner takes in a tower that already has
    // its starting values.
    if (initial) JoinOwner(*initial);
    // Same formula as in UpdateStage. At level 0 the divisor is 60, so the interval equals
    // coefficientShootByLevelUp in seconds.
    currentDelayToShoot_ = coefficientShootByLevelUp * 60.0f /
                           (defaultDelayToShoot * static_cast<float>(houseLevel_.Value()) + 60.0f);
}

void RocketTower::OnLevelStateChanged(Enums::LevelState state) {
    // The firing loop does not follow the state: a path fires until it is taken away.
    // Paused is a hold, and the start mark shows once.
    if (state == Enums::LevelState::Paused) return;
    // Pausing leaves gameStarted_ true, so Started after Paused counts as resumed and shows no
    // mark. Another state clears the flag, and the next Started shows the mark again.
    const bool resumed = gameStarted_ && state == Enums::LevelState::Started;
    gameStarted_ = state == Enums::LevelState::Started;
    if (gameStarted_ && !resumed && OwnerIs(Enums::PlayerType::Player))
        if (auto* p = onGameStartParticle.Get()) p->SetActive(true);
}

void RocketTower::OnOwnerChanged(IOwner& newOwner) {
    if (RocketTowerArt* art = rocketTowerArt.Get())
        art->SetMaterial(newOwner.RocketTowerMaterial(), newOwner.AnotherColor());
    debrisColor_ = newOwner.AnotherColor();
}

void RocketTower::UpdateStage(int level) {
    // Levels up to 9 are stage 1, 10 to 29 stage 2, and 30 upwards stage 3. As curStageUpLevel_
    // begins at 0, the first call counts as a change and sets the meshes.
    const int stage = level <= 9 ? 1 : (level <= 29 ? 2 : 3);
    if (stage != curStageUpLevel_) {
        if (gameStarted_ && OwnerIs(Enums::PlayerType::Player))
            PlaySound(stage > curStageUpLevel_ ? "HouseStageUp" : "HouseStageDown");
        curStageUpLevel_ = stage;
        if (RocketTowerArt* art = rocketTowerArt.Get())
            art->UpdateHouseLevelArt(stage - 1, gameStarted_);
        // Comes after the art update because UiPosition reads the art's level index.
        ForceUiUpdate();
    }
    // Recomputed on each level change, not just on a new stage. With a coefficient of 1 and a
    // default delay of 3, level 10 gives 60 / 90 = 0.67 s and level 40 gives 60 / 180 = 0.33 s.
    currentDelayToShoot_ = coefficientShootByLevelUp * 60.0f /
                           (defaultDelayToShoot * static_cast<float>(level) + 60.0f);
}

glm::vec3 RocketTower::WayCreatingPos() const {
    return WayCreatingPointNode().Position();
}

void RocketTower::WatchToAim(const glm::vec3& watchAim) {
    if (RocketTowerArt* art = rocketTowerArt.Get()) art->RotateToAim(watchAim);
}

void RocketTower::WayPathCreated(Ways::WayPath& wayPath) {
    // One path a tower: a new one replaces the old, which would otherwise linger unowned.
    if (Ways::WayPath* old = createdWaysPath_.Get(); old && old != &wayPath) old->DestroyWay();
    // The loop only asks whether some path exists, so an old loop left running would go on firing
    // along the new path beside the new loop.
    StopFiring();
    if (auto* blast = wayPath.destroyObjectsCollider.Get()) {
        blast->attack = blastAttack;
        blast->sphereRadius = blastRadius;
    }
    availableWays_.SetValue(0);
    freeWaysCount_.SetValue(0);
    // Stored before StartFiring, because the loop ends at once when it finds no path.
    createdWaysPath_.Reset(&wayPath);
    isPathCreated_ = true;
    isFirstShootAvailable_ = true;
    StartFiring();
}

void RocketTower::WayPathDestroyed(Ways::WayPath& wayPath) {
    // Ignores a path that has already been replaced; its late notice would otherwise stop the
    // firing and free the slot of its successor.
    if (createdWaysPath_.Get() != &wayPath) return;
    StopFiring();
    createdWaysPath_.Reset();
    isPathCreated_ = false;
    availableWays_.SetValue(1);
    freeWaysCount_.SetValue(1);
}

// Expects the previous loop to be stopped, as WayPathCreated does. The loop gets a Ref rather than
// this, so it can notice that the tower is gone.
void RocketTower::StartFiring() {
    if (destroyed_) return;
    attackCoroutine_.source = std::make_unique<Engine::CancellationTokenSource>();
    FiringLoop(GetWorld(), Engine::Ref<RocketTower>(this), attackCoroutine_.source->Token());
}

void RocketTower::StopFiring() {
    // Moving the source out empties the slot before Cancel runs, so a nested or second call finds
    // nothing to cancel.
    if (auto source = std::move(attackCoroutine_.source)) source->Cancel();
}

// Changes state: the first call after a new path clears the flag and returns half the default
// delay, 1.5 s for a delay of 3. Later calls return the interval for the current level.
float RocketTower::NextWait() {
    if (isFirstShootAvailable_) {
        isFirstShootAvailable_ = false;
        return defaultDelayToShoot * 0.5f;
    }
    return currentDelayToShoot_;
}

void RocketTower::Shoot() {
    Ways::WayPath* path = createdWaysPath_.Get();
    if (!path) return;
    if (Engine::GameObject* shot = rocketShot.Get()) PlayEffect(*shot);
    path->Attack();
}

void RocketTower::TryToDestroyLine() {
    Ways::WayPath* path = createdWaysPath_.Get();
    if (!path) return;
    // The random number is drawn only when the owner check fails and the level check holds; other
    // calls leave the world's random sequence alone.
    if (path->CheckOwnerOfEnemyHouse() ||
        (path->CheckHouseLevelOfEnemyHouse() && GetWorld().GetRandom().Range(0, 2) == 0))
        path->DestroyWay();
}

void RocketTower::HandleContact(Engine::Collider& other) {
    TakeWarrior(other, maxLevel, [this] {
        if (RocketTowerArt* art = rocketTowerArt.Get()) art->NegativePunchAnimation();
    });
}

void RocketTower::Damage(Warriors::WarriorBase& warrior) {
    // LowerLevel returning true means the hit takes the tower. A warrior without an owner can
    // lower the level but captures nothing.
    if (LowerLevel(warrior.Attack()))
        if (IOwner* capturer = warrior.Owner()) SetNewOwner(*capturer);
}

glm::vec2 RocketTower::UiPosition() const {
    const RocketTowerArt* art = rocketTowerArt.Get();
    float index = art ? static_cast<float>(art->CurrentLevelIndex()) : 0.0f;
    // Raises the label by one step per stage above the first: at stage 3 the index is 2, so it
    // moves by twice uiPositionStep.
    return ProjectToCanvas(UiPositionNode().Position() + uiPositionStep * index);
}

Ways::Way* RocketTower::GetDefenseWay() {
    return createdWaysPath_.Get();
}

// Runs on capture, through BeforeOwnerChange, and on destruction.
void RocketTower::CleanPoolObjects() {
    if (Ways::WayPath* path = createdWaysPath_.Get()) path->DestroyWay();
}

void RocketTower::OnDestroy() {
    // Set first, so that nothing set off by destroying the path can start a new firing loop.
    destroyed_ = true;
    CleanPoolObjects();
    StopFiring();
    levelWatches_.Clear();
}

}  // namespace Game::Houses
