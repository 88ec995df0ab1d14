/*
 * Shoots at enemy warriors, or failing that at enemy houses, that come within a radius growing
 * with the tower's stage. The detect trigger holds a reference to the tower, and the lists of
 * warriors and houses in range are kept through the Set and Remove methods. Update runs the
 * cool-down and, once it is over, tries Fire each frame until a shot is spent. Bullets come from a
 * pool that grows on demand and is recoloured with the owner. Level and owner callbacks set up in
 * Awake adjust radius, delay and look, so ApplyRecord and Construct have to come before it.
 */
#include "game/houses/Tower.h"

#include <algorithm>
#include <exception>

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/reactive/FrameWatch.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/util/Log.h"
#include "game/IOwner.h"
#include "game/Layers.h"
#include "game/houses/BulletFly.h"
#include "game/houses/GameServices.h"
#include "game/houses/House.h"
#include "game/houses/HouseArt.h"
#include "game/houses/TowerDetectTrigger.h"
#include "game/levels/ILevelInfo.h"
#include "game/levels/MapRecords.h"
#include "game/warriors/WarriorBase.h"

namespace Game::Houses {

namespace {

// A new effect child starts inactive, so it shows only when it is switched on; a found one is
// returned unchanged.
Engine::GameObject& EffectChild(Engine::GameObject& parent, const char* name) {
    if (Engine::Transform* t = parent.GetTransform().Find(name)) return t->GetGameObject();
    Engine::GameObject& child = parent.GetWorld().CreateGameObject(name, &parent);
    child.SetActive(false);
    return child;
}

// The trail takes the colour's RGB with a fixed alpha of 0.75. A bullet lacking either component
// is coloured as far as it can be.
void Recolor(Engine::GameObject& bullet, const glm::vec4& color) {
    if (auto* fly = bullet.GetComponent<BulletFly>())
        if (Engine::MeshRenderer* mesh = fly->Mesh()) mesh->color = color;
    if (auto* trail = bullet.GetComponent<Engine::TrailRenderer>())
        trail->color = glm::vec4(glm::vec3(color), 0.75f);
}

}  // namespace

void Tower::ApplyRecord(const Levels::BuildingRecord& record, IOwner* owner) {
    ApplyBuildingRecord(record, owner);
    maxLevel = record.maxLevel;
    startLevel = record.startLevel;
    uiPositionStep = record.uiPositionStep;
    // Default TowerFields stand in when the record's details belong to another kind of building.
    Levels::TowerFields fields;
    if (const auto* f = std::get_if<Levels::TowerFields>(&record.details)) fields = *f;
    defaultAttackDelay = fields.defaultAttackDelay;
    defaultAttackRadius = fields.defaultAttackRadius;
    coefficientSpeedByLevelUp = fields.coefficientSpeedByLevelUp;
    coefficientRadiusByLevelUp = fields.coefficientRadiusByLevelUp;
    bulletSpeed = fields.bulletSpeed;
    minRadius = fields.minRadius;
    BulletPositionNode().SetLocalPosition(fields.bulletPosition);

    Engine::GameObject& go = GetGameObject();
    onGameStartParticle.Reset(&EffectChild(go, "OnGameStartParticle"));
    // Built only when no trigger is set, so applying a record again reuses the old one and just
    // updates its radius below.
    if (!towerDetectTrigger) {
        Engine::GameObject& node = GetWorld().CreateGameObject("DetectTrigger", &go);
        auto& sphere = node.AddComponent<Engine::SphereCollider>();
        sphere.SetTrigger(true);
        // Warriors and buildings' bodies are all it looks for.
        sphere.SetExcludeLayers((1 << Layers::Select) | (1 << Layers::Ground) |
                                (1 << Layers::WayImpact) | (1 << Layers::Eraser) |
                                (1 << Layers::GameItem));
        auto& trigger = node.AddComponent<TowerDetectTrigger>();
        trigger.tower.Reset(this);
        trigger.collider.Reset(&sphere);
        towerDetectTrigger.Reset(&trigger);
    }
    // Holds until Awake, which hands defaultAttackRadius to the trigger instead.
    if (auto* sphere = towerDetectTrigger->GetGameObject().GetComponent<Engine::SphereCollider>())
        sphere->SetRadius(fields.detectRadius);
    if (!bullet) bullet.Reset(&BulletFly::BuildTemplate(go));
    if (!houseArt) {
        HouseArt* art = go.GetComponent<HouseArt>();
        if (!art) {
            art = &go.AddComponent<HouseArt>();
            // One mesh per stage, given only to art created here; art already on the object keeps
            // its own list.
            art->meshesByLevelHouse = {"tower_1", "tower_2", "tower_3"};
        }
        houseArt.Reset(art);
    }
}

// The game flow is required: without it the sounds and config in the context are ignored as well.
void Tower::Construct(const Levels::InjectionContext& context) {
    if (IGameFlow* flow = context.Get<IGameFlow>())
        Construct(*flow, context.Get<IGameSounds>(), context.Get<Tolvek::TolvekGameConfig>());
}

void Tower::Construct(IGameFlow& gameController, IGameSounds* soundsController,
                      const Tolvek::TolvekGameConfig* gameConfig) {
    // Only the config is copied. The flow and sounds objects have to stay alive for as long as the
    // tower uses them.
    gameController_ = &gameController;
    soundsController_ = soundsController;
    if (gameConfig) gameConfig_ = *gameConfig;
}

void Tower::PlaySound(const std::string& key) {
    if (soundsController_) soundsController_->PlayMusicInGame(key);
}

// Full 3D distance from the tower's own origin, height included, not from the point where bullets
// start.
float Tower::DistanceTo(const glm::vec3& point) const {
    return glm::length(point - GetTransform().Position());
}

void Tower::ChangeDetectRadius(float radius) {
    if (TowerDetectTrigger* trigger = towerDetectTrigger.Get())
        trigger->ChangeColliderRadius(radius);
}

void Tower::Awake() {
    Building::Awake();
    if (!houseArt) houseArt.Reset(GetGameObject().GetComponentInChildren<HouseArt>(true));
    if (!towerDetectTrigger)
        towerDetectTrigger.Reset(GetGameObject().GetComponentInChildren<TowerDetectTrigger>(true));
    // Set again even for an authored trigger, so that its reports reach this tower.
    if (TowerDetectTrigger* trigger = towerDetectTrigger.Get()) trigger->tower.Reset(this);

    curAttackRadius_ = defaultAttackRadius;
    ChangeDetectRadius(curAttackRadius_);
    curAttackDelay_ = defaultAttackDelay;
    if (Engine::Collider* select = SelectCollider()) select->GetGameObject().SetTag("Tower");

    if (Engine::GameObject* model = bullet.Get()) {
        // The template is switched off first so that its copies start idle; an inactive bullet is
        // what TakeBullet regards as free.
        model->SetActive(false);
        for (int i = 0; i < kStartBullets; ++i) {
            Engine::GameObject& copy = Engine::GameObject::Instantiate(*model, &GetGameObject());
            copy.SetActive(false);
            bulletPool_.emplace_back(&copy);
        }
    }

    IOwner* initial = initialOwner.Get();
    if (initial) {
        debrisColor_ = initial->AnotherColor();
        if (HouseArt* art = houseArt.Get())
            art->Material(initial->TowerMaterial(), initial->AnotherColor());
        // Neutral towers can be left uncaptured unless the config value is above zero.
        if (initial->PlayerType() == Enums::PlayerType::Neutral &&
            gameConfig_.level_capture_neutral_houses_to_win <= 0)
            canBeIgnoredToWin = true;
    }

    owner_.SetValue(initialOwner);
    // For a tower this property holds the stage. Starting at 0, which is no stage, makes the first
    // UpdateStage count as a change and set mesh and radius.
    availableWays_.SetValue(0);
    houseLevel_.SetValue(startLevel);
    WatchLevel(
        maxLevel, gameController_, [this](int level) { UpdateStage(level); },
        [this](Enums::LevelState state) { OnLevelStateChanged(state); },
        [this](IOwner& o) { OnOwnerChanged(o); });

    if (initial) JoinOwner(*initial);
}

void Tower::OnLevelStateChanged(Enums::LevelState state) {
    // Paused is a hold: the cool-down keeps what it had left.
    if (state == Enums::LevelState::Paused) return;
    if (state == Enums::LevelState::Started) {
        // Pausing doesn't clear gameStarted_, so a resume ends here and the cool-down isn't
        // restarted.
        if (gameStarted_) return;
        gameStarted_ = true;
        // The first shot therefore comes a full delay after the start, not at once.
        RestartCooldown();
        if (OwnerIs(Enums::PlayerType::Player))
            if (auto* p = onGameStartParticle.Get()) p->SetActive(true);
    } else {
        gameStarted_ = false;
        StopCooldown();
    }
}

void Tower::OnOwnerChanged(IOwner& newOwner) {
    const glm::vec4& color = newOwner.AnotherColor();
    if (HouseArt* art = houseArt.Get()) art->Material(newOwner.TowerMaterial(), color);
    // Covers the whole pool, so bullets in flight change colour too.
    for (const auto& ref : bulletPool_)
        if (Engine::GameObject* b = ref.Get()) Recolor(*b, color);
    debrisColor_ = color;
}

void Tower::UpdateStage(int level) {
    // Stage 1 runs to level 9, stage 2 from 10 to 29, stage 3 from 30. The result is compared with
    // the stage stored in availableWays_.
    const int stage = level <= 9 ? 1 : (level <= 29 ? 2 : 3);
    const int previous = availableWays_.Value();
    if (stage != previous) {
        if (gameStarted_ && OwnerIs(Enums::PlayerType::Player))
            PlaySound(stage > previous ? "HouseStageUp" : "HouseStageDown");
        availableWays_.SetValue(stage);
        if (HouseArt* art = houseArt.Get()) art->UpdateHouseLevelArt(stage - 1, gameStarted_);
        ForceUiUpdate();
        // The radius grows per stage, not per level: stage 1 has the default and stage 3 adds
        // twice the coefficient.
        curAttackRadius_ =
            defaultAttackRadius + coefficientRadiusByLevelUp * static_cast<float>(stage - 1);
        ChangeDetectRadius(curAttackRadius_);
    }
    // Follows each level. At level 0 it equals the coefficient in seconds; with a coefficient of 1
    // and a defaultAttackDelay of 2, level 30 gives 60 / 120 = 0.5 s. A cool-down already running
    // keeps its old length, as RestartCooldown copies the value.
    curAttackDelay_ = coefficientSpeedByLevelUp * 60.0f /
                      (defaultAttackDelay * static_cast<float>(level) + 60.0f);
}

void Tower::RestartCooldown() {
    cooling_ = true;
    cooldownLeft_ = curAttackDelay_;
}

void Tower::Update() {
    if (cooling_) {
        cooldownLeft_ -= GetWorld().GetTime().DeltaTime();
        if (cooldownLeft_ <= 0.0f) {
            cooling_ = false;
            // Stays true until a shot is spent, so a tower without a target is ready the moment
            // one appears.
            canAttack_ = true;
        }
    }
    if (canAttack_ && !destroyed_) Fire();
}

void Tower::Fire() {
    // Houses get a turn only when no enemy warrior is tracked at all.
    if (!FireAtWarrior()) FireAtHouse();
}

// Returns true when an enemy warrior was tracked, even if no bullet left because each one was too
// near or couldn't be attacked. The cool-down is spent in that case as well, and houses are not
// tried.
bool Tower::FireAtWarrior() {
    const IOwner* own = OwnerPtr();
    auto hostile = [own](const Warriors::WarriorBase* w) { return w && w->Owner() != own; };
    if (std::none_of(warriorsInside_.begin(), warriorsInside_.end(),
                     [&](const Tracked& t) { return hostile(t.warrior.Get()); }))
        return false;
    canAttack_ = false;
    RestartCooldown();
    // Warriors that can't be attacked right now are dropped from the list, not just skipped, and
    // are considered again only after SetWarriorOnRadius reports them anew.
    for (Tracked& t : warriorsInside_)
        if (const Warriors::WarriorBase* w = t.warrior.Get(); !w || !w->CheckIfCanBeAttacked())
            t = Tracked{};
    // The loop above blanks entries without updating trackedAt_ or blanks_, so both must be
    // rebuilt before Untrack relies on them.
    Reindex();
    std::vector<std::pair<float, Warriors::WarriorBase*>> byDistance;
    for (const Tracked& t : warriorsInside_)
        if (Warriors::WarriorBase* w = t.warrior.Get(); hostile(w))
            byDistance.emplace_back(DistanceTo(w->GetTransform().Position()), w);
    // Nearest first; at equal distance the one that entered earlier stays ahead.
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [distance, war] : byDistance) {
        // Targets at or inside minRadius are too close. With a minRadius of 1 and warriors at 0.8
        // and 1.4, the second is shot.
        if (distance <= minRadius) continue;
        Engine::Ref<Warriors::WarriorBase> target(war);
        // Forgotten once shot at, so the next shot picks another warrior. The Ref taken before it
        // confirms that the target still exists.
        Untrack(war);
        if (Warriors::WarriorBase* w = target.Get()) SpawnBullet(w, nullptr);
        break;
    }
    return true;
}

