/*
 * Walks a unit from one building to another, lets it fight units coming the other way and returns
 * it to its pool. OnSpawned calls Initialize, which sets the route, owner, pose, contacts and
 * stats; FixedUpdate then steps towards endPos_, and OnTriggerEnter deals damage. Lethal damage
 * sets dying_, turns the trigger off and plays a tween that ends in Despawn. Despawn clears the
 * route and restores the speed, so each trip needs a fresh Initialize.
 */
#include "game/warriors/WarriorBase.h"

#include <stdexcept>

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/IOwner.h"
#include "game/Layers.h"
#include "game/houses/Building.h"
#include "game/houses/SelectableBuilding.h"
#include "game/levels/ChangedConstants.h"
#include "game/warriors/WarriorArt.h"
#include "support/pools/GenericPool.h"

namespace Game::Warriors {

Engine::GameObject& WarriorBase::BuildTemplate(Engine::World& world, const std::string& name,
                                               std::vector<WarriorStats> stats, float radius) {
    Engine::GameObject& root = BuildBody(world, name, radius);
    WarriorBase& warrior = root.AddComponent<WarriorBase>();
    warrior.hitTrigger.Reset(root.GetComponent<Engine::SphereCollider>());
    warrior.statsSettings = std::move(stats);
    return root;
}

Engine::GameObject& WarriorBase::BuildBody(Engine::World& world, const std::string& name,
                                           float radius) {
    Engine::GameObject& root = world.CreateTemplate(name);
    root.SetTag("Warrior");
    auto& trigger = root.AddComponent<Engine::SphereCollider>();
    trigger.SetRadius(radius);
    trigger.SetTrigger(true);
    // What fortress turrets see and bullets land on; nothing else pairs with it.
    Engine::GameObject& aim = world.CreateGameObject("BulletAim", &root);
    aim.SetTag("BulletAim");
    aim.SetLayer(Layers::BulletAim);
    auto& aimTrigger = aim.AddComponent<Engine::SphereCollider>();
    aimTrigger.SetRadius(radius);
    aimTrigger.SetTrigger(true);
    aimTrigger.SetExcludeLayers(Layers::kAllButShooters);
    return root;
}

void WarriorBase::Awake() {
    // The death tween shrinks the transform to zero, so the authored scale is kept here for
    // Initialize to restore.
    scale_ = GetTransform().LocalScale();
}

void WarriorBase::OnDestroy() {
    // Makes a later Despawn, for example from a delayed callback, return at once.
    destroyed_ = true;
}

// False for a unit resting inactive in the pool, for a dying one, whose trigger is off, and for
// one without a trigger.
bool WarriorBase::CanMove() const {
    const Engine::Collider* trigger = hitTrigger.Get();
    return GetGameObject().ActiveInHierarchy() && trigger && trigger->Enabled();
}

void WarriorBase::OnSpawned(Houses::SelectableBuilding& startHouse, Houses::Building& endHouse,
                            Enums::WarriorType type, Pool* pool) {
    // A null pool is allowed: Despawn then notifies its observers but hands the unit to nobody.
    pool_ = pool;
    Initialize(startHouse, endHouse, type);
}

void WarriorBase::Initialize(Houses::SelectableBuilding& startHouse, Houses::Building& endHouse,
                             Enums::WarriorType type) {
    // Saved before the boost below and put back by Despawn. Otherwise boosts would pile up over
    // pooled trips: 5 at a coefficient of 1.5 gives 7.5, then 11.25.
    savedSpeed_ = speed;
    canDetectDetectItems_ = true;
    dying_ = false;
    startHouse_.Reset(&startHouse);
    endHouse_.Reset(&endHouse);
    isResourceMove_ = endHouse.BuildingType() == Enums::BuildingsType::Resource;
    // Taken once at the start, so the unit keeps its side even if the building changes hands on
    // the way.
    owner_.Reset(startHouse.OwnerPtr());

    Engine::Transform& t = GetTransform();
    const glm::vec3 from = startHouse.SpawnPosition();
    const glm::vec3 to = endHouse.SpawnPosition();
    t.SetPosition(from);
    t.SetLocalScale(scale_);
    // Normalizing a zero vector gives no valid direction, so units whose two points coincide keep
    // their rotation.
    if (glm::length(to - from) > 0.0f) t.LookAt(from + glm::normalize(to - from));
    float r = GetWorld().GetRandom().Range(-0.3f, 0.3f);
    // Spreads units that leave the same door: r = 0.2 shifts by (0.2, 0, -0.1) in the parent's
    // space. endPos_ gets no shift, so they converge on the target.
    t.SetLocalPosition(t.LocalPosition() + glm::vec3(r, 0.0f, -0.5f * r));
    endPos_ = to;
    if (auto* trigger = hitTrigger.Get()) {
        // Filters go in before the trigger is enabled, so that the first contact already follows
        // the new route. Enabling is needed because a previous death left the trigger off.
        FilterContacts(*trigger, startHouse, endHouse);
        trigger->SetEnabled(true);
    }
    // Virtual, so a subclass can dress the unit too. It needs owner_ from above and must precede
    // the boost, which reads the coefficient it sets.
    SetStats(type);

    const auto* constants = Other::ChangedConstants::Instance();
    const IOwner* owner = owner_.Get();
    if (constants && constants->IsSpeedUpActive() && owner &&
        owner->PlayerType() == Enums::PlayerType::Player)
        speed *= curSpeedCoefficient_;
}

void WarriorBase::FilterContacts(Engine::Collider& trigger, const Houses::Building& startHouse,
                                 const Houses::Building& endHouse) {
    // A warrior acts only on other warriors, and nothing on the ground, a way's volume or a
    // building's tap collider acts on a warrior.
    trigger.SetExcludeLayers((1 << Layers::Ground) | (1 << Layers::WayImpact) |
                             (1 << Layers::Select));
    // Two warriors fight only when each one's start is the other's end, so warriors bound for
    // the same building never do (a warrior's start is never its end): they need no contact.
    // And they fight only the opposite lane of their own way, so the engine pairs each unit
    // with that lane alone.
    const bool lane = &startHouse != &endHouse;
    // The pointers serve only as lane numbers. A unit going from A to B has group B and partner A,
    // one going from B to A has group A and partner B, so each one's partner is the other's group.
    // Equal buildings give 0 for both.
    trigger.SetContactGroup(lane ? reinterpret_cast<std::uintptr_t>(&endHouse) : 0);
    trigger.SetContactPartner(lane ? reinterpret_cast<std::uintptr_t>(&startHouse) : 0);
}

void WarriorBase::SetStats(Enums::WarriorType type) {
    warriorType_ = type;
    const WarriorStats* stats = nullptr;
    // The first entry for a type wins; later duplicates are never read.
    for (const WarriorStats& s : statsSettings)
        if (s.warriorType == type) {
            stats = &s;
            break;
        }
    if (!stats) throw std::invalid_argument("Sequence contains no matching element");
    attack_ = stats->attack;
    defense_ = stats->defense;
    curResourcesAmount_ = stats->resourcesAmount;
    curStartResourcePoint_ = stats->resourceStartSpawnPoint;
    curResourceAddPos_ = stats->resourceAddPos;
    curSpeedCoefficient_ = stats->speedUpCoefficient;
    // One number serves as strength and health: attack 1 and defense 3 give 3 of each. Two units
    // with equal numbers therefore kill each other with one blow apiece.
    damage_ = hitPoints_ = std::max(attack_, defense_);
}

void WarriorBase::FixedUpdate() {
    // Only active warriors get here, and a dying one has its trigger off: what CanMove asks,
    // without touching the collider on every step.
    if (dying_) return;
    Engine::Transform& t = GetTransform();
    const Engine::Transform* parent = t.Parent();
    if (!parent) {
        t.SetPosition(StepTowardsEnd(t.Position()));
        return;
    }
    // Position() and SetPosition() by the same sums, but with the parent's inverse kept while
    // the parent (the pool's group object) stays where it is.
    const std::uint32_t version = parent->Version();
    const glm::mat4& m = parent->LocalToWorldMatrix();
    // Either a different parent or a new version of the same one makes the stored inverse stale;
    // both are compared to avoid inverting a matrix on each step.
    if (parent != parentSeen_ || version != parentVersion_) {
        parentSeen_ = parent;
        parentVersion_ = version;
        parentInverse_ = glm::inverse(m);
    }
    const glm::vec4 local = glm::translate(glm::mat4(1.0f), t.LocalPosition())[3];
    // The product of the parent's matrix and the local point, written out by columns, gives the
    // world position. The step is taken in world space, and the next line brings the result back
    // to local space.
    const glm::vec3 pos(m[0] * local.x + m[1] * local.y + m[2] * local.z + m[3] * local.w);
    t.SetLocalPosition(glm::vec3(parentInverse_ * glm::vec4(StepTowardsEnd(pos), 1.0f)));
}

// Snaps to endPos_ once the rest is no longer than a step, so the unit never overshoots. At speed
// 5 and a fixed step of 0.02 s it moves 0.1: from 0.25 away it goes to 0.15, then 0.05, then
// arrives. The zero test keeps the division from seeing a zero distance.
glm::vec3 WarriorBase::StepTowardsEnd(const glm::vec3& pos) const {
    glm::vec3 d = endPos_ - pos;
    float distance = glm::length(d);
    float step = speed * GetWorld().GetTime().FixedDeltaTime();
    return distance <= step || distance == 0.0f ? endPos_ : pos + d / distance * step;
}

void WarriorBase::OnTriggerEnter(Engine::Collider& other) {
    if (!other.CompareTag("Warrior")) return;
    WarriorBase* enemy = other.GetGameObject().GetComponentInParent<WarriorBase>();
    if (!enemy || enemy == this || enemy->Owner() == Owner()) return;
    // Despawn clears both refs, so a unit without a route is no opponent.
    if (enemy->StartHouse() == nullptr || enemy->EndHouse() == nullptr) return;
    // Only units on the same way in opposite directions fight: each one's start must be the
    // other's end. The casts bring both sides to Building pointers before comparing.
    if (static_cast<Houses::Building*>(enemy->StartHouse()) != EndHouse() ||
        enemy->EndHouse() != static_cast<Houses::Building*>(StartHouse()))
        return;
    // Hurts only the other unit; damage to this one comes from the enemy's own callback. This
    // unit's dying_ is not checked, so one struck down first can still return its blow in the same
    // meeting.
    enemy->GetDamage(damage_);
    PlayDeathSound();
}

void WarriorBase::GetDamage(int damage) {
    // A dying warrior is already on its way back to the pool.
    if (dying_) return;
    hitPoints_ -= damage;
    if (hitPoints_ > 0) return;
    dying_ = true;
    // Ends further contacts and makes CanMove false while the death tween plays.
    if (auto* trigger = hitTrigger.Get()) trigger->SetEnabled(false);
    Engine::Transform& t = GetTransform();
    animSequence_ = GetWorld().Tweens().CreateSequence();
    // Swells to 1.2 times the authored scale, then shrinks to nothing, 0.6 s in all; only then
    // does the unit go back to the pool.
    animSequence_.Append(Engine::DoScale(t, scale_ * 1.2f, 0.3f))
        .Append(Engine::DoScale(t, glm::vec3(0.0f), 0.3f))
        .OnComplete([this] { Despawn(); });
}

void WarriorBase::Kill() {
    if (dying_) return;
    PlayDeathSound();
    // Passing the remaining hit points brings them to exactly 0, so the kill takes the same
    // virtual death path as a fight.
    GetDamage(hitPoints_);
}

// Heard only for units of a Player owner, and only for the Default and Attack types; other types
// stay silent.
void WarriorBase::PlayDeathSound() {
    const IOwner* owner = owner_.Get();
    if (!owner || owner->PlayerType() != Enums::PlayerType::Player) return;
    if (!playSound_.HasObservers()) return;
    if (warriorType_ == Enums::WarriorType::Default)
        playSound_.OnNext("PlayerUnitsDamageUnit");
    else if (warriorType_ == Enums::WarriorType::Attack)
        playSound_.OnNext("PlayerTankDamageTank");
}

void WarriorBase::ChangeMoveToReverse() {
    // Observers get the despawn signal although the unit stays active and is not handed to the
    // pool.
    if (despawned_.HasObservers()) despawned_.OnNext(this);
    Houses::Building* start = startHouse_.Get();
    Houses::Building* end = endHouse_.Get();
    // Only the target point and the facing turn round. startHouse_ and endHouse_ keep their roles,
    // so enemies are still matched by the original route.
    if (start) endPos_ = start->SpawnPosition();
    if (start && end) {
        glm::vec3 d = start->SpawnPosition() - end->SpawnPosition();
        Engine::Transform& t = GetTransform();
        if (glm::length(d) > 0.0f) t.LookAt(t.Position() + glm::normalize(d));
    }
    if (auto* trigger = hitTrigger.Get()) trigger->SetEnabled(true);
}

void WarriorBase::AddResources(int amountOfResources) {
    defense_ += amountOfResources;
    Engine::GameObject* item = resourceItem.Get();
    Engine::GameObject* point = curStartResourcePoint_.Get();
    Engine::GameObject& parent = point ? *point : GetGameObject();
    if (item)
        while (static_cast<int>(resourcePool_.size()) < amountOfResources) {
            Engine::GameObject& piece = Engine::GameObject::Instantiate(*item, &parent);
            piece.GetTransform().SetLocalPosition(glm::vec3(0.0f));
            piece.GetTransform().SetLocalEulerAngles(glm::vec3(0.0f));
            piece.SetActive(false);
            resourcePool_.emplace_back(&piece);
        }
    // Without a template the pool may be smaller than the amount, so the count is capped at what
    // exists.
    const int shown = std::min(amountOfResources, static_cast<int>(resourcePool_.size()));
    for (int i = 0; i < shown; ++i) {
        Engine::GameObject* piece = resourcePool_[static_cast<std::size_t>(i)].Get();
        if (!piece) continue;
        piece->SetActive(true);
        Engine::Transform& t = piece->GetTransform();
        // A piece may have been made under another type's spawn point, so it is moved to the
        // current one.
        t.SetParent(&parent.GetTransform(), false);
        // Piece i sits i offsets from the point and appears i delays later: at 0.1 s apiece, the
        // third starts growing after 0.2 s.
        t.SetLocalPosition(curResourceAddPos_ * static_cast<float>(i));
        t.SetLocalScale(glm::vec3(0.0f));
        Engine::DoScale(t, 1.0f, 0.15f)
            .SetEase(Engine::Ease::OutBack)
            .SetDelay(coefficientDelayBetweenResource * static_cast<float>(i));
    }
}

void WarriorBase::Despawn() {
    if (destroyed_) return;
    // Cleared before observers are told, so they see no start or end building, though Owner()
    // still answers.
    startHouse_.Reset();
    endHouse_.Reset();
    speed = savedSpeed_;
    for (auto& piece : resourcePool_)
        if (auto* p = piece.Get()) p->SetActive(false);
    OnDespawned();
    // Comes last, because from here on the pool may give the unit out again.
    if (pool_) pool_->Despawn(static_cast<Engine::Component*>(this));
}

void WarriorBase::OnDespawned() {
    if (despawned_.HasObservers()) despawned_.OnNext(this);
}

}  // namespace Game::Warriors
