/*
 * Keeps a herd of sheep on a fixed set of spots and moves them aside when a way is drawn across
 * them. ApplyRecord builds the spots and Start sorts them; a way entering the zone is then
 * tracked, starts a cooldown and sends the sheep on its line to empty spots. When the last tracked
 * way goes, a timer walks the herd back. Sheep lost to a blast wait in batches until their time is
 * up and a spot off the tracked lines is free. A spot is known by its index in sheepsParams, and
 * the two index lists must agree with each entry's withSheep flag.
 */
#include "game/items/SheepControllerAnotherVersion.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenManager.h"
#include "game/Enums.h"
#include "game/IOwner.h"
#include "game/LayerMaskContainer.h"
#include "game/Layers.h"
#include "game/houses/Building.h"
#include "game/houses/SelectableBuilding.h"
#include "game/items/SheepMove.h"
#include "game/levels/MapRecords.h"
#include "game/ways/WayBase.h"
#include "game/ways/WayPath.h"

namespace Game::Items {

namespace {

constexpr float kSpotHeight = 0.3f;  // where a way's line passes over the ground

// False for a null building and for one without an owner.
bool IsHuman(const Houses::Building* b) {
    const IOwner* owner = b ? b->OwnerPtr() : nullptr;
    return owner && owner->PlayerType() == Enums::PlayerType::Player;
}

// The herd's colliders only answer queries, apart from the zone, which meets ways.
Engine::Collider& AddShape(Engine::GameObject& node, const Levels::ColliderShape& shape,
                           bool trigger) {
    Engine::Collider& c = Houses::Building::AddShapeTrigger(node, shape);
    c.SetTrigger(trigger);
    c.SetCenter(shape.center);
    return c;
}

}  // namespace

// Must run before Start, which sorts the entries made here. Records and nodes are paired by index
// up to the shorter list; a missing node is skipped, so later entries get a lower index in
// sheepsParams than in the record.
void SheepControllerAnotherVersion::ApplyRecord(
    const Levels::SheepHerdRecord& record,
    const std::vector<Engine::Ref<Engine::GameObject>>& spotNodes) {
    cooldownToEnableCreateWay = record.cooldownToEnableCreateWay;
    sheepMoveTime = record.sheepMoveTime;
    delayToReturn = record.delayToReturn;
    sheepTimeToResurrection = record.sheepTimeToResurrection;
    timeToDisableSheep = record.timeToDisableSheep;
    sheepExplosionStrength = record.sheepExplosionStrength;
    sheepExplosionRadius = record.sheepExplosionRadius;
    sheepExplosionUpModifier = record.sheepExplosionUpModifier;

    Engine::GameObject& go = GetGameObject();
    Engine::World& world = go.GetWorld();
    go.SetLayer(Layers::Eraser);
    // Only ways (their colliders are on the way-impact layer) need to reach the zone.
    AddShape(go, record.zone, true).SetExcludeLayers(~(1 << Layers::WayImpact));

    Engine::GameObject& obstacle = world.CreateGameObject("Obstacle", &go);
    obstacle.SetLayer(Layers::Obstacle);
    obstacle.SetTag("Sheep");
    if (record.obstacleCollier.kind == Levels::ColliderShape::Kind::Box)
        obstacle.GetTransform().SetLocalEulerAngles(record.obstacleCollier.rotation);
    Engine::Collider& block = AddShape(obstacle, record.obstacleCollier, false);
    block.SetExcludeLayers(~0);
    // Off until StartCooldown; the obstacle stands only while the cooldown runs.
    block.SetEnabled(false);
    obstacleCollier.Reset(&block);

    sheepsParams.clear();
    for (std::size_t i = 0; i < record.sheepsParams.size() && i < spotNodes.size(); ++i) {
        Engine::GameObject* node = spotNodes[i].Get();
        if (!node) continue;
        const Levels::SheepSpotRecord& spot = record.sheepsParams[i];
        // The box casts look for spots on this layer, so a spot on another one would never be
        // found on a way's line.
        node->SetLayer(Layers::WayImpact);
        auto& sphere = node->AddComponent<Engine::SphereCollider>();
        sphere.SetRadius(spot.colliderRadius);
        sphere.SetCenter(glm::vec3(0.0f, kSpotHeight, 0.0f));
        sphere.SetExcludeLayers(~0);
        SheepsVersionTwoParam param;
        param.sheepPoint.Reset(node);
        param.pointCollider.Reset(&sphere);
        param.withSheep = spot.withSheep;
        if (spot.withSheep) {
            // The sheep has to be a child of its spot: CheckSheepCollision takes a spot with any
            // child as occupied. Another child put under a spot would count as a sheep.
            Engine::GameObject& sheep = world.CreateGameObject("Sheep", node);
            auto& body = sheep.AddComponent<Engine::Rigidbody>();
            body.SetKinematic(true);
            auto& c = sheep.AddComponent<Engine::SphereCollider>();
            c.SetRadius(0.35f);
            c.SetCenter(glm::vec3(0.0f, 0.35f, 0.0f));
            c.SetExcludeLayers(~0);
            c.SetEnabled(false);
            param.sheep.Reset(&sheep.AddComponent<SheepMove>());
        }
        sheepsParams.push_back(param);
    }
}

void SheepControllerAnotherVersion::Start() {
    pointsWithSheep_.clear();
    pointsWithoutSheep_.clear();
    sheepsStartPos_.clear();
    for (std::size_t i = 0; i < sheepsParams.size(); ++i) {
        SheepsVersionTwoParam& p = sheepsParams[i];
        SheepMove* sheep = p.sheep.Get();
        if (p.withSheep && sheep) {
            pointsWithSheep_.push_back(i);
            sheepsStartPos_.push_back(p.sheepPoint);
            sheep->Init(*this, sheepExplosionStrength, sheepExplosionRadius,
                        sheepExplosionUpModifier, timeToDisableSheep);
        } else {
            // A spot marked as occupied but lacking a sheep is turned into an empty one, so that
            // it can be used as a destination.
            p.withSheep = false;
            pointsWithoutSheep_.push_back(i);
        }
    }
}

// The cooldown holds back only houses that are not the player's.
bool SheepControllerAnotherVersion::CheckHousesFromSheepToReverseWay(
    const Houses::SelectableBuilding& selectedHouse) const {
    return !isCooldownActive_ || IsHuman(&selectedHouse);
}

// Returns the herd's spots on the line from firHouse to secHouse, empty ones included, but only if
// at least one holds a sheep. A line over an empty spot and an occupied one gives both; a line
// over two empty spots gives nothing. The empty ones matter to TryToMoveSheeps, which must not
// send a sheep there.
std::vector<Engine::Collider*> SheepControllerAnotherVersion::CheckSheepCollision(
    const Houses::Building& secHouse, const Houses::Building& firHouse) const {
    std::vector<Engine::Collider*> kept;
    const glm::vec3 from = firHouse.WayPosition();
    const glm::vec3 gap = secHouse.WayPosition() - from;
    const float distance = glm::length(gap);
    // Two houses at the same place have no line between them, and the division below would have no
    // valid result.
    if (distance <= 0.0f) return kept;
    const glm::vec3 direction = gap / distance;
    const LayerMaskContainer& layers = LayerMaskContainer::Instance();
    bool sheepOnLine = false;
    for (const Engine::RaycastHit& hit : GetWorld().GetPhysics().BoxCastAll(
             from, layers.BoxHalfSize(), direction,
             glm::quatLookAtLH(direction, glm::vec3(0.0f, 1.0f, 0.0f)), distance,
             layers.WayImpactLayer())) {
        Engine::GameObject& node = hit.collider->GetGameObject();
        // The layer is shared with the ways' own colliders, so whatever is not below this herd's
        // object is dropped.
        if (!node.GetTransform().IsChildOf(GetTransform())) continue;
        kept.push_back(hit.collider);
        sheepOnLine = sheepOnLine || node.ChildCount() > 0;
    }
    if (!sheepOnLine) kept.clear();
    return kept;
}

void SheepControllerAnotherVersion::OnTriggerEnter(Engine::Collider& other) {
    if (other.CompareTag("Warrior")) return;
    Engine::GameObject& node = other.GetGameObject();
    if (node.GetComponentInParent<Ways::WayPath>()) return;
    auto* way = node.GetComponentInParent<Ways::WayBase>();
    if (!way || !way->IsExist()) return;
    Houses::SelectableBuilding* house1 = way->House1();
    Houses::Building* house2 = way->House2();
    if (!house1 || !house2) return;
    // During the cooldown a way between two houses that are not the player's is ignored
    // altogether: it is not tracked and moves no sheep.
    if (isCooldownActive_ && !IsHuman(house1) && !IsHuman(house2)) return;

    const std::vector<Engine::Collider*> hits = CheckSheepCollision(*house2, *house1);
    // A pending return would walk the herd back under the new way. WayGone sets the timer again
    // once no tracked way is left.
    delayToReturnSheepsTween_.Kill();
    // A way that enters again (turned round, drawn back) is still one way to wait for.
    if (!IsTracked(*way)) Track(*way);
    if (hits.empty()) return;
    firstHouse_.Reset(house1);
    secondHouse_.Reset(house2);
    // The flags describe one line only; marks from an earlier way would wrongly rule out spots
    // that are free for this one.
    for (SheepsVersionTwoParam& p : sheepsParams) p.isCollided = false;
    // Comes before the move because TryToMoveSheeps calls the cooldown off again when no sheep has
    // to leave.
    StartCooldown();
    TryToMoveSheeps(hits);
}

bool SheepControllerAnotherVersion::IsTracked(const Ways::WayBase& way) const {
    return std::any_of(currentWays_.begin(), currentWays_.end(),
                       [&](const Tracked& t) { return t.way.Get() == &way; });
}

// The entry owns the subscription, so a way that despawns by itself reaches WayGone as long as it
// is tracked.
void SheepControllerAnotherVersion::Track(Ways::WayBase& way) {
    Tracked t;
    t.way.Reset(&way);
    t.despawned.Set(way.WayDespawned().Subscribe([this](Ways::WayBase* w) { WayGone(w); }));
    currentWays_.push_back(std::move(t));
}

// Later entries shift down by one, so an index found before this call is no longer valid after it.
void SheepControllerAnotherVersion::Untrack(std::size_t index) {
    currentWays_[index].despawned.Dispose();
    currentWays_.erase(currentWays_.begin() + static_cast<std::ptrdiff_t>(index));
}

void SheepControllerAnotherVersion::StartCooldown() {
    isCooldownActive_ = true;
    if (Engine::Collider* c = obstacleCollier.Get()) c->SetEnabled(true);
    // Restarts the full time rather than letting the older timer end it early: with a cooldown of
    // 5 s and a second line at 3 s, it ends at 8 s, not at 5 s.
    cooldownTween_.Kill();
    cooldownTween_ = GetWorld().Tweens().DelayedCall(
        cooldownToEnableCreateWay, [this] { StopCooldown(); }, true, this);
}

void SheepControllerAnotherVersion::StopCooldown() {
    cooldownTween_.Kill();
    isCooldownActive_ = false;
    if (Engine::Collider* c = obstacleCollier.Get()) c->SetEnabled(false);
}

// Moves a spot's index to the occupied list. Repeated calls are harmless, and an index is left in
// one list, once. The withSheep flag and the sheep ref are not touched; the caller sets them.
void SheepControllerAnotherVersion::ToWith(std::size_t spot) {
    std::erase(pointsWithoutSheep_, spot);
    if (std::find(pointsWithSheep_.begin(), pointsWithSheep_.end(), spot) == pointsWithSheep_.end())
        pointsWithSheep_.push_back(spot);
}

void SheepControllerAnotherVersion::ToWithout(std::size_t spot) {
    std::erase(pointsWithSheep_, spot);
    if (std::find(pointsWithoutSheep_.begin(), pointsWithoutSheep_.end(), spot) ==
        pointsWithoutSheep_.end())
        pointsWithoutSheep_.push_back(spot);
}

// Sends each sheep on the line to a random empty spot off it. Spots are sorted by the index lists,
// so these must be up to date before the call.
void SheepControllerAnotherVersion::TryToMoveSheeps(const std::vector<Engine::Collider*>& hits) {
    // Collected first and moved later, since ToWith and ToWithout change the lists these loops
    // walk.
    std::vector<std::size_t> vacate;
    for (Engine::Collider* hit : hits) {
        for (std::size_t i : pointsWithSheep_)
            if (sheepsParams[i].pointCollider.Get() == hit) {
                sheepsParams[i].isCollided = true;
                if (std::find(vacate.begin(), vacate.end(), i) == vacate.end()) vacate.push_back(i);
                break;
            }
        for (std::size_t i : pointsWithoutSheep_)
            if (sheepsParams[i].pointCollider.Get() == hit) {
                // An empty spot on the line is marked too, which keeps it out of the free list
                // below.
                sheepsParams[i].isCollided = true;
                break;
            }
    }
    // Possible even with hits, because those count a spot's children while this goes by the lists:
    // DeleteSheepsFromPoints empties a spot in the lists without detaching the sheep's object.
    if (vacate.empty()) {
        // Nothing on the line moved: the herd blocks nobody for it. The way stays tracked, it
        // still lies in the zone.
        firstHouse_.Reset();
        secondHouse_.Reset();
        StopCooldown();
        return;
    }
    std::vector<std::size_t> free;
    for (std::size_t i : pointsWithoutSheep_)
        if (!sheepsParams[i].isCollided) free.push_back(i);
    Engine::Random& random = GetWorld().GetRandom();
    for (std::size_t p : vacate) {
        if (free.empty()) return;
        // The pick is used as an index, so the upper bound has to be exclusive: three free spots
        // give 0, 1 or 2. Erasing the pick keeps two sheep from being sent to the same spot.
        const auto pick = static_cast<std::size_t>(random.Range(0, static_cast<int>(free.size())));
        const std::size_t q = free[pick];
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(pick));
        SheepsVersionTwoParam& from = sheepsParams[p];
        SheepsVersionTwoParam& to = sheepsParams[q];
        SheepMove* sheep = from.sheep.Get();
        from.withSheep = false;
        from.sheep.Reset();
        to.withSheep = true;
        to.sheep.Reset(sheep);
        ToWith(q);
        ToWithout(p);
        if (sheep && to.sheepPoint.Get()) {
            // Reparented at once, before the walk is over, so the box casts already see the new
            // spot as occupied and the old one as empty. The world position is kept, so the sheep
            // sets off from where it stands.
            sheep->GetTransform().SetParent(&to.sheepPoint.Get()->GetTransform(), true);
            sheep->Move(*to.sheepPoint.Get(), sheepMoveTime);
        }
    }
    CutBlockedWays();
}