bool Tower::FireAtHouse() {
    // Clears out destroyed houses first, which is why the loops below can use the references
    // without a null check.
    std::erase_if(houseInRadius_, [](const Engine::Ref<House>& h) { return !h || !h->IsExist(); });
    if (houseInRadius_.empty()) return false;
    std::vector<std::pair<float, House*>> byDistance;
    for (const auto& ref : houseInRadius_)
        byDistance.emplace_back(DistanceTo(ref->GetTransform().Position()), ref.Get());
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const IOwner* own = OwnerPtr();
    for (const auto& [distance, house] : byDistance) {
        // Own houses and those at level 0 or below are no targets. If none remain, canAttack_
        // stays true and the search repeats next frame, unlike in FireAtWarrior.
        if (house->OwnerPtr() == own || house->HouseLevel().Value() <= 0) continue;
        canAttack_ = false;
        RestartCooldown();
        SpawnBullet(nullptr, house);
        return true;
    }
    return false;
}

// Hands out an idle bullet or adds a new one to the pool, so a shot isn't lost because all are in
// flight. Returns null only when there is nothing to copy.
Engine::GameObject* Tower::TakeBullet() {
    for (const auto& ref : bulletPool_)
        if (Engine::GameObject* b = ref.Get(); b && !b->ActiveSelf()) return b;
    const Engine::GameObject* model = bullet.Get();
    if (!model && !bulletPool_.empty()) model = bulletPool_.front().Get();
    if (!model) return nullptr;
    Engine::GameObject& copy = Engine::GameObject::Instantiate(*model, &GetGameObject());
    copy.SetActive(false);
    // A late copy missed the recolouring done in OnOwnerChanged, so it gets the owner's colour
    // here.
    if (const IOwner* owner = OwnerPtr()) Recolor(copy, owner->AnotherColor());
    bulletPool_.emplace_back(&copy);
    return &copy;
}

