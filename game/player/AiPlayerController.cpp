/*
 * Runs a computer-controlled side. A watch on the current level installs a per-frame callback,
 * which drives the current behaviour component while the level is started; when a behaviour
 * completes, the next queued preset takes over, then a default one. Separately, each owned
 * building's attack event may start a delayed reaction that checks the situation again before
 * drawing a way. The building queries and way helpers serve the behaviours and that reaction.
 * Preset records must be applied before Start, which copies them into the queue.
 */
#include "game/player/AiPlayerController.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/reactive/FrameWatch.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "game/LayerMaskContainer.h"
#include "game/houses/GameServices.h"
#include "game/houses/SelectableBuilding.h"
#include "game/levels/ILevelInfo.h"
#include "game/levels/MapRecords.h"
#include "game/player/Comparators.h"
#include "game/player/behaviors/Behavior.h"
#include "game/player/behaviors/CreateWayBehavior.h"
#include "game/player/behaviors/DefaultBehavior.h"
#include "game/player/behaviors/DelayBehavior.h"
#include "game/ways/WayBase.h"
#include "game/ways/WayPath.h"

namespace Game::Player {

namespace {

using Enums::BuildingsType;

bool IsType(const Houses::Building& b, BuildingsType type) {
    return b.BuildingType() == type;
}

// The reaction to one attack: a coin toss, a random wait of game time, then the answer if the
// situation still calls for one.
Engine::Flow ReactToAttack(Engine::World& world, Engine::Ref<AiPlayerController> self,
                           Engine::Ref<Houses::Building> attacked, Engine::Ref<Ways::WayBase> way,
                           Engine::Ref<Houses::Building> attacker, double delay) {
    // The references are resolved only after the wait, because the controller, either building or
    // the way may have been destroyed meanwhile. If one is gone, the reaction is dropped.
    co_await Engine::Delay(world, delay);
    AiPlayerController* ai = self.Get();
    Houses::Building* target = attacked.Get();
    Ways::WayBase* attackWay = way.Get();
    Houses::Building* from = attacker.Get();
    if (!ai || !target || !attackWay || !from) co_return;
    ai->AnswerAttackAfterDelay(*target, *attackWay, *from);
}

}  // namespace

// Replaces the authored settings and rebuilds the preset list. Start copies that list once, so a
// record applied later does not reach the queue; the reaction delays, by contrast, are read anew
// at each attack.
void AiPlayerController::ApplyRecord(const Levels::PlayerRecord& record) {
    PlayerController::ApplyRecord(record);
    const Levels::AiSettings& ai = record.ai;
    actionDelay = ai.actionDelay;
    reactionDelayMin = ai.reactionDelayMin;
    reactionDelayMax = ai.reactionDelayMax;
    behaviorType = ai.behaviorType;
    presetBehaviorsSequence.clear();
    for (const Levels::BehaviorRecord& b : ai.presetBehaviorsSequence) {
        if (b.kind == Levels::BehaviorRecord::Kind::Delay) {
            auto& delay = GetGameObject().AddComponent<Behaviors::DelayBehavior>();
            delay.delay = b.delay;
            // The list refers to the components, while the game object they were added to holds
            // them.
            presetBehaviorsSequence.emplace_back(&delay);
        } else {
            // Every kind other than Delay is taken as a way to create.
            auto& create = GetGameObject().AddComponent<Behaviors::CreateWayBehavior>();
            create.attackDelay = b.attackDelay;
            create.ownHouseObject = b.ownHouse;
            create.targetHouseObject = b.targetHouse;
            presetBehaviorsSequence.emplace_back(&create);
        }
    }
}

void AiPlayerController::Awake() {
    PlayerController::Awake();
    WatchLevel();
}

void AiPlayerController::Start() {
    // Does nothing if Awake already began the watch.
    WatchLevel();
    // From here on OnBuildingAdd subscribes new buildings itself; the loop below covers those that
    // joined earlier.
    started_ = true;
    // The queue is a copy, so using it up leaves the authored list whole.
    behaviorQueue_.assign(presetBehaviorsSequence.begin(), presetBehaviorsSequence.end());
    for (const auto& ref : Buildings)
        if (Houses::Building* b = ref.Get()) SubscribeAttacks(*b);
    GetNextBehavior();
}

// The callbacks capture this, so they are disposed here, before the base class tears down its
// part.
void AiPlayerController::OnDestroy() {
    behaviorComplete_.Dispose();
    frameUpdates_.Dispose();
    levelWatch_.Dispose();
    for (auto& [building, slot] : attackSubscriptions_) slot.Dispose();
    attackSubscriptions_.clear();
    PlayerController::OnDestroy();
}

// Construct may come after Awake when the object was active already; the first frame then
// starts the watch.
void AiPlayerController::WatchLevel() {
    // Without a game controller the flag stays false, so a later call can still start the watch.
    if (levelWatched_ || !gameController_) return;
    levelWatched_ = true;
    IGameFlow* flow = gameController_;
    levelWatch_.Set(Engine::ObserveEveryValueChanged(
        GetWorld().Watches(), [flow] { return flow->Level().Value(); },
        [this](Ways::ILevelInfo* level) {
            // A null level is ignored and level_ keeps its old pointer, which is why CurrentLevel
            // compares it with the game's level before handing it out.
            if (level) OnLevelChanged(*level);
        },
        this));
}

void AiPlayerController::OnLevelChanged(Ways::ILevelInfo& level) {
    level_ = &level;
    // A restart frees the level at once while this map lives to the end of the frame: only the
    // level still current is read.
    const Ways::ILevelInfo* info = &level;
    IGameFlow* flow = gameController_;
    frameUpdates_.Set(GetWorld().EveryUpdate().Subscribe([this, info, flow] {
        // Only the pointer values are compared here; info is dereferenced once they match.
        if (flow && flow->Level().Value() != info) return;
        if (info->State().Value() == Enums::LevelState::Started) UpdateBehavior();
    }));
}

void AiPlayerController::UpdateBehavior() {
    Behaviors::Behavior* behavior = currentBehavior_.Get();
    // A side without selectable buildings pauses its behaviour instead of dropping it, and updates
    // resume once it has one again.
    if (!behavior || SelectableBuildings.Count() == 0) return;
    behavior->UpdateBehavior();
}

// Moves the chain on by one: called from Start, then by each behaviour's completion event. The old
// completion subscription is dropped first, so a replaced behaviour cannot advance the chain
// again.
void AiPlayerController::GetNextBehavior() {
    behaviorComplete_.Dispose();
    Behaviors::Behavior* next = nullptr;
    while (!next && !behaviorQueue_.empty()) {
        next = behaviorQueue_.front().Get();  // a removed preset is skipped
        behaviorQueue_.pop_front();
    }
    // Reached when the queue has run out, and again whenever the default behaviour itself
    // completes. Its settings must be in place before StartBehavior below.
    if (!next) {
        auto& fallback = GetGameObject().AddComponent<Behaviors::DefaultBehavior>();
        fallback.SetActionDelay(actionDelay);
        fallback.SetBehaviorType(behaviorType);
        next = &fallback;
    }
    currentBehavior_.Reset(next);
    // Subscribed before the start, so a behaviour that completes inside StartBehavior still moves
    // the chain on.
    behaviorComplete_.Set(
        next->Complete().Subscribe([this](Behaviors::Behavior*) { GetNextBehavior(); }));
    next->StartBehavior();
}

// Before Start only the base class acts, since Start subscribes whatever is owned by then.
void AiPlayerController::OnBuildingAdd(Houses::Building& building) {
    if (started_) SubscribeAttacks(building);
    PlayerController::OnBuildingAdd(building);
}

// The map is keyed by address, so the entry goes when the building leaves; a leftover slot would
// make SubscribeAttacks skip the building if it came back.
void AiPlayerController::OnBuildingRemove(Houses::Building& building) {
    auto it = attackSubscriptions_.find(&building);
    if (it != attackSubscriptions_.end()) {
        it->second.Dispose();
        attackSubscriptions_.erase(it);
    }
    PlayerController::OnBuildingRemove(building);
}

void AiPlayerController::SubscribeAttacks(Houses::Building& building) {
    // Indexing creates an empty slot for a new building, while a slot already set means it is
    // subscribed and must not be subscribed twice.
    SubscriptionSlot& slot = attackSubscriptions_[&building];
    if (slot.IsSet()) return;
    slot.Set(building.HouseUnderAttack().Subscribe(
        [this](const Houses::HouseAttackEvent& e) { OnHouseUnderAttack(e); }));
}

void AiPlayerController::OnHouseUnderAttack(const Houses::HouseAttackEvent& attack) {
    if (!attack.building || !attack.way) return;
    Ways::WayBase& way = *attack.way;
    // The attacker is the other end of the way: House2 when the attacked building is House1,
    // otherwise House1.
    Houses::Building* attacker = way.House1() == attack.building
                                     ? way.House2()
                                     : static_cast<Houses::Building*>(way.House1());
    Engine::World& world = GetWorld();
    // A draw below 0.5 ignores the attack before any delay is drawn.
    if (world.GetRandom().Value() < 0.5f) return;
    float delay = world.GetRandom().Range(reactionDelayMin, reactionDelayMax);
    ReactToAttack(world, Engine::Ref<AiPlayerController>(this),
                  Engine::Ref<Houses::Building>(attack.building), Engine::Ref<Ways::WayBase>(&way),
                  Engine::Ref<Houses::Building>(attacker), delay);
}

// Tries three answers in order: a way back using a free slot, a slot freed by removing a defence
// way, then help from another building. The first two return even if no way results, so help is
// called only when the house has neither a free slot nor a defence way.
void AiPlayerController::AnswerAttackAfterDelay(Houses::Building& attacked, Ways::WayBase& way,
                                                Houses::Building& attacker) {
    if (destroyed_ || SelectableBuildings.Count() == 0 || !way.IsExist()) return;
    // The two tests look in opposite directions: nothing is left to answer if the attacked house
    // already has a way to the attacker, or if the attacker no longer has one to it.
    if (attacked.HasWayWith(attacker) || !attacker.HasWayWith(attacked)) return;
    // Attacks on other building types get no answer, not even help.
    if (!IsType(attacked, BuildingsType::House)) return;
    auto* house = dynamic_cast<Houses::SelectableBuilding*>(&attacked);
    if (!house) return;

    if (house->FreeWaysCount().Value() > 0) {
        // The attacker's own way is passed on, so no new one is spawned.
        PlayerController::CreateWay(way, house, &attacker);
        return;
    }
    if (Ways::Way* defense = house->GetDefenseWay()) {
        defense->DestroyWayFrom(*house);
        // The count is read again, because the removal may not have freed a slot yet.
        if (house->FreeWaysCount().Value() >= 1) PlayerController::CreateWay(way, house, &attacker);
        return;
    }
    // Call for help: attack houses first.
    std::vector<Houses::SelectableBuilding*> helpers = GetFreeWayHouses();
    // Order within each group is kept: with attack houses at positions 2 and 4 of four, the result
    // is 2, 4, 1, 3. The attacked house cannot be in the list, as it has no free slot here.
    std::stable_partition(helpers.begin(), helpers.end(),
                          [](const Houses::SelectableBuilding* b) { return b->IsAttackHouse(); });
    // The first helper able to act ends the search. A rocket tower strikes at the attacker, while
    // a house draws its way to the attacked building.
    for (Houses::SelectableBuilding* helper : helpers) {
        if (IsType(*helper, BuildingsType::RocketTower)) {
            CreateWayFromRocketTower(*helper, attacker);
            return;
        }
        if (CheckCreateWayCondition(*helper, attacked)) {
            // If no way can be spawned the search still ends, without trying the next helper.
            if (Ways::WayBase* help = waysFactory_ ? waysFactory_->Spawn(anotherColor) : nullptr)
                PlayerController::CreateWay(*help, helper, &attacked);
            return;
        }
    }
}

// Tells whether a house may draw a way to the target. The cheap tests on existing ways, type and
// free slots run first, and the physics sweep only if they pass.
bool AiPlayerController::CheckCreateWayCondition(const Houses::SelectableBuilding& startWayHouse,
                                                 const Houses::Building& targetHouse) const {
    if (startWayHouse.HasWayWith(targetHouse) || !IsType(startWayHouse, BuildingsType::House) ||
        startWayHouse.FreeWaysCount().Value() == 0)
        return false;
    const glm::vec3 from = startWayHouse.WayPosition();
    const glm::vec3 gap = targetHouse.WayPosition() - from;
    const float distance = glm::length(gap);
    // Coinciding positions have no direction, and dividing by a zero length would spoil the
    // vector.
    if (distance <= 0.0f) return false;
    // A gap of (3, 0, 4) has length 5 and gives the direction (0.6, 0, 0.8).
    const glm::vec3 direction = gap / distance;
    const LayerMaskContainer& layers = LayerMaskContainer::Instance();
    Engine::RaycastHit hit;
    // Sweeps a box, turned to face the target, over exactly the distance between the two
    // positions. Meeting nothing counts as a refusal, so the target's own collider has to be
    // covered by the obstacle mask.
    if (!GetWorld().GetPhysics().BoxCast(from, layers.BoxHalfSize(), direction, hit,
                                         glm::quatLookAtLH(direction, glm::vec3(0, 1, 0)), distance,
                                         layers.ObstacleLayer()))
        return false;
    // The path is clear only if the reported hit is the target itself; another collider there
    // means something is in between.
    return targetHouse.CompareHitCollider(hit.collider);
}

void AiPlayerController::CreateWay(Houses::SelectableBuilding& startWayHouse,
                                   Houses::Building& targetHouse) {
    // A way already joining the two buildings is reused, and a new one is spawned only when there
    // is none.
    Ways::WayBase* way = targetHouse.GetWayWith(startWayHouse);
    if (!way && waysFactory_) way = waysFactory_->Spawn(anotherColor);
    if (!way) return;
    PlayerController::CreateWay(*way, &startWayHouse, &targetHouse);
}

void AiPlayerController::CreateWayFromRocketTower(Houses::SelectableBuilding& rocketTower,
                                                  Houses::Building& targetHouse) {
    if (!waysPathFactory_) return;
    Ways::WayPath* path = waysPathFactory_->Spawn(anotherColor, &rocketTower, RocketMaterial());
    if (!path) return;
    // A target of type Tower is passed as no end building, so the path relies on the point alone.
    Houses::Building* end = IsType(targetHouse, BuildingsType::Tower) ? nullptr : &targetHouse;
    // The point is what the path aims at when no house re-aims it (a tower, a fortress): the
    // target itself, not the middle of the map.
    CreateWayPath(*path, end, targetHouse.WayPosition());
}

// Only selectable buildings of type House count; references to destroyed buildings resolve to null
// and are skipped, as in the queries below.
std::vector<Houses::SelectableBuilding*> AiPlayerController::GetCurrentHouses() const {
    std::vector<Houses::SelectableBuilding*> out;
    for (const auto& ref : SelectableBuildings)
        if (auto* b = ref.Get(); b && IsType(*b, BuildingsType::House)) out.push_back(b);
    return out;
}

// Unlike GetCurrentHouses this accepts any building type, which is how rocket towers come to be
// among the helpers for an attacked house.
std::vector<Houses::SelectableBuilding*> AiPlayerController::GetFreeWayHouses() const {
    std::vector<Houses::SelectableBuilding*> out;
    for (const auto& ref : SelectableBuildings)
        if (auto* b = ref.Get(); b && b->FreeWaysCount().Value() > 0) out.push_back(b);
    return out;
}

// Keeps to type House and leaves out the given building; passing null excludes none.
std::vector<Houses::SelectableBuilding*> AiPlayerController::GetFreeWayHousesExcept(
    const Houses::Building* exceptionHouse) const {
    std::vector<Houses::SelectableBuilding*> out;
    for (const auto& ref : SelectableBuildings)
        if (auto* b = ref.Get(); b && IsType(*b, BuildingsType::House) &&
                                 b->FreeWaysCount().Value() > 0 && b != exceptionHouse)
            out.push_back(b);
    return out;
}

// A rocket tower with no free slot is taken to have its path already.
std::vector<Houses::SelectableBuilding*> AiPlayerController::GetRocketTowersWithPath() const {
    std::vector<Houses::SelectableBuilding*> out;
    for (const auto& ref : SelectableBuildings)
        if (auto* b = ref.Get();
            b && IsType(*b, BuildingsType::RocketTower) && b->FreeWaysCount().Value() == 0)
            out.push_back(b);
    return out;
}

// Searches Buildings rather than SelectableBuildings, so towers that are not selectable are found
// too.
std::vector<Houses::Building*> AiPlayerController::GetTowers() const {
    std::vector<Houses::Building*> out;
    for (const auto& ref : Buildings)
        if (auto* b = ref.Get(); b && IsType(*b, BuildingsType::Tower)) out.push_back(b);
    return out;
}

std::vector<Houses::Building*> AiPlayerController::GetOwnBuildings() const {
    std::vector<Houses::Building*> out;
    for (const auto& ref : Buildings)
        if (auto* b = ref.Get()) out.push_back(b);
    return out;
}

// Compares pointers without touching the level, which may already be freed. The result is null
// before the first level arrives and after the game has moved to another one, so callers must test
// it.
const Ways::ILevelInfo* AiPlayerController::CurrentLevel() const {
    if (gameController_ && gameController_->Level().Value() != level_) return nullptr;
    return level_;
}

std::vector<Houses::Building*> AiPlayerController::GetEnemiesHouses() const {
    std::vector<Houses::Building*> out;
    const Ways::ILevelInfo* level = CurrentLevel();
    if (!level) return out;
    for (Houses::Building* b : level->Buildings()) {
        if (!b || !b->IsExist()) continue;
        const IOwner* owner = b->OwnerPtr();
        // Buildings without an owner are left out, so neutral ones do not count as enemies.
        if (owner && owner != this) out.push_back(b);
    }
    return out;
}

// Lists the level's existing resource buildings whose level is above 0, whoever owns them; without
// a current level the list is empty.
std::vector<Houses::Building*> AiPlayerController::GetEnvironmentItems() const {
    std::vector<Houses::Building*> out;
    const Ways::ILevelInfo* level = CurrentLevel();
    if (!level) return out;
    for (Houses::Building* b : level->Buildings())
        if (b && b->IsExist() && IsType(*b, BuildingsType::Resource) && b->HouseLevel().Value() > 0)
            out.push_back(b);
    return out;
}

}  // namespace Game::Player
