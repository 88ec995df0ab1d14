/*
 * Runs one way between two buildings through its whole life: taken from a pool as a drag preview,
 * bound to its houses, sending warriors on a timer per side, and cut from one end or removed
 * whole. House 1 owns the first line, spawn flag and timer, and house 2 the second set, so a
 * two-sided way is one object with both lines shown. Line visibility decides which sides count as
 * alive, so hiding a line and clearing its spawn flag belong together. Once no side is left, the
 * houses drop the way from their lists before it goes back to the pool, which resets it for the
 * next spawn.
 */
#include "game/ways/WayBase.h"

#include <stdexcept>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/util/Log.h"
#include "game/IOwner.h"
#include "game/houses/Building.h"
#include "game/houses/SelectableBuilding.h"
#include "game/ways/PathLine.h"

namespace Game::Ways {

namespace {
const IOwner* OwnerOf(const Houses::Building* b) {
    return b ? b->OwnerPtr() : nullptr;
}
glm::vec4 ColorOf(const Houses::Building* b) {
    const IOwner* owner = OwnerOf(b);
    return owner ? owner->AnotherColor() : glm::vec4(1.0f);
}
std::string NameOf(const Engine::Component* c) {
    return c ? c->Name() : std::string("null");
}
bool IsResource(const Houses::Building* b) {
    return b && b->BuildingType() == Enums::BuildingsType::Resource;
}
}  // namespace

// Builds the model that the pool copies. The collider starts disabled and the second line
// inactive, because a fresh way has only its first side and no final position yet.
Engine::GameObject& WayBase::BuildTemplate(Engine::World& world, const std::string& name) {
    Engine::GameObject& root = world.CreateTemplate(name);
    WayBase& way = root.AddComponent<WayBase>();
    Engine::GameObject& colliderNode = world.CreateGameObject("WayCollider", &root);
    colliderNode.SetTag("Way");
    auto& box = colliderNode.AddComponent<Engine::BoxCollider>();
    box.SetTrigger(true);
    box.SetSize(glm::vec3(0.5f, 0.5f, 1.0f));
    box.SetEnabled(false);
    way.wayCollider = Engine::Ref<Engine::BoxCollider>(&box);
    Engine::GameObject& line1 = world.CreateGameObject("LineHouse1ToHouse2", &root);
    way.lineHouse1ToHouse2 = Engine::Ref<PathLine>(&line1.AddComponent<PathLine>());
    Engine::GameObject& line2 = world.CreateGameObject("LineHouse2ToHouse1", &root);
    way.lineHouse2ToHouse1 = Engine::Ref<PathLine>(&line2.AddComponent<PathLine>());
    line2.SetActive(false);
    return root;
}

void WayBase::Awake() {}

void WayBase::SetHouse1(Houses::SelectableBuilding* h) {
    house1_.Reset(h);
}
void WayBase::SetHouse2(Houses::Building* h) {
    house2_.Reset(h);
}

// Prepares a pooled way as a preview. The collider stays off until CreateWayInternal places it, so
// a way still being dragged has no trigger to touch. A non-null pool_ is also what IsExist
// reports.
void WayBase::OnSpawned(const glm::vec4& ownerColor, WayBasePool* pool) {
    pool_ = pool;
    if (auto* c = wayCollider.Get()) c->SetEnabled(false);
    if (auto* l2 = lineHouse2ToHouse1.Get()) l2->HideLine();
    if (auto* l1 = lineHouse1ToHouse2.Get()) {
        l1->ShowLine();
        l1->SetColor(ownerColor);
    }
}

void WayBase::OnDespawned() {
    // Observers are told first, while pool_ is still set, so IsExist still answers true inside
    // their callbacks.
    if (wayDespawned_.HasObservers()) wayDespawned_.OnNext(this);
    if (auto* c = wayCollider.Get()) c->SetEnabled(false);
    if (auto* l = lineHouse1ToHouse2.Get()) l->ResetPath();
    if (auto* l = lineHouse2ToHouse1.Get()) l->ResetPath();
    pool_ = nullptr;
}

void WayBase::OnDestroy() {
    StopSpawn();
    destroyed_ = true;
}

// Compares owner pointers, so two buildings without an owner count as the same side. A missing end
// or a resource as the target is never an attack.
bool WayBase::IsAttackWay() const {
    const Houses::Building* h1 = house1_.Get();
    const Houses::Building* h2 = house2_.Get();
    if (!h1 || !h2 || IsResource(h2)) return false;
    return h1->OwnerPtr() != h2->OwnerPtr();
}

// Picks one of three cases. With no way between the two, this object becomes a new one. If they
// are already joined, a shared owner turns the direction round, while different owners add the
// second half to meet the first.
void WayBase::CreateWay(Houses::SelectableBuilding& startHouse, Houses::Building& endWayHouse) {
    if (endWayHouse.HasWayWith(startHouse)) {
        if (startHouse.OwnerPtr() == endWayHouse.OwnerPtr())
            CreateReverseWay(startHouse, endWayHouse);
        else
            CreateOppositeWay(startHouse);
    } else {
        CreateWayInternal(startHouse, endWayHouse);
    }
}

void WayBase::CreateWayInternal(Houses::SelectableBuilding& startHouse,
                                Houses::Building& endWayHouse) {
    house1_.Reset(&startHouse);
    startHouse.AddWay(*this);
    house2_.Reset(&endWayHouse);
    // Starting from zero means the first warrior leaves only after a full spawn interval.
    spawnTimer1_ = 0.0f;
    spawning1_ = true;
    UpdateCollider(startHouse.WayPosition(), endWayHouse.WayPosition());
    // A resource also keeps the way in its own list, which is why DestroyWayFrom has to remove it
    // there too.
    if (IsResource(&endWayHouse)) endWayHouse.AddWay(*this);
    // Must follow both house assignments, since IsAttackWay reads the two ends.
    if (IsAttackWay()) endWayHouse.OnHouseUnderAttack(*this);
    PathLine* l1 = lineHouse1ToHouse2.Get();
    PathLine* l2 = lineHouse2ToHouse1.Get();
    // A shown second line belongs to the old direction. The new start house is now house 1, so
    // only the first line may stay visible.
    if (l2 && l2->IsActive()) {
        l2->HideLine();
        if (l1) l1->ShowLine();
    }
    if (l1) {
        l1->SetColor(ColorOf(&startHouse));
        l1->UpdatePath(startHouse.WayPosition(), endWayHouse.WayPosition(), false);
    }
}

void WayBase::CreateReverseWay(Houses::SelectableBuilding& startHouse,
                               Houses::Building& endWayHouse) {
    // Both sides stop and the old sender forgets the way before CreateWay runs again. That call
    // repeats the HasWayWith test, and the removal is what should lead it to the plain creation
    // branch with the ends swapped.
    StopSpawn();
    endWayHouse.RemoveWay(*this);
    CreateWay(startHouse, endWayHouse);
}

void WayBase::CreateOppositeWay(Houses::SelectableBuilding& startHouse) {
    bool side1 = &startHouse == house1_.Get();
    if (!side1 && !house2_) return;
    PathLine* line = side1 ? lineHouse1ToHouse2.Get() : lineHouse2ToHouse1.Get();
    (side1 ? spawnTimer1_ : spawnTimer2_) = 0.0f;
    (side1 ? spawning1_ : spawning2_) = true;
    if (line) {
        line->ShowLine();
        line->SetColor(ColorOf(&startHouse));
    }
    glm::vec3 p1 = house1_ ? house1_->WayPosition() : glm::vec3(0.0f);
    glm::vec3 p2 = house2_->WayPosition();
    glm::vec3 mid = p1 + (p2 - p1) * 0.5f;
    if (auto* l1 = lineHouse1ToHouse2.Get()) l1->UpdatePath(p1, mid, false);
    if (auto* l2 = lineHouse2ToHouse1.Get()) l2->UpdatePath(p2, mid, false);
    startHouse.AddWay(*this);
}

void WayBase::Update() {
    // A stopped clock (a pause) sends no one: a warrior due now leaves on the next frame that
    // has game time, as if the pause never happened.
    if (GetWorld().GetTime().DeltaTime() <= 0.0f) return;
    if (spawning1_) UpdateSpawnTimer(house1_.Get(), spawnTimer1_);
    if (spawning2_) UpdateSpawnTimer(house2_.Get(), spawnTimer2_);
}

// Advances one side's timer or sends one warrior, never both in the same frame. With an interval
// of 1.0 and frames of 0.4, the timer reaches 1.2 after three frames, and the fourth sends a
// warrior and keeps 0.2. An end that is not a SelectableBuilding sends nothing.
void WayBase::UpdateSpawnTimer(Houses::Building* house, float& timer) {
    auto* selectable = dynamic_cast<Houses::SelectableBuilding*>(house);
    if (!selectable || !selectable->IsExist()) return;
    if (timer >= selectable->SpawnWarriorTime()) {
        // Subtracting keeps the remainder, so a long frame is caught up one warrior per frame: 2.5
        // becomes 1.5, then 0.5. It happens before the spawn, so a throwing SpawnWarrior still
        // uses up its interval.
        timer -= selectable->SpawnWarriorTime();
        try {
            selectable->SpawnWarrior(*this);
        } catch (const std::exception& e) {
            Engine::Log::Error(e.what());
        }
    } else {
        timer += GetWorld().GetTime().DeltaTime();
    }
}

void WayBase::UpdatePath(const glm::vec3& startPosition, const glm::vec3& endPosition,
                         bool hasObstacle) {
    if (auto* l1 = lineHouse1ToHouse2.Get())
        l1->UpdatePath(startPosition, endPosition, hasObstacle);
}

void WayBase::DestroyWay() {
    // Each house drops the way while its reference is still held. Despawn comes last, because the
    // way may be handed out again once it is in the pool.
    if (auto* h1 = house1_.Get()) h1->RemoveWay(*this);
    house1_.Reset();
    if (auto* h2 = house2_.Get()) h2->RemoveWay(*this);
    house2_.Reset();
    if (auto* l = lineHouse1ToHouse2.Get()) l->HideLine();
    if (auto* l = lineHouse2ToHouse1.Get()) l->HideLine();
    StopSpawn();
    Despawn();
}

// Removes only the destroyer's half. If the other line is still shown, it is stretched from the
// midpoint back to the full distance and its side goes on sending. If none is left, the whole way
// is released.
void WayBase::DestroyWayFrom(Houses::SelectableBuilding& destroyer) {
    PathLine* l1 = lineHouse1ToHouse2.Get();
    PathLine* l2 = lineHouse2ToHouse1.Get();
    const glm::vec3 p1 = house1_ ? house1_->WayPosition() : glm::vec3(0.0f);
    const glm::vec3 p2 = house2_ ? house2_->WayPosition() : glm::vec3(0.0f);
    if (&destroyer == house1_.Get()) {
        spawning1_ = false;
        if (l1) l1->HideLine();
        // Drawn from house 2 towards house 1, since GetPositionOnLine takes point 0 as the end at
        // the sending house.
        if (l2 && l2->IsActive()) l2->UpdatePath(p2, p1, false);
    } else if (&destroyer == house2_.Get()) {
        spawning2_ = false;
        if (l2) l2->HideLine();
        if (l1 && l1->IsActive()) l1->UpdatePath(p1, p2, false);
    } else {
        // Not an end of this way: only its own list can be wrong.
        destroyer.RemoveWay(*this);
        return;
    }
    destroyer.RemoveWay(*this);
    if (IsResource(house2_.Get())) house2_->RemoveWay(*this);
    // A line still on screen means a living side, so the houses stay bound and the way stays out
    // of the pool.
    if ((l1 && l1->IsActive()) || (l2 && l2->IsActive())) return;
    StopSpawn();
    house1_.Reset();
    house2_.Reset();
    Despawn();
}

// Owning an end is not enough: the line that starts there must be shown too. A resource at the far
// end never counts as a sender.
bool WayBase::CheckWayPlayers(const IOwner* owner) const {
    const Houses::Building* h1 = house1_.Get();
    if (!h1) return false;
    const PathLine* l1 = lineHouse1ToHouse2.Get();
    const PathLine* l2 = lineHouse2ToHouse1.Get();
    if (h1->OwnerPtr() == owner && l1 && l1->IsActive()) return true;
    const Houses::Building* h2 = house2_.Get();
    return h2 && !IsResource(h2) && h2->OwnerPtr() == owner && l2 && l2->IsActive();
}

// Side 1 is tried first, and only one half goes per call, even if both ends have the same owner.
void WayBase::DestroyWayByPlayer(const IOwner* owner) {
    const PathLine* l1 = lineHouse1ToHouse2.Get();
    const PathLine* l2 = lineHouse2ToHouse1.Get();
    Houses::SelectableBuilding* h1 = house1_.Get();
    auto* h2 = dynamic_cast<Houses::SelectableBuilding*>(house2_.Get());
    if (h1 && h1->OwnerPtr() == owner && l1 && l1->IsActive()) {
        DestroyWayFrom(*h1);
    } else if (h2 && h2->OwnerPtr() == owner && l2 && l2->IsActive()) {
        DestroyWayFrom(*h2);
    } else {
        throw std::logic_error(
            fmt::format("Wrong destroying way. House1 - {}, House2 - {}, Way - {}",
                        NameOf(house1_.Get()), NameOf(house2_.Get()), Name()));
    }
}

bool WayBase::CheckIfCanDestroyWayToResource() const {
    return IsResource(house2_.Get());
}

// Gives a point two units from the house along its own line: a line from x = 0 to x = 10 yields x
// = 2. A line of zero length yields its start, which avoids dividing by zero. If the house has no
// shown line, the start of whichever line is shown is used, and the origin if there is none.
glm::vec3 WayBase::GetPositionOnLine(const Houses::Building& house) const {
    auto point = [](const PathLine& line) {
        glm::vec3 a = line.GetPosition(0);
        glm::vec3 d = line.GetPosition(1) - a;
        float len = glm::length(d);
        return len > 0.0f ? a + d / len * 2.0f : a;
    };
    const PathLine* l1 = lineHouse1ToHouse2.Get();
    const PathLine* l2 = lineHouse2ToHouse1.Get();
    bool shown1 = l1 && l1->IsActive();
    bool shown2 = l2 && l2->IsActive();
    if (&house == house1_.Get() && shown1 && l1->PositionCount() > 1) return point(*l1);
    if (&house == house2_.Get() && shown2 && l2->PositionCount() > 1) return point(*l2);
    if (shown1) return l1->GetPosition(0);
    if (shown2) return l2->GetPosition(0);
    return glm::vec3(0.0f);
}

void WayBase::StopSpawn() {
    spawning1_ = false;
    spawning2_ = false;
}

// Stretches the box over the gap, centred between the ends and turned so that its z axis runs
// along the way. Ends at z = 0 and z = 8 give a centre at 4 and a depth of 8, with width and
// height unchanged. Equal points have no direction, so the turn is skipped.
void WayBase::UpdateCollider(const glm::vec3& startPosition, const glm::vec3& endPosition) {
    Engine::BoxCollider* box = wayCollider.Get();
    if (!box) return;
    box->SetEnabled(true);
    Engine::Transform& t = box->GetTransform();
    glm::vec3 d = endPosition - startPosition;
    float distance = glm::length(d);
    t.SetPosition(startPosition + d * 0.5f);
    if (distance > 0.0f) t.LookAt(endPosition);
    box->SetSize(glm::vec3(box->Size().x, box->Size().y, distance));
    t.SetLocalScale(glm::vec3(1.0f));
}

void WayBase::Despawn() {
    // A way being destroyed must not re-enter the pool. The null test below covers a way that was
    // already despawned, since OnDespawned clears pool_.
    if (destroyed_) return;
    if (pool_) pool_->Despawn(*this);
}

// The model is held by reference, so it has to outlive the pool.
WayBasePool::WayBasePool(Engine::World& world, const Engine::GameObject& model,
                         const std::string& groupName)
    : model_(model), pool_(world, {}, groupName) {}

WayBase* WayBasePool::Spawn(const glm::vec4& ownerColor) {
    WayBase* way = pool_.Spawn(model_);
    if (way) way->OnSpawned(ownerColor, this);
    return way;
}

void WayBasePool::Despawn(WayBase& way) {
    // The way cleans itself up first, so that it is already reset when the pool takes it back.
    way.OnDespawned();
    pool_.Despawn(way);
}

}  // namespace Game::Ways
