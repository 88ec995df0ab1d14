/*
 * Keeps a side's material names and the total level of its buildings current. Awake subscribes to
 * the Buildings collection; each added building gets a watch on its level, and a change there
 * makes RecomputeSum total the collection again. Another watch follows the game type and picks the
 * matching names from settingMaterials. CreateWay and CreateWayPath are the last step of drawing,
 * shared by the derived controllers.
 */
#include "game/player/PlayerController.h"

#include "engine/core/World.h"
#include "engine/reactive/FrameWatch.h"
#include "game/houses/Building.h"
#include "game/houses/GameServices.h"
#include "game/houses/SelectableBuilding.h"
#include "game/levels/ChangedConstants.h"
#include "game/levels/MapRecords.h"
#include "game/ways/WayBase.h"
#include "game/ways/WayPath.h"
#include "support/MonoEventsBroadcaster.h"

namespace Game::Player {

void PlayerController::Construct(const Levels::InjectionContext& context) {
    Construct(context.Get<IGameFlow>(), context.Get<Ways::WayBasePool>(),
              context.Get<Ways::WayPathPool>(), context.Get<Core::MonoEventsBroadcaster>());
}

void PlayerController::ApplyRecord(const Levels::PlayerRecord& record) {
    anotherColor = record.anotherColor;
    towerMaterial = record.towerMaterial;
    settingMaterials = record.settingMaterials;
}

void PlayerController::Awake() {
    // A neutral side gets no building subscriptions, so its level total stays 0.
    if (PlayerType() != Enums::PlayerType::Neutral) {
        Buildings.ObserveAdd()
            .Subscribe([this](const Engine::CollectionAddEvent<Engine::Ref<Houses::Building>>& e) {
                if (auto* b = e.value.Get()) OnBuildingAdd(*b);
            })
            .AddTo(*this);
        Buildings.ObserveRemove()
            .Subscribe(
                [this](const Engine::CollectionRemoveEvent<Engine::Ref<Houses::Building>>& e) {
                    if (auto* b = e.value.Get()) OnBuildingRemove(*b);
                })
            .AddTo(*this);
    }
    Engine::Ref<Other::ChangedConstants> constants(Other::ChangedConstants::Instance());
    // Used while there is no constants object: Military if there was none at Awake, otherwise the
    // type read here.
    Enums::GameSettingType start =
        constants ? constants->GameSettingType().Value() : Enums::GameSettingType::Military;
    Engine::ObserveEveryValueChanged(
        GetWorld().Watches(),
        [constants, start] { return constants ? constants->GameSettingType().Value() : start; },
        [this](Enums::GameSettingType type) { ChangePlayerMaterials(type); }, this)
        .AddTo(*this);
}

void PlayerController::OnDestroy() {
    destroyed_ = true;
    // These watches sit in slots instead of being tied to this object with AddTo, so they are
    // ended by hand.
    for (auto& [building, slot] : subscribedHouses_) slot.Dispose();
    subscribedHouses_.clear();
}

// The first entry of the wanted type wins. With no match the names come from a default entry, so
// those of the previous type do not linger.
void PlayerController::ChangePlayerMaterials(Enums::GameSettingType gameType) {
    const SettingMaterials* found = nullptr;
    for (const SettingMaterials& m : settingMaterials)
        if (m.type == gameType) {
            found = &m;
            break;
        }
    SettingMaterials none;
    const SettingMaterials& m = found ? *found : none;
    houseMaterial_ = m.defaultHouse;
    houseAttackMaterial_ = m.attackHouse;
    defaultWarriorMaterial_ = m.defaultWarrior;
    attackWarriorMaterial_ = m.attackWarrior;
    rocketTowerMaterial_ = m.rocketTowerMaterial;
    rocketMaterial_ = m.rocketMaterial;
    fortessMaterial_ = m.fortessMaterial;
    fortessFlagMaterial_ = m.fortessFlagMaterial;
}

void PlayerController::OnBuildingAdd(Houses::Building& building) {
    Engine::Ref<Houses::Building> ref(&building);
    // One slot per building, so OnBuildingRemove can end just that watch. The watched value reads
    // 0 once the building is gone.
    subscribedHouses_[&building].Set(Engine::ObserveEveryValueChanged(
        GetWorld().Watches(), [ref] { return ref ? ref->HouseLevel().Value() : 0; },
        [this](int) { RecomputeSum(); }, this));
}

void PlayerController::OnBuildingRemove(Houses::Building& building) {
    auto it = subscribedHouses_.find(&building);
    if (it != subscribedHouses_.end()) {
        it->second.Dispose();
        subscribedHouses_.erase(it);
    }
    if (subscribedHouses_.empty()) sumHouseLevel_.SetValue(0);
}

// Adds up everything anew instead of applying a difference, so repeated callbacks cannot make it
// drift: levels 3 and 5 give 8, and 9 once the second reaches 6. Empty refs are skipped.
void PlayerController::RecomputeSum() {
    int sum = 0;
    for (const auto& ref : Buildings)
        if (auto* b = ref.Get()) sum += b->HouseLevel().Value();
    sumHouseLevel_.SetValue(sum);
}

void PlayerController::CreateWay(Ways::WayBase& creatingWay,
                                 Houses::SelectableBuilding* startWayHouse,
                                 Houses::Building* endWayHouse) {
    // Either building may vanish between the press and the release, so all three are tested again
    // here.
    if (creatingWay.IsExist() && startWayHouse && startWayHouse->IsExist() && endWayHouse &&
        endWayHouse->IsExist())
        creatingWay.CreateWay(*startWayHouse, *endWayHouse);
    else
        creatingWay.DestroyWay();
}

void PlayerController::CreateWayPath(Ways::WayPath& creatingWayPath, Houses::Building* endWayHouse,
                                     const glm::vec3& endPos) {
    // Only the path itself is tested; the end building may be null, in which case endPos alone
    // says where the path goes.
    if (creatingWayPath.IsExist())
        creatingWayPath.WayPathCreated(endWayHouse, endPos);
    else
        creatingWayPath.DestroyWay();
}

}  // namespace Game::Player
