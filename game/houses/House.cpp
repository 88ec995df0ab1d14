/*
 * Runs a house whose level is at once its strength, its growth and the base of its spawn rate.
 * Awake subscribes to the way count, level, owner and level state, and those callbacks recompute
 * the derived values: stage, free ways, grow time and spawn time. Without ways the level climbs
 * with time; with ways growth stops. Arriving warriors raise or lower the level, and a blow that
 * would take it below zero hands the house to the attacker. Construct has to run before Awake,
 * which reads gameConfig_ and passes gameController_ on.
 */
#include "game/houses/House.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/reactive/FrameWatch.h"
#include "engine/tween/TweenManager.h"
#include "engine/util/Log.h"
#include "game/IOwner.h"
#include "game/houses/GameServices.h"
#include "game/houses/HouseArt.h"
#include "game/levels/ChangedConstants.h"
#include "game/levels/ILevelInfo.h"
#include "game/levels/LevelsSetting.h"
#include "game/levels/MapRecords.h"
#include "game/warriors/WarriorBase.h"
#include "game/ways/WayBase.h"
#include "support/pools/GenericPool.h"

namespace Game::Houses {

namespace {
// With no ChangedConstants instance the answer is false, so the house runs at normal speed.
bool SpeedUpActive() {
    const auto* constants = Other::ChangedConstants::Instance();
    return constants && constants->IsSpeedUpActive();
}
bool AdAvailableOnLevel() {
    const auto* constants = Other::ChangedConstants::Instance();
    return constants && constants->IsAdAvailableOnLevel();
}
// Reuses a child of that name as it stands; a new one starts inactive, so the effect stays hidden
// until something switches it on.
Engine::GameObject& EffectChild(Engine::GameObject& parent, const char* name) {
    if (Engine::Transform* t = parent.GetTransform().Find(name)) return t->GetGameObject();
    Engine::GameObject& child = parent.GetWorld().CreateGameObject(name, &parent);
    child.SetActive(false);
    return child;
}
}  // namespace

void House::ApplyRecord(const Levels::BuildingRecord& record, IOwner* owner) {
    ApplyBuildingRecord(record, owner);
    maxLevel = record.maxLevel;
    startLevel = record.startLevel;
    uiPositionStep = record.uiPositionStep;
    Engine::GameObject& go = GetGameObject();
    // A record without HouseFields leaves the spawn and growth settings at their present values.
    if (const auto* f = std::get_if<Levels::HouseFields>(&record.details)) {
        spawnedWarrior = f->spawnedWarrior;
        jellyWarriors = f->jellyWarriors;
        defaultGrowLevelTime = f->defaultGrowLevelTime;
        spawnWarriorSpeed = f->spawnWarriorSpeed;
        coefficientByWayCount = f->coefficientByWayCount;
        spawnCoefficient = f->spawnCoefficient;
        isTutorHouseAuthored = f->isTutorHouse;
        // A false flag clears the reference, and the code that would switch the effect on checks
        // for that.
        variableLoopParticleOnStart.Reset(
            f->variableLoopParticleOnStart ? &EffectChild(go, "VariableLoopParticle") : nullptr);
        spedUpParticle.Reset(f->spedUpParticle ? &EffectChild(go, "SpedUpParticle") : nullptr);
    }
    onGameStartParticle.Reset(&EffectChild(go, "OnGameStartParticle"));
    // An art component already on the object is not assigned here; Awake looks it up when houseArt
    // is still empty.
    if (!go.GetComponent<HouseArt>()) houseArt.Reset(&go.AddComponent<HouseArt>());
}

void House::Construct(const Levels::InjectionContext& context) {
    IGameFlow* flow = context.Get<IGameFlow>();
    IPoolContainer* pools = context.Get<IPoolContainer>();
    // Flow and pools are both required, and without either the house stays unwired: SendWarrior
    // then returns early for want of a pool container. Sounds and config may be missing.
    if (flow && pools)
        Construct(*flow, *pools, context.Get<IGameSounds>(),
                  context.Get<Tolvek::TolvekGameConfig>());
}

void House::Construct(IGameFlow& gameController, IPoolContainer& poolContainer,
                      IGameSounds* soundController, const Tolvek::TolvekGameConfig* gameConfig) {
    gameController_ = &gameController;
    poolContainer_ = &poolContainer;
    soundController_ = soundController;
    // The config is copied, so the caller's object need not outlive the house. A null one keeps
    // the values already held.
    if (gameConfig) gameConfig_ = *gameConfig;
}

void House::PlaySound(const std::string& key) {
    if (soundController_) soundController_->PlayMusicInGame(key);
}

// Only Attack and Default houses have a material here; for another warrior type the present one
// stays.
void House::ApplyArtMaterial(const IOwner* from) {
    HouseArt* art = houseArt.Get();
    if (!art || !from) return;
    if (spawnedWarrior == Enums::WarriorType::Attack)
        art->Material(from->HouseAttackMaterial(), from->AnotherColor());
    else if (spawnedWarrior == Enums::WarriorType::Default)
        art->Material(from->HouseMaterial(), from->AnotherColor());
}

void House::Awake() {
    Building::Awake();
    if (!houseArt) houseArt.Reset(GetGameObject().GetComponentInChildren<HouseArt>(true));
    IOwner* initial = initialOwner.Get();
    if (initial) debrisColor_ = initial->AnotherColor();
    ApplyArtMaterial(initial);
    // When the config does not ask for captured neutral houses (0 or less), a house that starts
    // neutral does not stand in the way of a win.
    if (initial && initial->PlayerType() == Enums::PlayerType::Neutral &&
        gameConfig_.level_capture_neutral_houses_to_win <= 0)
        canBeIgnoredToWin = true;

    isTutorHouse_.SetValue(isTutorHouseAuthored);
    // Owner, ways and level get their first values before WatchLevel is called, so its callbacks
    // find them in place.
    owner_.SetValue(initialOwner);
    availableWays_.SetValue(0);
    freeWaysCount_.SetValue(availableWays_.Value());

    addedWays_.ObserveCountChanged()
        .Subscribe([this](int count) { OnWayCountChanged(count); })
        .AddTo(*this);

    houseLevel_.SetValue(startLevel);
    WatchLevel(
        maxLevel, gameController_, [this](int level) { OnHouseLevelChanged(level); },
        [this](Enums::LevelState state) { OnLevelStateChanged(state); },
        [this](IOwner& o) { OnOwnerChanged(&o); });
}

void House::Start() {
    if (IOwner* owner = OwnerPtr()) JoinOwner(*owner);
}

void House::OnLevelStateChanged(Enums::LevelState state) {
    // A pause holds the level where it stands (its clock is stopped): nothing stops on the way
    // in and nothing starts again on the way out.
    if (state == Enums::LevelState::Paused) return;
    if (state == Enums::LevelState::Started) {
        // gameStarted_ stays true through a pause, which is what makes the Started after it fall
        // out here.
        if (gameStarted_) return;
        gameStarted_ = true;
        if (!OwnerIs(Enums::PlayerType::Neutral)) StartGrowTimer();
        if (OwnerIs(Enums::PlayerType::Player))
            if (auto* p = onGameStartParticle.Get()) p->SetActive(true);
    } else {
        // Each state other than Started and Paused ends play for this house: growth and the
        // spawning on its ways both stop.
        gameStarted_ = false;
        StopGrowTimer();
        for (const WayRef& w : addedWays_)
            if (auto* way = w.Get()) way->StopSpawn();
    }
}

// The order matters. GetNewHouseParams leads to SetHouseParams, which applies the initial owner's
// material, so the new owner's material has to be applied after it.
void House::OnOwnerChanged(IOwner* newOwner) {
    if (gameController_)
        gameController_->GetNewHouseParams(*this, newOwner->PlayerType(), spawnedWarrior);
    ApplyArtMaterial(newOwner);
    // The level itself has not changed, but spawn time depends on the owner through the speed
    // boost. The forced notification runs OnHouseLevelChanged again to refresh it.
    houseLevel_.SetValueAndForceNotify(houseLevel_.Value());
    debrisColor_ = newOwner->AnotherColor();
}

// Takes node positions, meshes and UI step from params and, when a prefab is given, its rotation,
// height and scale. Map x and z are kept, so a new look does not move the house across the map.
void House::SetHouseParams(const Levels::HouseParams& params, const Engine::GameObject* prefab) {
    if (params.variableParticleExist) {
        if (auto* p = variableLoopParticleOnStart.Get()) p->SetActive(true);
    } else if (auto* p = variableLoopParticleOnStart.Get()) {
        p->SetActive(false);
    }
    UiPositionNode().SetLocalPosition(params.uiPosition);
    uiPositionStep = params.uiPositionStep;
    SpawnPositionNode().SetLocalPosition(params.spawnPosition);
    WayPositionNode().SetLocalPosition(params.wayPosition);
    Engine::Transform& hitNode = NodeNamed("HitCollider");
    hitNode.SetLocalPosition(params.hitColliderPos);
    if (prefab) {
        const Engine::Transform& t = prefab->GetTransform();
        Engine::Transform& self = GetTransform();
        self.SetEulerAngles(t.LocalEulerAngles());
        if (self.ChildCount() > 0 && t.ChildCount() > 0)
            self.GetChild(0).SetLocalEulerAngles(t.GetChild(0).LocalEulerAngles());
        // A tutor house keeps its own height and scale and takes just the rotation.
        if (!isTutorHouse_.Value()) {
            glm::vec3 p = self.LocalPosition();
            self.SetLocalPosition(glm::vec3(p.x, t.LocalPosition().y, p.z));
            self.SetLocalScale(t.LocalScale());
        }
    }
    hitNode.SetLocalEulerAngles(params.hitAngle);
    ApplyArtMaterial(initialOwner.Get());
    if (HouseArt* art = houseArt.Get()) art->ChangeMesh(params.meshesByLevelHouse);
    SetAvailableWays(houseLevel_.Value());
    // SetAvailableWays returns early when the stage is the same, so the moved UI node needs its
    // own update.
    ForceUiUpdate();
}

void House::OnHouseLevelChanged(int level) {
    // An AI house at full level drops the ways that report they can be destroyed. GetAddedWays
    // returns a copy, so addedWays_ may shrink during the loop.
    if (level == maxLevel && OwnerIs(Enums::PlayerType::AI))
        for (Ways::WayBase* way : GetAddedWays())
            if (way->CheckIfCanDestroyWayToResource()) way->DestroyWayFrom(*this);
    SetAvailableWays(level);
    // The factor changes once per ten levels. Levels 0 to 9 give 1 + 0.9 / 1 = 1.9 times the
    // default time; level 30 gives 1 + 0.9 / sqrt(4) = 1.45 times, so higher houses grow faster.
    growTime_ = defaultGrowLevelTime *
                (1.0f + 0.9f / std::sqrt(std::floor(static_cast<float>(level) / 10.0f) + 1.0f));
    RecomputeSpawnTime();
}

void House::SetAvailableWays(int level) {
    // Levels up to 9 allow one way, 10 to 29 two, and 30 or more three. The same number less one
    // picks the art.
    int stage = level <= 9 ? 1 : (level <= 29 ? 2 : 3);
    if (stage == availableWays_.Value()) return;
    // Compared with the old stage, so this has to come before availableWays_ is set.
    if (gameStarted_ && OwnerIs(Enums::PlayerType::Player))
        PlaySound(stage > availableWays_.Value() ? "HouseStageUp" : "HouseStageDown");
    availableWays_.SetValue(stage);
    RecomputeFreeWays();
    if (HouseArt* art = houseArt.Get()) art->UpdateHouseLevelArt(stage - 1, gameStarted_);
    ForceUiUpdate();
}

void House::RecomputeFreeWays() {
    // Not clamped: stage 1 with 2 ways gives -1.
    freeWaysCount_.SetValue(availableWays_.Value() - static_cast<int>(addedWays_.Count()));
}

void House::RecomputeSpawnTime() {
    float boost = SpeedUpActive() && OwnerIs(Enums::PlayerType::Player) ? spawnCoefficient : 1.0f;
    // For example, coefficient 1, speed 2 and level 30 give 60 / (60 + 60) = 0.5 s; a boost of 2
    // makes it 0.25 s. At level 0 the time is the coefficient itself, in seconds, before the
    // boost.
    spawnWarriorTime_ = spawnWarriorCoefficient_ * 60.0f /
                        (spawnWarriorSpeed * static_cast<float>(houseLevel_.Value()) + 60.0f) /
                        boost;
}

void House::OnWayCountChanged(int count) {
    // More ways slow the spawning. With coefficientByWayCount 0.5, one way gives 1.0 and three
    // ways give 1 + 0.5 * 2 = 2.0, which doubles the spawn time.
    spawnWarriorCoefficient_ =
        count >= 2 ? 1.0f + coefficientByWayCount * static_cast<float>(count - 1) : 1.0f;
    addedWaysCount_.SetValue(count);
    RecomputeFreeWays();
    RecomputeSpawnTime();
    // Losing the last way starts growth again, and gaining the first one stops it.
    if (count <= 0)
        StartGrowTimer();
    else
        StopGrowTimer();
}

// Sets just the flag and leaves growTimer_ as it is. The destroyed_ check matters during
// OnDestroy, where removing ways brings the count to zero and ends up here.
void House::StartGrowTimer() {
    if (destroyed_ || growing_) return;
    growing_ = true;
}

void House::Update() {
    if (!growing_) return;
    growTimer_ += GetWorld().GetTime().DeltaTime();
    if (growTimer_ < growTime_) return;
    // Time beyond growTime_ is dropped, so one frame adds at most one level. At maxLevel the timer
    // keeps cycling with no effect.
    growTimer_ = 0.0f;
    if (houseLevel_.Value() + 1 <= maxLevel) houseLevel_.SetValue(houseLevel_.Value() + 1);
}

// At the cap the request is dropped, not queued. SendWarrior does not check the cap itself, so its
// callers must.
void House::SpawnWarrior(Ways::WayBase& way) {
    if (spawnedWarriors_.size() < kMaxSpawnedWarriors) SendWarrior(way, spawnedWarrior);
}

void House::SendWarrior(Ways::WayBase& way, Enums::WarriorType type) {
    if (destroyed_ || !poolContainer_) return;
    // The target is whichever end of the way is not this house.
    Building* target = way.House1() == this ? static_cast<Building*>(way.House2())
                                            : static_cast<Building*>(way.House1());
    if (!target) return;
    IOwner* owner = OwnerPtr();
    if (!owner) return;
    Warriors::WarriorBase::Pool& pool = poolContainer_->GetCurrentPool();
    Warriors::WarriorBase* warrior =
        pool.Spawn(jellyWarriors ? poolContainer_->GetJellyWarriorToSpawn(owner->PlayerType())
                                 : poolContainer_->GetWarriorToSpawn(owner->PlayerType()));
    if (!warrior) return;
    // OnSpawned may throw. The warrior is not on the list yet, so it goes straight back to the
    // pool and the house carries on.
    try {
        warrior->OnSpawned(*this, *target, type, &pool);
    } catch (const std::exception& e) {
        Engine::Log::Error(fmt::format("House {}: cannot send a warrior: {}", Name(), e.what()));
        pool.Despawn(*warrior);
        return;
    }
    Spawned entry;
    entry.warrior.Reset(warrior);
    entry.raw = warrior;
    // An entry matches when both the raw pointer and the live reference name this warrior. Its
    // despawn then frees a place under kMaxSpawnedWarriors.
    entry.despawned.Set(warrior->Despawned().Subscribe([this](Warriors::WarriorBase* w) {
        std::erase_if(spawnedWarriors_,
                      [w](const Spawned& s) { return s.raw == w && s.warrior.Get() == w; });
    }));
    entry.sound.Set(warrior->PlaySound().Subscribe([this](const std::string& key) {
        if (soundController_) soundController_->PlayRandomMusicInGame(key);
    }));
    spawnedWarriors_.push_back(std::move(entry));
}

void House::HandleContact(Engine::Collider& other) {
    if (destroyed_) return;
    if (other.CompareTag("Warrior")) {
        auto* warrior = other.GetGameObject().GetComponentInParent<Warriors::WarriorBase>();
        if (!warrior) return;
        // Only this house's own warriors are on its list.
        if (static_cast<Building*>(warrior->StartHouse()) == this)
            for (const Spawned& s : spawnedWarriors_)
                if (s.raw == warrior && s.warrior.Get() == warrior) return;
        // Damage can capture the house and set off further kills, so the warrior is held by
        // reference and looked up again before Despawn.
        Engine::Ref<Warriors::WarriorBase> keep(warrior);
        if (warrior->Owner() == OwnerPtr()) {
            Reinforce(*warrior);
            if (warrior->IsResourceMove() && fromResource_.HasObservers())
                fromResource_.OnNext(warrior->Defense());
        } else {
            const IOwner* wo = warrior->Owner();
            // Decided before Damage, because a capture would change the owner this test reads.
            if (wo && wo->PlayerType() == Enums::PlayerType::Player &&
                OwnerIs(Enums::PlayerType::Neutral))
                PlaySound("HouseLevelDown");
            Damage(*warrior);
            if (HouseArt* art = houseArt.Get()) art->NegativePunchAnimation();
        }
        if (auto* w = keep.Get()) w->Despawn();
    } else if (other.CompareTag("Bullet")) {
        auto* bullet = other.GetGameObject().GetComponentInParent<IBulletSource>();
        if (!bullet || bullet->MainOwner() == OwnerPtr()) return;
        if (HouseArt* art = houseArt.Get()) art->NegativePunchAnimation();
        // A bullet takes one level whatever its source and stops at 0, so it does not capture the
        // house.
        houseLevel_.SetValue(std::max(houseLevel_.Value() - 1, 0));
    }
}

void House::Reinforce(Warriors::WarriorBase& warrior) {
    int level = houseLevel_.Value();
    if (level + 1 == maxLevel && OwnerIs(Enums::PlayerType::Player)) PlaySound("HouseMaxLevel");
    // With maxLevel 50, level 48 and defense 2 the house reaches 50 and the warrior is absorbed.
    // At level 49 the sum is 51, so the level stops at 50 and one warrior is sent on.
    int next = level + warrior.Defense();
    if (next <= maxLevel) {
        houseLevel_.SetValue(next);
        return;
    }
    houseLevel_.SetValue(maxLevel);
    if (addedWays_.Count() == 0 || spawnedWarriors_.size() >= kMaxSpawnedWarriors) return;
    // The onward way is picked at random, and the new warrior has the type of the one that
    // arrived, not the house's own.
    int index = GetWorld().GetRandom().Range(0, static_cast<int>(addedWays_.Count()));
    if (Ways::WayBase* way = addedWays_[static_cast<std::size_t>(index)].Get())
        SendWarrior(*way, warrior.WarriorType());
}

void House::Damage(Warriors::WarriorBase& warrior) {
    // Level 2 against attack 2 leaves 0 and the owner holds; against attack 3 the result is -1 and
    // the house falls. The surplus is lost, so the capturer starts from level 0.
    int next = houseLevel_.Value() - warrior.Attack();
    if (next >= 0) {
        houseLevel_.SetValue(next);
        return;
    }
    houseLevel_.SetValue(0);
    if (IOwner* capturer = warrior.Owner()) SetNewOwner(*capturer);
}

// Builds a separate list without the ways that are gone, so callers can destroy ways while looping
// over it.
std::vector<Ways::WayBase*> House::GetAddedWays() const {
    std::vector<Ways::WayBase*> out;
    for (const WayRef& w : addedWays_)
        if (auto* way = w.Get()) out.push_back(way);
    return out;
}

void House::BeforeOwnerChange() {
    // Ways have to be gone before the owner changes. DestroyWayFrom is expected to take each one
    // out of addedWays_, and the check below throws if one is left.
    for (Ways::WayBase* way : GetAddedWays()) way->DestroyWayFrom(*this);
    if (addedWays_.Count() != 0)
        throw std::logic_error(fmt::format("Ways haven't been destroyed. House - {}", Name()));
    // A killed warrior's despawn erases its entry from spawnedWarriors_, so the loop that kills
    // works on copied references.
    std::vector<Engine::Ref<Warriors::WarriorBase>> living;
    for (const Spawned& s : spawnedWarriors_) living.push_back(s.warrior);
    for (auto& w : living)
        if (auto* warrior = w.Get()) warrior->Kill();
}

void House::AfterOwnerChange(IOwner& newOwner) {
    // Owner changes before the level starts bring no boost effect and no interstitial.
    if (!gameStarted_) return;
    if (SpeedUpActive()) ActivateSpeedUpParticle(true, true);
    if (newOwner.PlayerType() == Enums::PlayerType::Player && AdAvailableOnLevel())
        ShowInterOnCaptureHouse();
}

void House::ShowInterOnCaptureHouse() {
    if (!gameController_) return;
    Ways::ILevelInfo* level = gameController_->Level().Value();
    if (!level || level->LevelIndex() < gameConfig_.level_interstitial_first_level) return;
    if (!OwnerIs(Enums::PlayerType::Player)) return;
    GetWorld().Tweens().DelayedCall(
        1.0f,
        [this] {
            // A second has passed since the capture, so ownership is tested again: the house may
            // have been lost meanwhile.
            if (!OwnerIs(Enums::PlayerType::Player)) return;
            // Variant 3 also requires the house to have reached level_interstitial_house_progress;
            // other variants skip that test.
            if (gameConfig_.level_interstitial_variant != 3 ||
                houseLevel_.Value() >= gameConfig_.level_interstitial_house_progress)
                gameController_->ShowInterOnCapture();
        },
        true, this);
}

void House::ActivateSpeedUpParticle(bool canActivate, bool withDelay) {
    if (spedUpParticle && !OwnerIs(Enums::PlayerType::Player)) {
        spedUpParticle->SetActive(false);
        return;
    }
    // Cancels a call still waiting, so two quick activations do not both fire.
    speedBoostDelay_.Kill();
    speedBoostDelay_ = GetWorld().Tweens().DelayedCall(
        withDelay ? 1.0f : 0.0f,
        [this, canActivate] {
            // The delayed call tests the owner again, since the early return above does not cancel
            // a call already waiting.
            if (!OwnerIs(Enums::PlayerType::Player)) return;
            if (auto* p = spedUpParticle.Get()) p->SetActive(canActivate);
            if (canActivate) PlaySound("SpeedBoost");
        },
        true, this);
}

// Gives the first way, in the order of addedWays_, that is not an attack way, or nullptr when
// there is none.
Ways::Way* House::GetDefenseWay() {
    for (Ways::WayBase* way : GetAddedWays())
        if (!way->IsAttackWay()) return way;
    return nullptr;
}

void House::CleanPoolObjects() {
    for (Ways::WayBase* way : GetAddedWays()) way->DestroyWayFrom(*this);
    DespawnAllWarriors();
}

void House::DespawnAllWarriors() {
    while (!spawnedWarriors_.empty()) {
        Warriors::WarriorBase* w = spawnedWarriors_.back().warrior.Get();
        const std::size_t before = spawnedWarriors_.size();
        if (w) w->Despawn();
        // Despawn normally erases the entry through the subscription made in SendWarrior. If the
        // list did not shrink, the entry is removed by hand, or the loop would not end.
        if (spawnedWarriors_.size() == before) spawnedWarriors_.pop_back();
    }
}

void House::OnDestroy() {
    // Set before the cleanup: destroying the ways reports a count of zero, which would otherwise
    // start the grow timer on a dying house.
    destroyed_ = true;
    CleanPoolObjects();
    StopGrowTimer();
    speedBoostDelay_.Kill();
    DespawnAllWarriors();
}

// These accessors use the nodes' local space, the same space SetHouseParams writes.
glm::vec3 House::SpawnPositionToSet() const {
    return SpawnPositionNode().LocalPosition();
}
void House::SetSpawnPositionToSet(const glm::vec3& p) {
    SpawnPositionNode().SetLocalPosition(p);
}
glm::vec3 House::UiPositionToRead() const {
    return UiPositionNode().LocalPosition();
}
glm::vec3 House::GetHouseHitColliderPos() const {
    return NodeNamed("HitCollider").LocalPosition();
}
glm::vec3 House::GetHouseHitColliderAngle() const {
    return NodeNamed("HitCollider").LocalEulerAngles();
}
std::vector<std::string> House::GetHouseArtMeshes() const {
    const HouseArt* art = houseArt.Get();
    return art ? art->MeshesByLevelHouse() : std::vector<std::string>{};
}

glm::vec2 House::UiPosition() const {
    const HouseArt* art = houseArt.Get();
    float index = art ? static_cast<float>(art->CurrentLevelIndex()) : 0.0f;
    // The label climbs with the art. A step of 0.5 up and art index 2 put it 1.0 above the node;
    // without art the index is 0.
    return ProjectToCanvas(UiPositionNode().Position() + uiPositionStep * index);
}

}  // namespace Game::Houses