// Destroys the tracked ways that now have a sheep on their line, which may include the way that
// drove the herd off, if a sheep is still there. It works on a copy of the refs because WayGone
// erases from currentWays_.
void SheepControllerAnotherVersion::CutBlockedWays() {
    std::vector<Engine::Ref<Ways::WayBase>> ways;
    for (const Tracked& t : currentWays_) ways.push_back(t.way);
    for (const Engine::Ref<Ways::WayBase>& ref : ways) {
        Ways::WayBase* way = ref.Get();
        // WayGone can lead back here through Resurrect, so a way later in the copy may already be
        // destroyed by the nested pass.
        if (!way || !way->IsExist() || !way->House1() || !way->House2()) continue;
        if (CheckSheepCollision(*way->House1(), *way->House2()).empty()) continue;
        // Untracked before it is destroyed, so its despawn notice finds no entry and neither that
        // nor a nested pass handles it twice.
        WayGone(way);
        way->DestroyWay();
    }
}

// Does nothing for a way that is not tracked, so a second notice cannot restart the return timer.
void SheepControllerAnotherVersion::WayGone(Ways::WayBase* way) {
    auto it = std::find_if(currentWays_.begin(), currentWays_.end(),
                           [&](const Tracked& t) { return t.way.Get() == way; });
    if (it == currentWays_.end()) return;
    Untrack(static_cast<std::size_t>(it - currentWays_.begin()));
    firstHouse_.Reset();
    secondHouse_.Reset();
    if (currentWays_.empty()) {
        delayToReturnSheepsTween_.Kill();
        delayToReturnSheepsTween_ = GetWorld().Tweens().DelayedCall(
            delayToReturn, [this] { ReturnSheeps(); }, true, this);
    }
    // A line that went may have been all that kept scattered sheep away.
    Resurrect();
}