// Callers pass either a warrior or a house and null for the other; if both were given, the warrior
// would win.
void Tower::SpawnBullet(Warriors::WarriorBase* war, House* house) {
    Engine::GameObject* b = TakeBullet();
    if (!b) return;
    // Moved before activation, so the bullet doesn't appear where its last flight ended.
    b->GetTransform().SetPosition(BulletPositionNode().Position());
    b->SetActive(true);
    auto* fly = b->GetComponent<BulletFly>();
    if (!fly) return;
    IOwner* owner = OwnerPtr();
    const IOwner* targetOwner = nullptr;
    if (war) {
        fly->GetFlyAim(bulletSpeed, *war, owner);
        targetOwner = war->Owner();
    } else if (house) {
        fly->GetFlyAim(bulletSpeed, house->GetTransform(), owner);
        targetOwner = house->OwnerPtr();
    }
    auto human = [](const IOwner* p) { return p && p->PlayerType() == Enums::PlayerType::Player; };
    // Heard only when the human player owns the tower or the target; fights between other sides
    // stay silent.
    if (human(targetOwner) || human(owner)) PlaySound("PlayerTowerShoot");
}

// Looks up by address, then checks that the Ref still names the same object. A stale entry is
// blanked on the way, so even a lookup can change the list. The returned pointer is good only
// until the list grows or is reindexed.
Tower::Tracked* Tower::FindTracked(const Warriors::WarriorBase* war) {
    const auto found = trackedAt_.find(war);
    if (found == trackedAt_.end()) return nullptr;
    Tracked& t = warriorsInside_[found->second];
    if (t.warrior.Get() == war) return &t;
    // Destroyed without leaving: its address may be a new warrior's now.
    t = Tracked{};
    ++blanks_;
    trackedAt_.erase(found);
    return nullptr;
}

