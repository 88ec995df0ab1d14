/*
 * Counts game time up to attackDelay and then makes one attempt to link a scripted source house to
 * a scripted target. The houses are looked up at the moment of the attempt, and one that no longer
 * exists counts as missing. If the scripted source cannot draw the way, another free house of the
 * side may do it instead.
 */
#include "game/player/behaviors/CreateWayBehavior.h"

#include "engine/core/World.h"
#include "game/houses/SelectableBuilding.h"
#include "game/player/AiPlayerController.h"

namespace Game::Player::Behaviors {

void CreateWayBehavior::StartBehavior() {
    Behavior::StartBehavior();
    timer_ = 0.0f;
}

void CreateWayBehavior::UpdateBehavior() {
    if (completed_) return;
    if (timer_ < attackDelay) {
        timer_ += GetWorld().GetTime().DeltaTime();
        return;
    }
    // The step completes whether or not Attack managed to draw anything.
    Attack();
    OnComplete();
}

Houses::SelectableBuilding* CreateWayBehavior::OwnHouse() {
    // The object is asked only while the direct reference is empty; a component found this way is
    // kept for later calls.
    if (!ownHouse)
        if (Engine::GameObject* go = ownHouseObject.Get())
            ownHouse.Reset(go->GetComponent<Houses::SelectableBuilding>());
    Houses::SelectableBuilding* house = ownHouse.Get();
    return house && house->IsExist() ? house : nullptr;
}

Houses::Building* CreateWayBehavior::TargetHouse() {
    if (!targetHouse)
        if (Engine::GameObject* go = targetHouseObject.Get())
            targetHouse.Reset(go->GetComponent<Houses::Building>());
    Houses::Building* target = targetHouse.Get();
    return target && target->IsExist() ? target : nullptr;
}

void CreateWayBehavior::Attack() {
    AiPlayerController* ai = Ai();
    if (!ai) return;
    Houses::SelectableBuilding* own = OwnHouse();
    Houses::Building* target = TargetHouse();
    if (own && own->BuildingType() == Enums::BuildingsType::RocketTower) {
        // Only a tower the side still owns may fire.
        if (target && own->OwnerPtr() == ai) ai->CreateWayFromRocketTower(*own, *target);
        // A rocket tower ends the attempt here even if it did not fire: no other house takes over
        // for it.
        return;
    }
    if (target && own && own->OwnerPtr() == ai && ai->CheckCreateWayCondition(*own, *target)) {
        ai->CreateWay(*own, *target);
        return;
    }
    // With fewer than two buildings there is no other house to try. The first free house that
    // passes the check wins.
    if (ai->Buildings.Count() < 2 || !target) return;
    for (Houses::SelectableBuilding* house : ai->GetFreeWayHousesExcept(own)) {
        if (ai->CheckCreateWayCondition(*house, *target)) {
            ai->CreateWay(*house, *target);
            return;
        }
    }
}

}  // namespace Game::Player::Behaviors