// Packs the sheep, in spot order, into the lowest spots: with two sheep at 1 and 3, the first goes
// to 0 and the second to 1. Of sheepsStartPos_ only the size counts. A target is never above the
// current spot, and a sheep that stood there has already been moved on, so none is overwritten.
void SheepControllerAnotherVersion::ReturnSheeps() {
    std::size_t i = 0;
    for (std::size_t j = 0; j < sheepsParams.size() && i < sheepsStartPos_.size(); ++j) {
        SheepsVersionTwoParam& from = sheepsParams[j];
        SheepMove* sheep = from.sheep.Get();
        if (!from.withSheep || !sheep) continue;
        const std::size_t home = i++;
        if (home == j) continue;
        SheepsVersionTwoParam& to = sheepsParams[home];
        from.sheep.Reset();
        from.withSheep = false;
        to.sheep.Reset(sheep);
        to.withSheep = true;
        ToWithout(j);
        ToWith(home);
        if (Engine::GameObject* point = to.sheepPoint.Get()) {
            sheep->GetTransform().SetParent(&point->GetTransform(), true);
            sheep->Move(*point, sheepMoveTime);
        }
    }
}

// Takes the lost sheep off their spots and queues them as one batch with one timer. Entries that
// are null or not a SheepMove are skipped, and when none is left no timer starts.
void SheepControllerAnotherVersion::DeleteSheepsFromPoints(
    const std::vector<Warriors::IBlastSheep*>& sheepsToDelete) {
    SheepResurrection batch;
    for (Warriors::IBlastSheep* s : sheepsToDelete) {
        auto* sheep = dynamic_cast<SheepMove*>(s);
        if (!sheep) continue;
        // A sheep is lost once, however many of the blast's colliders found it.
        auto at = std::find_if(pointsWithSheep_.begin(), pointsWithSheep_.end(),
                               [&](std::size_t i) { return sheepsParams[i].sheep.Get() == sheep; });
        if (at == pointsWithSheep_.end()) continue;
        const std::size_t spot = *at;
        sheepsParams[spot].withSheep = false;
        sheepsParams[spot].sheep.Reset();
        ToWithout(spot);
        batch.sheepsToResurrection.emplace_back(sheep);
    }
    if (batch.sheepsToResurrection.empty()) return;
    sheepResurrections_.push_back(std::move(batch));
    GetWorld().Tweens().DelayedCall(
        sheepTimeToResurrection,
        [this] {
            // Marks the oldest batch not yet due instead of remembering an index, which would go
            // stale as finished batches are erased from the front. With a steady delay the timers
            // end in the order the batches came: a loss at 0 s and one at 3 s with a 10 s delay
            // are marked at 10 s and 13 s.
            for (SheepResurrection& r : sheepResurrections_)
                if (!r.due) {
                    r.due = true;
                    break;
                }
            Resurrect();
        },
        true, this);
}

