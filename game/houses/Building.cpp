/*
 * Holds what buildings share: a level, an owner, the attached ways and the select and hit
 * colliders. ApplyBuildingRecord places the child nodes and makes the colliders. A contact enters
 * at OnTriggerEnter and goes to HandleContact, while TakeWarrior raises the level for the owner's
 * own warriors, or applies damage for others, and then despawns the warrior. SetNewOwner moves the
 * building between the owners' lists. WatchLevel connects level, state and owner changes to
 * callbacks, which is why level changes go through houseLevel_.
 */
#include "game/houses/Building.h"
#include "game/houses/SelectableBuilding.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/reactive/FrameWatch.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/util/Log.h"
#include "game/IOwner.h"
#include "game/houses/GameServices.h"
#include "game/items/ArmagedonController.h"
#include "game/levels/ILevelInfo.h"
#include "game/levels/MapRecords.h"
#include "game/warriors/WarriorBase.h"
#include "game/ways/TriggerRelay.h"
#include "game/ways/WayBase.h"

namespace Game::Houses {

namespace {

// The authored centre places the node, like the way and spawn points: a house look's
// hitColliderPos then moves the collider there instead of lifting it a second time.
Engine::Collider& MakeCollider(Engine::GameObject& node, const Levels::ColliderShape& shape) {
    Engine::Collider& made = Building::AddShapeTrigger(node, shape);
    // Only a box gets the authored rotation; spheres and capsules keep the node's own.
    if (shape.kind == Levels::ColliderShape::Kind::Box)
        node.GetTransform().SetLocalEulerAngles(shape.rotation);
    node.GetTransform().SetLocalPosition(shape.center);
    return made;
}

// Any type other than Tower is tagged as a house.
const char* TagOf(Enums::BuildingsType type) {
    switch (type) {
        case Enums::BuildingsType::Tower:
            return "Tower";
        default:
            return "House";
    }
}

}  // namespace

Engine::Collider& Building::AddShapeTrigger(Engine::GameObject& node,
                                            const Levels::ColliderShape& shape) {
    using Kind = Levels::ColliderShape::Kind;
    Engine::Collider* made = nullptr;
    switch (shape.kind) {
        case Kind::Sphere: {
            auto& c = node.AddComponent<Engine::SphereCollider>();
            c.SetRadius(shape.radius);
            made = &c;
            break;
        }
        case Kind::Box: {
            auto& c = node.AddComponent<Engine::BoxCollider>();
            c.SetSize(shape.size);
            made = &c;
            break;
        }
        case Kind::Capsule: {
            auto& c = node.AddComponent<Engine::CapsuleCollider>();
            c.SetRadius(shape.radius);
            c.SetHeight(shape.height);
            made = &c;
            break;
        }
    }
    // Made a trigger so it reports overlaps without pushing bodies away.
    made->SetTrigger(true);
    return *made;
}

// May be applied again to the same building. Positions and the tag are then overwritten, but a
// collider or relay that already exists is kept, so a second record does not change the collider
// shapes.
void Building::ApplyBuildingRecord(const Levels::BuildingRecord& record, IOwner* owner) {
    buildingType = record.buildingType;
    initialOwner.Reset(owner);
    canBeIgnoredToWin = record.canBeIgnoredToWin;
    coefficientByRocketTowerAttack = record.coefficientByRocketTowerAttack;
    WayPositionNode().SetLocalPosition(record.wayPosition);
    SpawnPositionNode().SetLocalPosition(record.spawnPosition);
    UiPositionNode().SetLocalPosition(record.uiPosition);

    Engine::GameObject& select = NodeNamed("SelectCollider").GetGameObject();
    if (!selectCollider_) selectCollider_.Reset(&MakeCollider(select, record.selectCollider));
    Engine::GameObject& hit = NodeNamed("HitCollider").GetGameObject();
    hit.SetTag(TagOf(record.buildingType));
    if (!hitCollider_) hitCollider_.Reset(&MakeCollider(hit, record.hitCollider));
    if (!hit.GetComponent<Ways::TriggerRelay>()) hit.AddComponent<Ways::TriggerRelay>(*this);
}

// Finds the child by name or creates it, so the caller gets a valid node. Reading a position can
// therefore add a child, even through a const method.
Engine::Transform& Building::NodeNamed(const char* name) const {
    Engine::Transform& self = GetGameObject().GetTransform();
    if (Engine::Transform* t = self.Find(name)) return *t;
    return GetWorld().CreateGameObject(name, &GetGameObject()).GetTransform();
}

Engine::Transform& Building::WayPositionNode() const {
    return NodeNamed("WayPosition");
}
Engine::Transform& Building::SpawnPositionNode() const {
    return NodeNamed("SpawnPosition");
}
Engine::Transform& Building::UiPositionNode() const {
    return NodeNamed("UiPosition");
}

glm::vec3 Building::SpawnPosition() const {
    return SpawnPositionNode().Position();
}
glm::vec3 Building::WayPosition() const {
    return WayPositionNode().Position();
}
void Building::SetWayPosition(const glm::vec3& localPosition) {
    WayPositionNode().SetLocalPosition(localPosition);
}

void Building::Awake() {
    // Made now so that copies of a template find them as children.
    WayPositionNode();
    SpawnPositionNode();
    UiPositionNode();
}

void Building::GetDamage(int damage) {
    houseLevel_.SetValue(std::max(houseLevel_.Value() - damage, 0));
}

void Building::AddWay(Ways::WayBase& way) {
    // The check keeps a way from being listed twice, which would also make it likelier to be
    // picked in GetRandomPosOnLine.
    if (!addedWays_.Contains(WayRef(&way))) addedWays_.Add(WayRef(&way));
}

void Building::RemoveWay(Ways::WayBase& way) {
    addedWays_.Remove(WayRef(&way));
}

glm::vec3 Building::GetRandomPosOnLine() {
    // Both a building without ways and a picked way that is gone fall back to the building's own
    // way position.
    if (addedWays_.Count() == 0) return WayPosition();
    int index = GetWorld().GetRandom().Range(0, static_cast<int>(addedWays_.Count()));
    Ways::WayBase* way = addedWays_[static_cast<std::size_t>(index)].Get();
    return way ? way->GetPositionOnLine(*this) : WayPosition();
}

void Building::OnHouseUnderAttack(Ways::WayBase& attackWay) {
    if (houseUnderAttack_.HasObservers()) houseUnderAttack_.OnNext({this, &attackWay});
}

bool Building::CompareSelectableCollider(const Engine::Collider* collider) const {
    // The null test comes first because an unset collider reference would otherwise match a null
    // argument.
    return collider && collider == selectCollider_.Get();
}

bool Building::CompareHitCollider(const Engine::Collider* obstacle) const {
    return obstacle && obstacle == hitCollider_.Get();
}

bool Building::HasWayWith(const Building& endHouse) const {
    return GetWayWith(endHouse) != nullptr;
}

// Matches the two ends in either order, so the direction of the way does not matter. Ways that no
// longer exist are passed over, and the first match is returned.
Ways::WayBase* Building::GetWayWith(const Building& endHouse) const {
    for (const WayRef& ref : addedWays_) {
        Ways::WayBase* w = ref.Get();
        if (!w) continue;
        const Building* h1 = w->House1();
        const Building* h2 = w->House2();
        if ((h1 == this && h2 == &endHouse) || (h2 == this && h1 == &endHouse)) return w;
    }
    return nullptr;
}

void Building::UseArmagedon() {
    float delay = 0.0f;
    // An installed launcher replaces the built-in strike completely. Either way the result is the
    // delay before the blast, and DrainLevel waits that long before it lowers the level.
    if (armagedonLauncher_) {
        delay = armagedonLauncher_(*this);
    } else {
        Items::ArmagedonController& strike = Items::ArmagedonController::Create(GetGameObject());
        strike.GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        delay = strike.ActivateArmagedon(GetGameObject(),
                                         [this](const std::string& key) { PlaySound(key); });
        strike.GetGameObject().SetActive(true);
    }
    DrainLevel(delay);
}

void Building::DrainLevel(float blastDelay) {
    // Game time throughout, like the bomb's fall; and the drain only takes away what it
    // would have taken, so hits and captures during it keep their effect.
    Engine::TweenManager& tweens = GetWorld().Tweens();
    tweens.DelayedCall(
        blastDelay,
        [this, &tweens] {
            // Read when the blast lands, not when it was launched, so changes during the fall are
            // counted.
            const float from = static_cast<float>(houseLevel_.Value());
            // Shared so that copies of the callback see the same running value. It holds the last
            // step of the drain, not the building's level.
            auto last = std::make_shared<int>(houseLevel_.Value());
            tweens.Float(
                from, 0.0f, 1.0f,
                [this, last](float v) {
                    const int target = static_cast<int>(std::ceil(v));
                    // Only the whole steps since the last update are taken off. Starting from 10,
                    // a tween value of 6.4 gives target 7 and a drop of 3; if 4 levels were gained
                    // meanwhile, 14 becomes 11 rather than 7.
                    const int drop = *last - target;
                    if (drop <= 0) return;
                    *last = target;
                    houseLevel_.SetValue(std::max(houseLevel_.Value() - drop, 0));
                },
                this);
        },
        false, this);
}

glm::vec2 Building::ProjectToCanvas(const glm::vec3& worldPoint) const {
    Engine::Camera* camera = Engine::Camera::Main(GetWorld());
    if (!camera) return glm::vec2(0.0f);
    glm::vec3 screen = camera->WorldToScreenPoint(worldPoint);
    float w = static_cast<float>(camera->PixelWidth());
    float h = static_cast<float>(camera->PixelHeight());
    // Scales screen pixels to a 1080 by 1920 canvas by the tighter side. A 540 by 1200 screen
    // gives min(0.5, 0.625) = 0.5, so pixel x 270 becomes canvas x 540.
    float coefficient = std::min(w / 1080.0f, h / 1920.0f);
    // Written as a negated test so that NaN is refused along with zero and negative values, before
    // the division.
    if (!(coefficient > 0.0f)) return glm::vec2(0.0f);
    return glm::vec2(screen.x, screen.y) / coefficient;
}

void Building::WatchLevel(const int& maxLevel, IGameFlow* flow, std::function<void(int)> onLevel,
                          std::function<void(Enums::LevelState)> onState,
                          std::function<void(IOwner&)> onOwner) {
    // The address is kept, not the value, so the text follows later changes of the maximum. The
    // caller's variable must live as long as this subscription.
    const int* max = &maxLevel;
    houseLevel_
        .Subscribe([this, max](int level) {
            houseLevelText_.SetValue(level < *max ? std::to_string(level) : std::string("Max"));
        })
        .AddTo(*this);
    Engine::WatchList& watches = GetWorld().Watches();
    Engine::ObserveEveryValueChanged(
        watches, [this] { return houseLevel_.Value(); }, std::move(onLevel), this)
        .AddTo(*this);
    Engine::ObserveEveryValueChanged(
        watches,
        [this] { return std::make_pair(houseLevel_.Value(), houseLevel_.PreviousValue()); },
        [this](const std::pair<int, int>& levels) {
            // Debris falls when the level drops through a multiple of ten: 30 to 29 compares 2
            // with 3 and plays, while 29 to 21 compares 2 with 2 and does not.
            if (levels.first / 10 < levels.second / 10) PlayDebris();
        },
        this)
        .AddTo(*this);
    // Without a flow, neither onState nor onOwner is ever called; the level watches above still
    // work.
    if (!flow) return;
    Engine::ObserveEveryValueChanged(
        watches, [flow] { return flow->Level().Value(); },
        [this, onState = std::move(onState), onOwner = std::move(onOwner)](Ways::ILevelInfo* info) {
            if (!info) return;
            // Drops the watches of the previous level first, since they hold its info pointer and
            // would report its state beside the new one.
            levelWatches_.Clear();
            Engine::WatchList& w = GetWorld().Watches();
            levelWatches_.Add(Engine::ObserveEveryValueChanged(
                w, [info] { return info->State().Value(); }, onState, this));
            levelWatches_.Add(Engine::ObserveEveryValueChanged(
                w, [this] { return owner_.Value(); },
                [onOwner](const OwnerRef& owner) {
                    if (auto* o = owner.Get()) onOwner(*o);
                },
                this));
        },
        this)
        .AddTo(*this);
}

// The order matters. The old owner is read and left before owner_ is overwritten, and the sound
// comes last because it is chosen by the new owner's type.
void Building::SetNewOwner(IOwner& newOwner) {
    canBeIgnoredToWin = false;
    BeforeOwnerChange();
    if (IOwner* old = OwnerPtr()) LeaveOwner(*old);
    owner_.SetValue(OwnerRef(&newOwner));
    JoinOwner(newOwner);
    AfterOwnerChange(newOwner);
    PlayCaptureSound();
}

// A selectable building stands in two of the owner's lists, others in one. LeaveOwner mirrors
// this, so both have to change together.
void Building::JoinOwner(IOwner& owner) {
    if (SelectableBuilding* selectable = AsSelectable())
        owner.OwnedSelectableBuildings().Add(Engine::Ref<SelectableBuilding>(selectable));
    owner.OwnedBuildings().Add(Engine::Ref<Building>(this));
}

void Building::LeaveOwner(IOwner& owner) {
    if (SelectableBuilding* selectable = AsSelectable())
        owner.OwnedSelectableBuildings().Remove(Engine::Ref<SelectableBuilding>(selectable));
    owner.OwnedBuildings().Remove(Engine::Ref<Building>(this));
}

void Building::PlayCaptureSound() {
    if (isCooldownToPlaySound_ || !CaptureSoundAllowed()) return;
    // The cooldown starts even when the new owner is neither the player nor the AI and no sound
    // plays. Captures within the next 3 seconds are silent.
    isCooldownToPlaySound_ = true;
    GetWorld().Tweens().DelayedCall(
        3.0f, [this] { isCooldownToPlaySound_ = false; }, true, this);
    if (OwnerIs(Enums::PlayerType::Player))
        PlaySound("CaptureHouse");
    else if (OwnerIs(Enums::PlayerType::AI))
        PlaySound("EnemyCaptureHouse");
}

void Building::OnTriggerEnter(Engine::Collider& other) {
    try {
        // An exception from the contact handling is logged here and goes no further, so it does
        // not reach the code that reports the trigger.
        HandleContact(other);
    } catch (const std::exception& e) {
        Engine::Log::Error(e.what());
    }
}

bool Building::OwnerIs(Enums::PlayerType type) const {
    const IOwner* owner = OwnerPtr();
    return owner && owner->PlayerType() == type;
}

void Building::TakeWarrior(Engine::Collider& other, int maxLevel,
                           const std::function<void()>& punch) {
    if (destroyed_) return;
    auto* warrior = other.GetGameObject().GetComponentInParent<Warriors::WarriorBase>();
    if (!warrior) return;
    // Damage and punch may do away with the warrior, so it is held by reference and looked up
    // again before the despawn at the end.
    Engine::Ref<Warriors::WarriorBase> keep(warrior);
    if (warrior->Owner() == OwnerPtr()) {
        const int level = houseLevel_.Value();
        // Plays only when the level stood exactly one below the maximum before this arrival. A
        // jump from 8 to 10 with maximum 10 stays silent.
        if (level + 1 == maxLevel && OwnerIs(Enums::PlayerType::Player)) PlaySound("HouseMaxLevel");
        // A friendly warrior adds its defense, capped at the maximum: level 8 plus 3 with maximum
        // 10 gives 10.
        houseLevel_.SetValue(std::min(level + warrior->Defense(), maxLevel));
    } else {
        const IOwner* wo = warrior->Owner();
        if (wo && wo->PlayerType() == Enums::PlayerType::Player &&
            OwnerIs(Enums::PlayerType::Neutral))
            PlaySound("HouseLevelDown");
        Damage(*warrior);
        if (punch) punch();
    }
    if (auto* w = keep.Get()) w->Despawn();
}

bool Building::LowerLevel(int attack) {
    const int next = houseLevel_.Value() - attack;
    houseLevel_.SetValue(std::max(next, 0));
    // True only when the attack exceeds the level. At level 5 an attack of 5 leaves 0 and returns
    // false, while 6 also leaves 0 but returns true.
    return next < 0;
}

}  // namespace Game::Houses