// Removes the blanks, keeping the order of the rest, and rebuilds the address-to-position map.
// Positions shift, so Tracked pointers and indices held from before are no longer valid.
void Tower::Reindex() {
    std::erase_if(warriorsInside_, [](const Tracked& t) { return t.raw == nullptr; });
    trackedAt_.clear();
    for (std::size_t i = 0; i < warriorsInside_.size(); ++i) trackedAt_[warriorsInside_[i].raw] = i;
    blanks_ = 0;
}

void Tower::SetWarriorOnRadius(Warriors::WarriorBase& war) {
    if (FindTracked(&war)) return;
    Tracked entry;
    entry.warrior.Reset(&war);
    entry.raw = &war;
    // The size before the push is the new entry's position, so the entry has to be appended with
    // no change to the list in between.
    trackedAt_[&war] = warriorsInside_.size();
    // A warrior that despawns inside the radius is dropped through this subscription, without
    // needing a RemoveWarrior call.
    entry.despawned.Set(
        war.Despawned().Subscribe([this](Warriors::WarriorBase* w) { Untrack(w); }));
    warriorsInside_.push_back(std::move(entry));
}

void Tower::RemoveWarrior(Warriors::WarriorBase& war) {
    Untrack(&war);
}

// Blanks the entry instead of erasing it, so the positions stored for the others stay right.
// Unknown warriors are ignored.
void Tower::Untrack(const Warriors::WarriorBase* war) {
    Tracked* found = FindTracked(war);
    if (!found) return;
    trackedAt_.erase(war);
    *found = Tracked{};
    // Compacts once there are more than 32 blanks and they make up over half the list: 33 blanks
    // trigger it among 65 entries but not among 66. This keeps the cost of reindexing rare.
    if (++blanks_ > 32 && 2 * blanks_ > warriorsInside_.size()) Reindex();
}

