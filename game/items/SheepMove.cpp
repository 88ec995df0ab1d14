/*
 * Moves one sheep between three states: standing on a spot, walking to one, and thrown by a blast.
 * Init must run first, since it caches the body, the collider and the starting pose that the other
 * methods rely on. Move, DestroySheep and SheepArrived each begin by stopping the running tweens,
 * so no step of an earlier state can fire into the new one.
 */
#include "game/items/SheepMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/items/SheepControllerAnotherVersion.h"

namespace Game::Items {

void SheepMove::Init(SheepControllerAnotherVersion& sheepControllerAnotherVersion,
                     float explosionForceStrength, float explosionRadius, float explosionUpModifier,
                     float timeToDisable) {
    sheepController_.Reset(&sheepControllerAnotherVersion);
    curExplosionForceStrength_ = explosionForceStrength;
    curExplosionRadius_ = explosionRadius;
    curExplosionUpModifier_ = explosionUpModifier;
    curTimeToDisable_ = timeToDisable;
    sheepRb_.Reset(GetGameObject().GetComponent<Engine::Rigidbody>());
    col_.Reset(GetGameObject().GetComponent<Engine::Collider>());
    startScale_ = GetTransform().LocalScale();
    savedAngle_ = GetTransform().LocalEulerAngles();
    idlePhase_ = GetWorld().GetRandom().Range(0.0f, 1.0f);
}

void SheepMove::StopTweens() {
    moveTween_.Kill();
    lookTween_.Kill();
    delayTween_.Kill();
}

void SheepMove::Move(Engine::GameObject& endPoint, float time) {
    StopTweens();
    moving_ = true;
    const glm::vec3 target = endPoint.GetTransform().Position();
    Engine::Transform& t = GetTransform();
    // The turn is added to the walk: with time 2, the sheep turns for 0.4 s, then walks until 2.4
    // s.
    const float turn = 0.2f * time;
    lookTween_ = Engine::DoLookAt(t, target, turn, Engine::AxisConstraint::Y).SetLink(*this);
    // The walk starts when the turn ends, on the same clock.
    moveTween_ = Engine::DoMove(t, target, time).SetDelay(turn).SetLink(*this).OnComplete([this] {
        moving_ = false;
    });
}

void SheepMove::DestroySheep(const glm::vec3& explosionCenter) {
    moving_ = false;
    StopTweens();
    Engine::Transform& t = GetTransform();
    // Read before the reparenting below, because these angles are relative to the spot and
    // SheepArrived restores them under one.
    savedAngle_ = t.LocalEulerAngles();
    if (Engine::Transform* spot = t.Parent()) t.SetParent(spot->Parent(), true);
    blownUp_ = true;
    if (Engine::Rigidbody* body = sheepRb_.Get()) {
        // A kinematic body ignores forces, so it has to become dynamic before the explosion force
        // is applied.
        body->SetKinematic(false);
        if (Engine::Collider* c = col_.Get()) c->SetEnabled(true);
        body->AddExplosionForce(curExplosionForceStrength_,
                                glm::vec3(explosionCenter.x, -0.1f, explosionCenter.z),
                                curExplosionRadius_, curExplosionUpModifier_);
    }
    delayTween_ = GetWorld().Tweens().DelayedCall(
        curTimeToDisable_,
        [this] {
            // The flag is checked again so that a sheep already brought back is not hidden.
            if (blownUp_) GetGameObject().SetActive(false);
        },
        true, this);
}

void SheepMove::SheepArrived() {
    StopTweens();
    moving_ = false;
    blownUp_ = false;
    if (Engine::Collider* c = col_.Get()) c->SetEnabled(false);
    if (Engine::Rigidbody* body = sheepRb_.Get()) {
        body->SetKinematic(true);
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
    }
    Engine::Transform& t = GetTransform();
    t.SetLocalScale(startScale_);
    // Zero is the parent's origin, so the caller must have put the sheep under its new spot before
    // this call.
    t.SetLocalPosition(glm::vec3(0.0f));
    t.SetLocalEulerAngles(savedAngle_);
    GetGameObject().SetActive(true);
}

void SheepMove::OnDestroy() {
    StopTweens();
}

}  // namespace Game::Items
