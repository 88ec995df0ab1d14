/*
 * Turns pushes on a body into motion: continuous forces add up in force_ and torque_, while
 * impulses and velocity changes alter the velocities at once. An explosion is split into one
 * AddForce and one AddTorque call. Pushes that get past the kinematic check end in WakeUp, so a
 * sleeping body reacts to them. Enabling registers the body with the world's Physics, and both
 * disabling and destruction unregister it through physics_.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/util/Log.h"

namespace Engine {

// Settings and velocities carry over, but pending forces, sleep state, physics_ and the collider
// list start at their defaults, so the copy is awake and not yet registered.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      kinematic_(other.kinematic_),
      useGravity_(other.useGravity_),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      bounciness_(other.bounciness_),
      friction_(other.friction_),
      velocity_(other.velocity_),
      angularVelocity_(other.angularVelocity_) {}

Rigidbody::~Rigidbody() {
    if (physics_) physics_->UnregisterBody(*this);
}

void Rigidbody::OnEnable() {
    GetWorld().GetPhysics().RegisterBody(*this);
}

void Rigidbody::OnDisable() {
    if (physics_) physics_->UnregisterBody(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    // Forces gathered in the old mode must not act in the new one; the velocities are kept.
    force_ = torque_ = glm::vec3(0.0f);
    WakeUp();
}

void Rigidbody::SetMass(float mass) {
    // Written as a negated comparison so that NaN is refused too. AddForce divides by the mass.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Error("Rigidbody on '" + Name() + "': mass must be positive; kept the old mass");
        return;
    }
    mass_ = mass;
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
    velocity_ = v;
    WakeUp();
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
    angularVelocity_ = w;
    WakeUp();
}

void Rigidbody::WakeUp() {
    sleeping_ = false;
    sleepTimer_ = 0.0f;
}

void Rigidbody::Sleep() {
    sleeping_ = true;
    // Pending forces are dropped as well, so a later wake-up starts from rest.
    velocity_ = angularVelocity_ = force_ = torque_ = glm::vec3(0.0f);
}

float Rigidbody::InertiaRadius() const {
    float r = 0.0f;
    for (const Collider* c : colliders_) r = std::max(r, c->ComputeWorldShape().boundRadius);
    // Without colliders, or with tiny ones, 0.5 keeps the inertia in AddTorque well above zero.
    return r > 0.05f ? r : 0.5f;
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (kinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            force_ += force;
            break;
        case ForceMode::Acceleration:
            // Multiplied by the mass here so that the later division by it cancels out.
            force_ += force * mass_;
            break;
        case ForceMode::Impulse:
            velocity_ += force / mass_;
            break;
        case ForceMode::VelocityChange:
            velocity_ += force;
            break;
    }
    WakeUp();
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (kinematic_) return;
    // Inertia of a solid ball the size of the body's colliders.
    float r = InertiaRadius();
    // With mass 2 and radius 0.5 this is 0.2, so an impulse of 1 adds 5 radians per second.
    float inertia = 0.4f * mass_ * r * r;
    switch (mode) {
        case ForceMode::Force:
            torque_ += torque;
            break;
        case ForceMode::Acceleration:
            torque_ += torque * inertia;
            break;
        case ForceMode::Impulse:
            angularVelocity_ += torque / inertia;
            break;
        case ForceMode::VelocityChange:
            angularVelocity_ += torque;
            break;
    }
    WakeUp();
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& position, float radius,
                                  float upwardsModifier, ForceMode mode) {
    if (kinematic_) return;
    glm::vec3 body = GetTransform().Position();
    float distance = glm::length(body - position);
    if (radius > 0.0f && distance > radius) return;
    // At distance 4 and radius 10 the factor is 0.6. It uses the true centre, not the lowered one.
    float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    glm::vec3 from = position - glm::vec3(0.0f, upwardsModifier, 0.0f);
    glm::vec3 away = body - from;
    float len = glm::length(away);
    glm::vec3 dir = len > 1e-6f ? away / len : glm::vec3(0.0f, 1.0f, 0.0f);
    glm::vec3 push = dir * (force * falloff);
    AddForce(push, mode);
    // The push acts on the side facing the explosion, so a lifted body also tumbles.
    if (distance > 1e-6f) {
        // With no upwardsModifier the push is parallel to this arm and the torque comes out zero.
        glm::vec3 arm = (position - body) / distance * InertiaRadius();
        AddTorque(glm::cross(arm, push), mode);
    }
}

}  // namespace Engine
