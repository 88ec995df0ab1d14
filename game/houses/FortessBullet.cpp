/*
 * Flies a bullet at one warrior and recycles it through a shared pool. Pool::Spawn takes an object
 * and calls OnSpawned, which sets target, colour and speed; FixedUpdate then steers at the target
 * until a "BulletAim" contact kills it or the target despawns. Both endings go through Despawn,
 * where OnDespawned clears pool_, so a second call for the same flight does nothing.
 */
#include "game/houses/FortessBullet.h"

#include "game/houses/BulletFly.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/Layers.h"
#include "game/MeshNames.h"
#include "game/warriors/WarriorBase.h"

namespace Game::Houses {

Engine::GameObject& FortessBullet::BuildTemplate(Engine::World& world, float radius) {
    Engine::GameObject& root = world.CreateTemplate("FortessBullet");
    root.SetTag("Bullet");
    root.SetLayer(Layers::FortessSight);
    auto& trigger = root.AddComponent<Engine::SphereCollider>();
    trigger.SetRadius(radius);
    trigger.SetTrigger(true);
    // The mask excludes each layer but BulletAim, so contacts on other layers raise no trigger
    // here.
    trigger.SetExcludeLayers(~(1 << Layers::BulletAim));
    root.AddComponent<FortessBullet>();
    AddBulletLook(root, radius);
    return root;
}

bool FortessBullet::CanMove() const {
    return GetGameObject().ActiveInHierarchy();
}

void FortessBullet::OnSpawned(Warriors::WarriorBase& war, const glm::vec3& startPos,
                              const glm::vec4& color, float speed, Pool* pool) {
    pool_ = pool;
    color_ = color;
    // Moved before the trail is cleared, or a streak would run from the end of the last flight to
    // here.
    GetTransform().SetPosition(startPos);
    curSpeed_ = speed;
    currentAim_.Reset(&war);
    Engine::GameObject& go = GetGameObject();
    if (auto* trail = go.GetComponent<Engine::TrailRenderer>()) {
        trail->color = glm::vec4(glm::vec3(color), 0.75f);
        trail->Clear();
    }
    if (go.ChildCount() > 0)
        if (auto* mesh = go.Child(0).GetComponent<Engine::MeshRenderer>()) mesh->color = color;
    despawned_.Set(war.Despawned().Subscribe([this](Warriors::WarriorBase*) { Despawn(); }));
}

void FortessBullet::OnDespawned() {
    despawned_.Dispose();
    currentAim_.Reset();
    pool_ = nullptr;
}

void FortessBullet::FixedUpdate() {
    const Warriors::WarriorBase* aim = currentAim_.Get();
    if (!aim) {
        Despawn();
        return;
    }
    Engine::Transform& t = GetTransform();
    const glm::vec3 pos = t.Position();
    const glm::vec3 d = aim->GetTransform().Position() - pos;
    const float distance = glm::length(d);
    const float step = curSpeed_ * GetWorld().GetTime().FixedDeltaTime();
    // With speed 10 and a fixed step of 0.02 s a step is 0.2: from 0.15 away the bullet lands on
    // the target, from 1.0 it comes 0.2 closer. The first branch also keeps a zero distance out of
    // the division.
    t.SetPosition(distance <= step ? pos + d : pos + d / distance * step);
}

void FortessBullet::OnTriggerEnter(Engine::Collider& other) {
    if (!other.CompareTag("BulletAim") || !currentAim_) return;
    // Despawn resets currentAim_, so the target is copied first. The subscription goes before
    // Kill, so the target's own despawn cannot call back into a returned bullet.
    Engine::Ref<Warriors::WarriorBase> target = currentAim_;
    despawned_.Dispose();
    Despawn();
    if (Warriors::WarriorBase* w = target.Get()) w->Kill();
}

void FortessBullet::Despawn() {
    if (destroyed_ || !pool_) return;
    pool_->Despawn(*this);
}

FortessBullet::Pool::Pool(Engine::World& world, const Engine::GameObject& model,
                          const std::string& groupName, int initialSize)
    : model_(model), pool_(world, {}, groupName) {
    std::vector<FortessBullet*> made;
    // The whole batch is taken out before any goes back; returning each at once could hand out the
    // same object again.
    for (int i = 0; i < initialSize; ++i)
        if (FortessBullet* b = pool_.Spawn(model_)) made.push_back(b);
    for (FortessBullet* b : made) pool_.Despawn(*b);
}

FortessBullet* FortessBullet::Pool::Spawn(Warriors::WarriorBase& war, const glm::vec3& startPos,
                                          const glm::vec4& color, float speed) {
    FortessBullet* bullet = pool_.Spawn(model_);
    if (bullet) bullet->OnSpawned(war, startPos, color, speed, this);
    return bullet;
}

void FortessBullet::Pool::Despawn(FortessBullet& bullet) {
    bullet.OnDespawned();
    pool_.Despawn(bullet);
}

}  // namespace Game::Houses
