#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "game/houses/SubscriptionSlot.h"
#include "game/player/PlayerController.h"

namespace Game::Houses {
struct HouseAttackEvent;
}
namespace Game::Ways {
class ILevelInfo;
}
namespace Game::Player::Behaviors {
class Behavior;
}

namespace Game::Player {

// A computer side: a chain of behaviour components on its object decides where to draw ways
// (the scripted opening first, then the default strategy), and attacks on its houses are
// answered after a short random delay. Decisions are made only while the level is Started.
class AiPlayerController : public PlayerController {
public:
    // --- authored
    float actionDelay = 1.0f;
    float reactionDelayMin = 1.0f;
    float reactionDelayMax = 2.0f;
    Enums::AiBehavior behaviorType = Enums::AiBehavior::Attack;
    std::vector<Engine::Ref<Behaviors::Behavior>> presetBehaviorsSequence;

    // The look and the computer settings of a map record; adds one behaviour component per
    // preset record to this object (their buildings come from the records' resolved refs).
    void ApplyRecord(const Levels::PlayerRecord& record);

    Enums::PlayerType PlayerType() const override { return Enums::PlayerType::AI; }

    // --- what the behaviours draw with
    bool CheckCreateWayCondition(const Houses::SelectableBuilding& startWayHouse,
                                 const Houses::Building& targetHouse) const;
    void CreateWay(Houses::SelectableBuilding& startWayHouse, Houses::Building& targetHouse);
    void CreateWayFromRocketTower(Houses::SelectableBuilding& rocketTower,
                                  Houses::Building& targetHouse);

    // --- building queries; each returns a fresh list
    std::vector<Houses::SelectableBuilding*> GetCurrentHouses() const;
    std::vector<Houses::SelectableBuilding*> GetFreeWayHouses() const;
    std::vector<Houses::SelectableBuilding*> GetFreeWayHousesExcept(
        const Houses::Building* exceptionHouse) const;
    std::vector<Houses::SelectableBuilding*> GetRocketTowersWithPath() const;
    std::vector<Houses::Building*> GetTowers() const;
    std::vector<Houses::Building*> GetOwnBuildings() const;
    std::vector<Houses::Building*> GetEnemiesHouses() const;
    std::vector<Houses::Building*> GetEnvironmentItems() const;

    // The answer to an attack once its reaction delay is over, if the situation still calls
    // for one: back along the attacker's way, else after freeing a slot, else help from
    // another building.
    void AnswerAttackAfterDelay(Houses::Building& attacked, Ways::WayBase& way,
                                Houses::Building& attacker);

    Behaviors::Behavior* CurrentBehavior() const { return currentBehavior_.Get(); }
    std::size_t QueuedBehaviors() const { return behaviorQueue_.size(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnBuildingAdd(Houses::Building& building) override;
    void OnBuildingRemove(Houses::Building& building) override;

private:
    void WatchLevel();
    void OnLevelChanged(Ways::ILevelInfo& level);
    void UpdateBehavior();
    void GetNextBehavior();
    void SubscribeAttacks(Houses::Building& building);
    void OnHouseUnderAttack(const Houses::HouseAttackEvent& attack);

    bool levelWatched_ = false;
    bool started_ = false;
    // The level this side plays, while it is still the game's current one (freed on restart).
    const Ways::ILevelInfo* CurrentLevel() const;
    Ways::ILevelInfo* level_ = nullptr;
    SubscriptionSlot levelWatch_;
    SubscriptionSlot frameUpdates_;
    SubscriptionSlot behaviorComplete_;
    std::deque<Engine::Ref<Behaviors::Behavior>> behaviorQueue_;
    Engine::Ref<Behaviors::Behavior> currentBehavior_;
    // One per owned building, so an attack is answered once however the building joined.
    std::map<const Houses::Building*, SubscriptionSlot> attackSubscriptions_;
};

}  // namespace Game::Player