void Tower::SetHouseInRadius(House& house) {
    Engine::Ref<House> ref(&house);
    // The trigger may report a house more than once; a single entry means that one removal is
    // enough.
    if (std::find(houseInRadius_.begin(), houseInRadius_.end(), ref) == houseInRadius_.end())
        houseInRadius_.push_back(ref);
}

void Tower::RemoveHouseInRadius(House& house) {
    std::erase(houseInRadius_, Engine::Ref<House>(&house));
}

std::vector<Warriors::WarriorBase*> Tower::WarriorsInRadius() const {
    std::vector<Warriors::WarriorBase*> out;
    const IOwner* own = OwnerPtr();
    // Blanked entries yield null and drop out here. Warriors closer than minRadius are still
    // included.
    for (const Tracked& t : warriorsInside_)
        if (Warriors::WarriorBase* w = t.warrior.Get(); w && w->Owner() != own) out.push_back(w);
    return out;
}

// Unlike WarriorsInRadius, this doesn't filter by owner, so the tower's own side is listed too.
std::vector<House*> Tower::HousesInRadius() const {
    std::vector<House*> out;
    for (const auto& ref : houseInRadius_)
        if (House* h = ref.Get()) out.push_back(h);
    return out;
}

void Tower::HandleContact(Engine::Collider& other) {
    TakeWarrior(other, maxLevel, [this] {
        if (HouseArt* art = houseArt.Get()) art->NegativePunchAnimation();
    });
}

void Tower::Damage(Warriors::WarriorBase& warrior) {
    // A true result from LowerLevel hands the tower to the warrior's owner; with no owner it stays
    // as it is.
    if (LowerLevel(warrior.Attack()))
        if (IOwner* capturer = warrior.Owner()) SetNewOwner(*capturer);
}

glm::vec2 Tower::UiPosition() const {
    const HouseArt* art = houseArt.Get();
    float index = art ? static_cast<float>(art->CurrentLevelIndex()) : 0.0f;
    // Shifts the label one uiPositionStep per stage above the first, matching the mesh now shown.
    return ProjectToCanvas(UiPositionNode().Position() + uiPositionStep * index);
}

void Tower::Select() {
    if (HouseArt* art = houseArt.Get()) art->Select();
}

void Tower::Deselect() {
    if (HouseArt* art = houseArt.Get()) art->Deselect();
}

void Tower::OnDestroy() {
    // Set first, together with clearing canAttack_, so that a late Update can't fire from a tower
    // being torn down.
    destroyed_ = true;
    StopCooldown();
    canAttack_ = false;
    levelWatches_.Clear();
    // Bullets already on their way out are skipped, so none is destroyed twice.
    for (const auto& ref : bulletPool_)
        if (Engine::GameObject* b = ref.Get(); b && !b->IsDestroying())
            Engine::GameObject::Destroy(*b);
    bulletPool_.clear();
    // Dropping the entries also ends their Despawned subscriptions, whose callbacks hold a plain
    // pointer to this tower.
    warriorsInside_.clear();
    trackedAt_.clear();
    blanks_ = 0;
    houseInRadius_.clear();
}

}  // namespace Game::Houses
