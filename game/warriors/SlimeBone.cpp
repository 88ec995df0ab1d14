/*
 * Switches one soft-body bone between rest and simulation. Awake records the local pose, SetEnable
 * hands the bone to physics or takes it back, and ResetPosition restores the recorded pose,
 * including the scale ScaleBone shrinks away.
 */
#include "game/warriors/SlimeBone.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"

namespace Game::Warriors {

void SlimeBone::Awake() {
    // A ref assigned beforehand wins; only an empty one is looked up on this object.
    if (!boneRigidbody) boneRigidbody.Reset(GetComponent<Engine::Rigidbody>());
    if (!boneCollider) boneCollider.Reset(GetComponent<Engine::Collider>());
    const Engine::Transform& t = GetTransform();
    localPosition_ = t.LocalPosition();
    localRotation_ = t.LocalRotation();
    startScale_ = t.LocalScale();
}

void SlimeBone::ResetRigidBody() {
    if (Engine::Rigidbody* body = boneRigidbody.Get()) {
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
    }
}

void SlimeBone::ResetPosition() {
    Engine::Transform& t = GetTransform();
    t.SetLocalPosition(localPosition_);
    t.SetLocalRotation(localRotation_);
    t.SetLocalScale(startScale_);
}

void SlimeBone::SetEnable(bool isEnable) {
    if (Engine::Collider* c = boneCollider.Get()) c->SetEnabled(isEnable);
    // Collider and body switch together: enabled means solid and dynamic, disabled means no
    // contacts and kinematic.
    if (Engine::Rigidbody* body = boneRigidbody.Get()) body->SetKinematic(!isEnable);
}

void SlimeBone::AddExplosionForce(float force, const glm::vec3& collisionPosition, float radius,
                                  float upModifier) {
    // Old motion is dropped so the push alone sets the speed. The body must be dynamic, or the
    // force has no effect.
    ResetRigidBody();
    if (Engine::Rigidbody* body = boneRigidbody.Get())
        body->AddExplosionForce(force, collisionPosition, radius, upModifier);
}

void SlimeBone::ScaleBone() {
    // InBack swells the bone slightly before it shrinks to nothing.
    Engine::DoScale(GetTransform(), 0.0f, 0.25f)
        .SetEase(Engine::Ease::InBack)
        .SetLink(GetGameObject());
}

}  // namespace Game::Warriors
