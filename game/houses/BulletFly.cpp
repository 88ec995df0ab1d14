/*
 * Moves one pooled-style bullet from shot to hit. One of the two GetFlyAim calls chooses the mode,
 * the speed and the first aim point, and FixedUpdate then steps the bullet towards lastPos_. In
 * warrior mode that point is refreshed from the target until tracking stops; in fixed-point mode
 * it never moves. A contact or an arrival goes through EndFlight, which switches the object off
 * but does not destroy it, so a new GetFlyAim can set it up again.
 */
#include "game/houses/BulletFly.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/IOwner.h"
#include "game/Layers.h"
#include "game/MeshNames.h"
#include "game/warriors/WarriorBase.h"

namespace Game::Houses {

Engine::GameObject& BulletFly::BuildTemplate(Engine::GameObject& parent, float radius) {
    Engine::World& world = parent.GetWorld();
    Engine::GameObject& root = world.CreateGameObject("Bullet", &parent);
    root.SetActive(false);
    root.SetTag("Bullet");
    root.SetLayer(Layers::TowerBullet);
    auto& trigger = root.AddComponent<Engine::SphereCollider>();
    trigger.SetRadius(radius);
    trigger.SetTrigger(true);
    // Only warriors' aims and buildings' bodies matter to a bullet.
    trigger.SetExcludeLayers((1 << Layers::Select) | (1 << Layers::Ground) |
                             (1 << Layers::WayImpact) | (1 << Layers::Eraser) |
                             (1 << Layers::GameItem) | (1 << Layers::Warrior));
    root.AddComponent<BulletFly>();
    AddBulletLook(root, radius);
    return root;
}

// The mesh must stay the first child of a tower bullet, because BulletFly::Mesh looks only at
// child 0. With the default radius of 0.15 the trail starts 0.135 wide.
void AddBulletLook(Engine::GameObject& root, float radius) {
    auto& trail = root.AddComponent<Engine::TrailRenderer>();
    trail.time = 0.18f;
    trail.startWidth = radius * 0.9f;
    root.GetWorld()
        .CreateGameObject("Mesh", &root)
        .AddComponent<Engine::MeshRenderer>(MeshNames::kBulletMesh);
}

Engine::MeshRenderer* BulletFly::Mesh() const {
    Engine::GameObject& go = GetGameObject();
    return go.ChildCount() > 0 ? go.Child(0).GetComponent<Engine::MeshRenderer>() : nullptr;
}

// The target's owner is stored at the shot, so that FixedUpdate can notice a warrior that has
// since changed sides.
void BulletFly::GetFlyAim(float time, Warriors::WarriorBase& aim, IOwner* newMainOwner) {
    despawned_.Set(aim.Despawned().Subscribe([this](Warriors::WarriorBase*) { StopTracking(); }));
    mainOwner_.Reset(newMainOwner);
    canFlyToWar_ = true;
    canFlyToTower_ = false;
    canSetLastPos_ = true;
    owner_.Reset(aim.Owner());
    curMoveTime_ = time;
    war_.Reset(&aim);
    lastPos_ = aim.GetTransform().Position();
}

// Copies the aim's position once, so later moves of that transform are not followed. war_ stays
// empty, so a contact in this mode kills no warrior.
void BulletFly::GetFlyAim(float time, const Engine::Transform& aim, IOwner* newMainOwner) {
    despawned_.Dispose();
    mainOwner_.Reset(newMainOwner);
    curMoveTime_ = time;
    canFlyToWar_ = false;
    canFlyToTower_ = true;
    canSetLastPos_ = true;
    war_.Reset();
    owner_.Reset();
    lastPos_ = aim.Position();
}

// Leaves lastPos_ and the mode flags alone, which lets a bullet in warrior mode fly on to the last
// point it saw.
void BulletFly::StopTracking() {
    despawned_.Dispose();
    canSetLastPos_ = false;
    war_.Reset();
    owner_.Reset();
}

void BulletFly::EndFlight() {
    canFlyToWar_ = false;
    canFlyToTower_ = false;
    StopTracking();
    GetGameObject().SetActive(false);
}

void BulletFly::MoveTowardsLastPos() {
    Engine::Transform& t = GetTransform();
    const glm::vec3 pos = t.Position();
    const glm::vec3 d = lastPos_ - pos;
    const float distance = glm::length(d);
    const float step = curMoveTime_ * GetWorld().GetTime().FixedDeltaTime();
    // Lands exactly on the point instead of overshooting: at speed 10 and a fixed step of 0.02 s
    // the step is 0.2, so a gap of 0.15 is closed at once. The zero test keeps the division away
    // from a zero length.
    t.SetPosition(distance <= step || distance == 0.0f ? lastPos_ : pos + d / distance * step);
}

void BulletFly::FixedUpdate() {
    if (canFlyToWar_) {
        if (canSetLastPos_) {
            const Warriors::WarriorBase* w = war_.Get();
            // A pooled warrior may be back under another owner, or the tower's own by now.
            if (!w || w->Owner() != owner_.Get() || w->Owner() == mainOwner_.Get() ||
                !w->GetGameObject().ActiveInHierarchy())
                StopTracking();
            else
                lastPos_ = w->GetTransform().Position();
        }
        // Arrival counts only after tracking has stopped; a bullet still following its target ends
        // by contact instead.
        if (!canSetLastPos_ &&
            glm::length(lastPos_ - GetTransform().Position()) < kArriveDistance) {
            EndFlight();
            return;
        }
        MoveTowardsLastPos();
    } else if (canFlyToTower_) {
        // Arrived without touching anything (the house went away): gone, not parked for good.
        if (glm::length(lastPos_ - GetTransform().Position()) < kArriveDistance) {
            EndFlight();
            return;
        }
        MoveTowardsLastPos();
    }
}

void BulletFly::OnTriggerEnter(Engine::Collider& other) {
    if (!canFlyToWar_ && !canFlyToTower_) return;
    // Whichever aim it meets, only its own target dies: the warrior it touched lives on.
    if (!other.CompareTag("House") && !other.CompareTag("BulletAim")) return;
    // EndFlight empties war_, so the target is held here first. Killing it last means the bullet
    // has already dropped its Despawned subscription.
    Engine::Ref<Warriors::WarriorBase> keep(war_.Get());
    EndFlight();
    if (auto* w = keep.Get()) w->Kill();
}

}  // namespace Game::Houses