// Casts along every tracked way for this one spot. CheckSheepCollision would not do, since it
// reports nothing for a line that has only empty spots.
bool SheepControllerAnotherVersion::OnAnyTrackedLine(std::size_t spot) const {
    const Engine::Collider* c = sheepsParams[spot].pointCollider.Get();
    const LayerMaskContainer& layers = LayerMaskContainer::Instance();
    for (const Tracked& t : currentWays_) {
        const Ways::WayBase* way = t.way.Get();
        if (!way || !way->House1() || !way->House2()) continue;
        const glm::vec3 from = way->House1()->WayPosition();
        const glm::vec3 gap = way->House2()->WayPosition() - from;
        const float distance = glm::length(gap);
        if (distance <= 0.0f) continue;
        const glm::vec3 direction = gap / distance;
        for (const Engine::RaycastHit& hit : GetWorld().GetPhysics().BoxCastAll(
                 from, layers.BoxHalfSize(), direction,
                 glm::quatLookAtLH(direction, glm::vec3(0.0f, 1.0f, 0.0f)), distance,
                 layers.WayImpactLayer()))
            if (hit.collider == c) return true;
    }
    return false;
}

// Brings back the due batches, oldest first, as far as there are free spots off the lines of
// the ways still passing; the rest wait for a line to go.
void SheepControllerAnotherVersion::Resurrect() {
    // Batches become due from the front, so if the first is not due, none is.
    if (sheepResurrections_.empty() || !sheepResurrections_.front().due) return;
    std::vector<std::size_t> free;
    for (std::size_t i : pointsWithoutSheep_)
        if (!OnAnyTrackedLine(i)) free.push_back(i);
    Engine::Random& random = GetWorld().GetRandom();
    bool placed = false;
    while (!sheepResurrections_.empty() && sheepResurrections_.front().due && !free.empty()) {
        auto& waiting = sheepResurrections_.front().sheepsToResurrection;
        while (!waiting.empty() && !free.empty()) {
            SheepMove* sheep = waiting.front().Get();
            waiting.erase(waiting.begin());
            // A sheep destroyed while waiting is dropped without using up a spot.
            if (!sheep) continue;
            const auto pick =
                static_cast<std::size_t>(random.Range(0, static_cast<int>(free.size())));
            const std::size_t spot = free[pick];
            free.erase(free.begin() + static_cast<std::ptrdiff_t>(pick));
            SheepsVersionTwoParam& p = sheepsParams[spot];
            p.withSheep = true;
            p.sheep.Reset(sheep);
            ToWith(spot);
            if (Engine::GameObject* point = p.sheepPoint.Get())
                sheep->GetTransform().SetParent(&point->GetTransform(), false);
            sheep->SheepArrived();
            placed = true;
        }
        // A batch that is only partly placed stays in front and stays due. With three sheep and
        // two free spots, one waits for the next call.
        if (waiting.empty()) sheepResurrections_.erase(sheepResurrections_.begin());
    }
    // Left until the loops are done: cutting a way calls WayGone and so this method again, which
    // may erase batches that the loops still refer to.
    if (placed) CutBlockedWays();
}

// Counts the sheep in the waiting batches, whether due or not.
std::size_t SheepControllerAnotherVersion::SheepAway() const {
    std::size_t n = 0;
    for (const SheepResurrection& r : sheepResurrections_) n += r.sheepsToResurrection.size();
    return n;
}

void SheepControllerAnotherVersion::OnDestroy() {
    cooldownTween_.Kill();
    delayToReturnSheepsTween_.Kill();
    // The entries hold subscriptions whose callbacks use this object, so they go with it.
    currentWays_.clear();
}

}  // namespace Game::Items
