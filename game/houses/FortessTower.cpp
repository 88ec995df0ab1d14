/*
 * Keeps a queue of hostile warriors in range and shoots at its head. Trigger contacts fill and
 * empty the queue, while Update moves through ready, aiming and cooling down: AttackStep picks the
 * head, FireStep shoots kAimDelay later, and canAttack_ returns once the cool-down is spent. Init
 * and ChangeBulletOwner supply pool, speed, colour and owner, and nothing is shot before
 * StartObserve. Warriors are queued even before that, since the contact handlers do not check
 * observing_.
 */
#include "game/houses/FortessTower.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/IOwner.h"
#include "game/Layers.h"
#include "game/warriors/WarriorBase.h"

namespace Game::Houses {

void FortessTower::EnsureTrigger(float radius) {
    Engine::GameObject& go = GetGameObject();
    go.SetLayer(Layers::FortessSight);
    auto* sphere = go.GetComponent<Engine::SphereCollider>();
    if (!sphere) {
        sphere = &go.AddComponent<Engine::SphereCollider>();
        sphere->SetTrigger(true);
    }
    sphere->SetRadius(radius);
    // Without Warrior in the mask, OnTriggerExit would not see bodies leave.
    sphere->SetExcludeLayers(~((1 << Layers::BulletAim) | (1 << Layers::Warrior)));
}

void FortessTower::Init(float attackDelay, float bulletSpeed, FortessBullet::Pool* bulletPool) {
    curAttackDelay_ = attackDelay;
    curBulletSpeed_ = bulletSpeed;
    bulletPool_ = bulletPool;
}

void FortessTower::StartObserve() {
    if (observing_) return;
    observing_ = true;
    canAttack_ = true;
}

// chosen_ is left alone: if its warrior is dropped here, FireStep finds a different head and
// cancels the shot.
void FortessTower::ChangeBulletOwner(const glm::vec4& bulletColor, IOwner* newOwner) {
    curBulletColor_ = bulletColor;
    owner_.Reset(newOwner);
    std::erase_if(currentWarriors_, [newOwner](const Listed& l) {
        const Warriors::WarriorBase* w = l.warrior.Get();
        return !w || w->Owner() == newOwner;
    });
}

std::vector<Warriors::WarriorBase*> FortessTower::CurrentWarriors() const {
    std::vector<Warriors::WarriorBase*> out;
    for (const Listed& l : currentWarriors_)
        if (Warriors::WarriorBase* w = l.warrior.Get()) out.push_back(w);
    return out;
}

Warriors::WarriorBase* FortessTower::First() const {
    return currentWarriors_.empty() ? nullptr : currentWarriors_.front().warrior.Get();
}

void FortessTower::Update() {
    if (!observing_) return;
    const float dt = GetWorld().GetTime().DeltaTime();
    if (aiming_) {
        aimLeft_ -= dt;
        if (aimLeft_ <= 0.0f) {
            aiming_ = false;
            FireStep();
        }
    }
    // The cool-down waits for the aim to end. With a delay of 1.0 s it holds 0.9 and runs after
    // the 0.1 s aim, which makes about 1.0 s from one pick to the next.
    if (!canAttack_ && !aiming_) {
        cooldownLeft_ -= dt;
        if (cooldownLeft_ <= 0.0f) canAttack_ = true;
    }
    if (canAttack_)
        AttackStep();
    else
        AimStep();
}

void FortessTower::AttackStep() {
    if (currentWarriors_.empty()) return;
    Warriors::WarriorBase* first = First();
    if (!first || !first->CanMove()) {
        // A gone or immobile head costs one frame; the warrior behind it is tried on the next
        // Update.
        currentWarriors_.erase(currentWarriors_.begin());
        return;
    }
    chosen_.Reset(first);
    canAttack_ = false;
    cooldownLeft_ = curAttackDelay_ - kAimDelay;
    aiming_ = true;
    aimLeft_ = kAimDelay;
}

void FortessTower::FireStep() {
    Warriors::WarriorBase* first = First();
    if (first && first == chosen_.Get()) {
        Engine::Ref<Warriors::WarriorBase> keep(first);
        // Leaves the queue as the shot goes out, so the next aim falls on the warrior behind it.
        Remove(first);
        const glm::vec3 start = bulletStartMovePoint
                                    ? bulletStartMovePoint->GetTransform().Position()
                                    : GetTransform().Position();
        if (bulletPool_ && keep) {
            bulletPool_->Spawn(*keep, start, curBulletColor_, curBulletSpeed_);
            ++shots_;
        }
    } else {
        // The target left while the turret aimed: ready again at once.
        canAttack_ = true;
        cooldownLeft_ = 0.0f;
    }
    chosen_.Reset();
}

// Runs while aiming and while cooling down, so the turret keeps facing the head of the queue
// between shots.
void FortessTower::AimStep() {
    Warriors::WarriorBase* first = First();
    Engine::GameObject* look = towerLookObject.Get();
    if (!first || !look) return;
    look->GetTransform().LookAt(first->GetTransform().Position());
}

void FortessTower::OnTriggerEnter(Engine::Collider& other) {
    if (!other.CompareTag("BulletAim")) return;
    auto* war = other.GetGameObject().GetComponentInParent<Warriors::WarriorBase>();
    if (!war || !war->CanMove() || war->Owner() == owner_.Get()) return;
    // A repeated contact keeps the warrior's first place in the queue and adds no second
    // subscription.
    for (const Listed& l : currentWarriors_)
        if (l.warrior.Get() == war) return;
    Listed entry;
    entry.warrior.Reset(war);
    entry.despawned.Set(
        war->Despawned().Subscribe([this](Warriors::WarriorBase* w) { Remove(w); }));
    currentWarriors_.push_back(std::move(entry));
}

void FortessTower::OnTriggerExit(Engine::Collider& other) {
    if (!other.CompareTag("Warrior")) return;
    if (auto* war = other.GetGameObject().GetComponentInParent<Warriors::WarriorBase>())
        Remove(war);
}

void FortessTower::Remove(const Warriors::WarriorBase* war) {
    std::erase_if(currentWarriors_, [war](const Listed& l) { return l.warrior.Get() == war; });
}

void FortessTower::OnDestroy() {
    observing_ = false;
    canAttack_ = false;
    currentWarriors_.clear();
}

}  // namespace Game::Houses
