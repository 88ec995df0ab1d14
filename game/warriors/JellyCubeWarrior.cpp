/*
 * Gives the plain warrior a look per type and a death driven by physics. BuildTemplate assembles
 * the model once; on each spawn the base class calls SetStats, which picks and paints one look
 * before the base stats are read. A lethal GetDamage frees the body, pushes it and schedules
 * Despawn. Despawn stills the body before the base class hands the object to the pool, so the next
 * spawn starts at rest and kinematic.
 */
#include "game/warriors/JellyCubeWarrior.h"

#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenManager.h"
#include "game/IOwner.h"
#include "game/houses/SelectableBuilding.h"
#include "game/warriors/SlimeBone.h"
#include "game/warriors/WarriorArt.h"

namespace Game::Warriors {

namespace {
// The push point lies one unit from the warrior's position, so a radius of 2 always reaches past
// that position.
constexpr float kPushRadius = 2.0f;
constexpr float kPushUp = 2.0f;

WarriorArt& AddArt(Engine::World& world, Engine::GameObject& root, const char* name,
                   const std::string& material) {
    Engine::GameObject& go = world.CreateGameObject(name, &root);
    auto& art = go.AddComponent<WarriorArt>();
    art.artRenderer = {material};
    // Looks start hidden; SelectArt later shows the one that fits the type.
    go.SetActive(false);
    return art;
}
}  // namespace

Engine::GameObject& JellyCubeWarrior::BuildTemplate(Engine::World& world, const std::string& name,
                                                    std::vector<WarriorStats> stats,
                                                    const std::string& defenseMaterial) {
    Engine::GameObject& root = BuildBody(world, name, kRadius);
    auto& body = root.AddComponent<Engine::Rigidbody>();
    // Kinematic while alive, because FixedUpdate moves the transform directly. Drag and friction
    // matter once death makes the body dynamic.
    body.SetKinematic(true);
    body.SetDrag(1.5f);
    body.SetFriction(0.6f);
    auto& jelly = root.AddComponent<JellyCubeWarrior>();
    jelly.hitTrigger.Reset(root.GetComponent<Engine::SphereCollider>());
    jelly.statsSettings = std::move(stats);
    jelly.rigidbody.Reset(&body);
    jelly.defaultArt.Reset(&AddArt(world, root, "DefaultArt", ""));
    jelly.attackArt.Reset(&AddArt(world, root, "AttackArt", ""));
    jelly.defenseArt.Reset(&AddArt(world, root, "DefenseArt", defenseMaterial));
    // The soft body's corners; they rest until something pushes them by hand.
    for (int i = 0; i < 4; ++i) {
        Engine::GameObject& bone = world.CreateGameObject("Bone" + std::to_string(i), &root);
        // i % 2 picks the side on x and i / 2 the side on z, so 0 to 3 visit the four corners: i =
        // 2 gives (-0.15, 0.3, 0.15).
        bone.GetTransform().SetLocalPosition(
            glm::vec3(i % 2 ? 0.15f : -0.15f, 0.3f, i / 2 ? 0.15f : -0.15f));
        auto& boneBody = bone.AddComponent<Engine::Rigidbody>();
        boneBody.SetKinematic(true);
        // The bone's Awake reads the local pose and the Rigidbody set up just above.
        bone.AddComponent<SlimeBone>();
    }
    Engine::GameObject& effect = world.CreateGameObject("DieEffect", &root);
    auto& particles = effect.AddComponent<Engine::ParticleSystem>();
    particles.duration = 0.5f;
    particles.burstCount = 10;
    jelly.dieEffect.Reset(&particles);
    return root;
}

WarriorArt& JellyCubeWarrior::SelectArt(Enums::WarriorType type) {
    const std::pair<Engine::Ref<WarriorArt>*, Enums::WarriorType> looks[] = {
        {&defaultArt, Enums::WarriorType::Default},
        {&attackArt, Enums::WarriorType::Attack},
        {&defenseArt, Enums::WarriorType::Defense}};
    WarriorArt* chosen = nullptr;
    // Every look is switched, not just the chosen one, since a pooled warrior may still show the
    // look of its previous type. A look whose ref is empty is passed over and cannot be chosen.
    for (const auto& [art, artType] : looks)
        if (WarriorArt* a = art->Get()) {
            a->GetGameObject().SetActive(artType == type);
            if (artType == type) chosen = a;
        }
    // The present looks are already off at this point, so after the throw the model shows none.
    if (!chosen) throw std::out_of_range("type: no jelly look for this warrior type");
    return *chosen;
}

// Runs from Initialize after the owner is set. The look is chosen first, so a type without one
// throws before any base stat changes.
void JellyCubeWarrior::SetStats(Enums::WarriorType type) {
    WarriorArt& art = SelectArt(type);
    selectedArt.Reset(&art);
    const IOwner* owner = Owner();
    // Without an owner the look and the effect keep the material and colour they already had.
    if (owner) {
        if (type == Enums::WarriorType::Attack)
            art.SetMaterial(owner->AttackWarriorMaterial());
        else if (type == Enums::WarriorType::Default)
            art.SetMaterial(owner->DefaultWarriorMaterial());
        if (Engine::ParticleSystem* effect = dieEffect.Get())
            effect->startColor = owner->AnotherColor();
    }
    art.ActivateAnimation(true);
    WarriorBase::SetStats(type);
}

// Replaces the base version entirely, so the shrinking tween is not used. With 3 hit points, a hit
// of 2 leaves 1 and returns; another 2 gives -1 and starts the death.
void JellyCubeWarrior::GetDamage(int damage) {
    if (dying_) return;
    hitPoints_ -= damage;
    if (hitPoints_ > 0) return;
    dying_ = true;
    WarriorArt* art = selectedArt.Get();
    if (art) art->ActivateAnimation(false);
    // With the trigger off the warrior meets no more enemies and CanMove turns false.
    if (Engine::Collider* trigger = hitTrigger.Get()) trigger->SetEnabled(false);
    if (Engine::Rigidbody* body = rigidbody.Get()) {
        // Must come before the push, because a kinematic body ignores forces.
        body->SetKinematic(false);
        lastExplosionPoint_ = GetRandomExplosionPoint();
        body->AddExplosionForce(pushForce, lastExplosionPoint_, kPushRadius, kPushUp);
    }
    if (Engine::ParticleSystem* effect = dieEffect.Get()) effect->Play();
    if (art) art->ActivateDeathAnimation();
    // Delays of 99 ms or less are replaced by the default, and the field keeps the new value: 99
    // becomes 1250, while 100 stays and means 0.1 s.
    if (delayToDeath <= 99) delayToDeath = kDefaultDelayToDeath;
    // The callback holds a ref instead of this, as the warrior may be gone when the delay runs
    // out.
    Engine::Ref<JellyCubeWarrior> self(this);
    GetWorld().Tweens().DelayedCall(
        static_cast<float>(delayToDeath) / 1000.0f,
        [self] {
            if (JellyCubeWarrior* w = self.Get(); w && !w->destroyed_) w->Despawn();
        },
        false, this);
}

// Picks a point one unit away, 30 to 60 degrees to either side of forward, so that the push drives
// the warrior backwards and aside. Facing (0, 0, 1) with an angle of 30, the offset is about (0.5,
// 0, 0.87).
glm::vec3 JellyCubeWarrior::GetRandomExplosionPoint() {
    Engine::Random& random = GetWorld().GetRandom();
    float angle = random.Range(30.0f, 60.0f);
    if (!(random.Value() > 0.5f)) angle = -angle;
    const glm::quat turn = glm::angleAxis(glm::radians(angle), glm::vec3(0.0f, 1.0f, 0.0f));
    return GetTransform().Position() + glm::normalize(turn * GetTransform().Forward());
}

void JellyCubeWarrior::ResetPhysics() {
    if (Engine::Rigidbody* body = rigidbody.Get()) {
        // Clears what the death push left, so that no motion carries over into the next use from
        // the pool.
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
        body->SetKinematic(true);
    }
    if (WarriorArt* art = selectedArt.Get()) art->ActivateAnimation(false);
}

void JellyCubeWarrior::Despawn() {
    if (destroyed_) return;
    // Has to precede the base call, after which the object belongs to the pool again.
    ResetPhysics();
    WarriorBase::Despawn();
}

}  // namespace Game::Warriors
