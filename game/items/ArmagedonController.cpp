/*
 * Builds the object tree of a bomb strike and plays its steps on a timer. Create leaves an
 * inactive root holding the bomb, the plane and the blast; ActivateArmagedon then queues each step
 * as its own delayed call, all counted from the same moment, so only the delay fields keep them in
 * order. Steps that touch an object look it up through its ref when they run, since it may be gone
 * by then.
 */
#include "game/items/ArmagedonController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/MeshNames.h"

namespace Game::Items {

ArmagedonController& ArmagedonController::Create(Engine::GameObject& parent) {
    Engine::World& world = parent.GetWorld();
    Engine::GameObject& root = world.CreateGameObject("Prefabs/Armagedon", &parent);
    root.SetActive(false);
    root.GetTransform().SetLocalPosition(glm::vec3(0.0f));
    auto& strike = root.AddComponent<ArmagedonController>();
    Engine::GameObject& bomb = world.CreateGameObject("Rocket", &root);
    // Low and on the camera's side, so the plane crosses the map rather than the screen's top bar.
    bomb.GetTransform().SetLocalPosition(glm::vec3(-2.5f, 6.0f, -1.5f));
    bomb.AddComponent<Engine::MeshRenderer>(MeshNames::kBombMesh);
    strike.rocket.Reset(&bomb);
    Engine::GameObject& plane = world.CreateGameObject("Plane", &root);
    plane.AddComponent<Engine::MeshRenderer>(MeshNames::kPlaneMesh);
    plane.SetActive(false);
    strike.plane.Reset(&plane);
    Engine::GameObject& blast = world.CreateGameObject("ArmagedonParticle", &root);
    blast.AddComponent<Engine::MeshRenderer>(MeshNames::kBlastMesh);
    blast.SetActive(false);
    strike.armagedonParticle.Reset(&blast);
    return strike;
}

// With the default delays the bomb appears at 1.2 - 0.2 = 1.0 s and falls for 0.6 s, so it lands
// at 1.6 s, just when the blast shows and the returned drain delay ends. Changing one of these
// fields alone pulls the three apart. The root is not activated here.
float ArmagedonController::ActivateArmagedon(Engine::GameObject& pointToRocketMove,
                                             SoundSink sounds) {
    Engine::TweenManager& tweens = GetWorld().Tweens();
    Engine::Ref<Engine::GameObject> target(&pointToRocketMove);
    tweens.DelayedCall(
        1.0f,
        [sounds] {
            if (sounds) sounds("AirplaneFly");
        },
        false, this);
    if (Engine::GameObject* bomb = rocket.Get()) bomb->SetActive(false);
    FlyPlane();
    // Read once, so the bomb falls where the target stood at the start, while the blast looks up
    // the target's position when it goes off.
    const glm::vec3 aim = pointToRocketMove.GetTransform().Position();
    tweens.DelayedCall(
        delayToStartRocketFallDown - 0.2f,
        [this, aim, sounds] {
            Engine::GameObject* bomb = rocket.Get();
            if (!bomb) return;
            bomb->SetActive(true);
            Engine::Transform& t = bomb->GetTransform();
            t.SetLocalScale(glm::vec3(0.0f));
            Engine::DoScale(t, 1.0f, 0.4f * rocketMoveTime).SetLink(*bomb);
            Engine::DoMove(t, aim, rocketMoveTime)
                .SetEase(Engine::Ease::InSine)
                .SetLink(*bomb)
                .OnComplete([sounds] {
                    if (sounds) sounds("ArmagedonBoom");
                });
        },
        false, this);
    tweens.DelayedCall(
        delayToArmagedonActivate,
        [this, target] {
            Engine::GameObject* blast = armagedonParticle.Get();
            Engine::GameObject* point = target.Get();
            // Set before the check, so the strike counts as exploded even when the blast or the
            // target is gone.
            exploded_ = true;
            if (!blast || !point) return;
            blast->GetTransform().SetPosition(point->GetTransform().Position() +
                                              glm::vec3(0.0f, 0.1f, 0.0f));
            blast->SetActive(true);
        },
        false, this);
    tweens.DelayedCall(
        delayToDisableRocket,
        [this] {
            if (Engine::GameObject* bomb = rocket.Get())
                Engine::DoScale(bomb->GetTransform(), 0.0f, 1.0f).SetLink(*bomb);
        },
        false, this);
    // Gone for good, so strikes do not pile up under the building.
    tweens.DelayedCall(
        delayToDestroyObject, [this] { Engine::GameObject::Destroy(GetGameObject()); }, false,
        this);
    return delayToDecreaseHouseLevel;
}

// Across the map at the bomb's height, over the bomb's place as the bomb appears.
void ArmagedonController::FlyPlane() {
    Engine::GameObject* p = plane.Get();
    Engine::GameObject* bomb = rocket.Get();
    if (!p || !bomb) return;
    constexpr float kSpeed = 10.0f, kFlight = 3.0f;
    const glm::vec3 over = bomb->GetTransform().LocalPosition() + glm::vec3(0.0f, 0.6f, 0.0f);
    // The plane starts as far back as it flies before the bomb appears: 1.0 s at speed 10 gives 10
    // units, from local x -12.5 to the bomb's -2.5. The floor of 0 keeps it from starting past the
    // bomb when the fall delay is under 0.2 s.
    const float lead = std::max(delayToStartRocketFallDown - 0.2f, 0.0f) * kSpeed;
    Engine::Transform& t = p->GetTransform();
    t.SetLocalPosition(over - glm::vec3(lead, 0.0f, 0.0f));
    p->SetActive(true);
    Engine::DoLocalMove(t, t.LocalPosition() + glm::vec3(kSpeed * kFlight, 0.0f, 0.0f), kFlight)
        .SetLink(*p)
        .OnComplete([this] {
            if (Engine::GameObject* gone = plane.Get()) gone->SetActive(false);
        });
}

}  // namespace Game::Items
