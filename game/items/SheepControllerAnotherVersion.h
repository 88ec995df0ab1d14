#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/houses/SubscriptionSlot.h"
#include "game/items/SheepsVersionTwoParam.h"
#include "game/warriors/BlastTargets.h"

namespace Engine {
class Collider;
}
namespace Game::Houses {
class Building;
class SelectableBuilding;
}  // namespace Game::Houses
namespace Game::Levels {
struct SheepHerdRecord;
}
namespace Game::Ways {
class WayBase;
}

namespace Game::Items {

// A herd on its zone. Sheep on the line of a way laid through the zone run to free spots off
// it, and for a cool-down the herd blocks the computer's ways (never the human's); a way that
// still crosses a sheep is cut. Once no way passes, the sheep walk back to where they started;
// sheep a blast scattered come back later on free spots.
class SheepControllerAnotherVersion : public Engine::Component, public Warriors::IBlastHerd {
public:
    // --- authored
    Engine::Ref<Engine::Collider> obstacleCollier;
    float cooldownToEnableCreateWay = 0.0f;
    float sheepMoveTime = 0.0f;
    float delayToReturn = 0.0f;
    float sheepTimeToResurrection = 0.0f;
    float timeToDisableSheep = 0.0f;
    float sheepExplosionStrength = 0.0f;
    float sheepExplosionRadius = 0.0f;
    float sheepExplosionUpModifier = 0.0f;
    std::vector<SheepsVersionTwoParam> sheepsParams;

    // Makes the zone (eraser layer), the obstacle, a collider per spot (way-impact layer) and
    // the sheep on the spots that start with one; spotNodes are in the record's spot order.
    void ApplyRecord(const Levels::SheepHerdRecord& record,
                     const std::vector<Engine::Ref<Engine::GameObject>>& spotNodes);

    // Whether a way drawn from selectedHouse may pass the herd's obstacle.
    bool CheckHousesFromSheepToReverseWay(const Houses::SelectableBuilding& selectedHouse) const;
    void DeleteSheepsFromPoints(const std::vector<Warriors::IBlastSheep*>& sheepsToDelete) override;

    bool IsCooldownActive() const { return isCooldownActive_; }
    std::size_t TrackedWayCount() const { return currentWays_.size(); }
    std::size_t SheepOnSpots() const { return pointsWithSheep_.size(); }
    // Scattered sheep not back yet.
    std::size_t SheepAway() const;
    // Whether a sheep started on this spot.
    bool IsStartSpot(std::size_t spot) const {
        return spot < sheepsStartPos_.size() &&
               sheepsParams[spot].sheepPoint == sheepsStartPos_[spot];
    }
    bool IsReturnPending() const { return delayToReturnSheepsTween_.IsActive(); }

    void OnTriggerEnter(Engine::Collider& other) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct Tracked {
        Engine::Ref<Ways::WayBase> way;
        SubscriptionSlot despawned;
    };

    // The spot colliders of this herd on the line between the two buildings; empty unless one
    // of them holds a sheep.
    std::vector<Engine::Collider*> CheckSheepCollision(const Houses::Building& secHouse,
                                                       const Houses::Building& firHouse) const;
    void Track(Ways::WayBase& way);
    void Untrack(std::size_t index);
    void StartCooldown();
    void StopCooldown();
    void TryToMoveSheeps(const std::vector<Engine::Collider*>& hits);
    void CutBlockedWays();
    void WayGone(Ways::WayBase* way);
    void ReturnSheeps();
    void Resurrect();
    bool OnAnyTrackedLine(std::size_t spot) const;
    void ToWith(std::size_t spot);
    void ToWithout(std::size_t spot);
    bool IsTracked(const Ways::WayBase& way) const;

    std::vector<std::size_t> pointsWithSheep_;     // spots that hold a sheep now
    std::vector<std::size_t> pointsWithoutSheep_;  // free spots
    std::vector<Engine::Ref<Engine::GameObject>> sheepsStartPos_;
    bool isCooldownActive_ = false;
    std::vector<Tracked> currentWays_;
    std::vector<SheepResurrection> sheepResurrections_;
    Engine::Ref<Houses::SelectableBuilding> firstHouse_;
    Engine::Ref<Houses::Building> secondHouse_;
    Engine::Tween cooldownTween_;
    Engine::Tween delayToReturnSheepsTween_;
};

}  // namespace Game::Items
