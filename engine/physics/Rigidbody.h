#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace Engine {

class Collider;
class Physics;
struct PhysicsState;

enum class ForceMode {
    Force,          // applied over the next step, divided by the mass
    Acceleration,   // applied over the next step, mass ignored
    Impulse,        // at once, divided by the mass
    VelocityChange  // at once, mass ignored
};

// A body moved by the physics step: dynamic bodies fall under gravity, take forces and
// explosions and rest on the ground plane; kinematic ones are moved by their Transform only.
// Bodies do not collide with each other: they serve debris, knocked-out pieces and dying
// units. A dynamic body writes its object's Transform each step it is awake.
class Rigidbody final : public Component {
public:
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    float Mass() const { return mass_; }
    // Non-positive or non-finite masses are refused.
    void SetMass(float mass);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool use) { useGravity_ = use; }
    // Linear and angular damping per second.
    float Drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = drag < 0.0f ? 0.0f : drag; }
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag) { angularDrag_ = drag < 0.0f ? 0.0f : drag; }
    // Ground contact: share of the downward speed kept as a bounce, and sliding friction.
    float Bounciness() const { return bounciness_; }
    void SetBounciness(float b) { bounciness_ = b < 0.0f ? 0.0f : (b > 1.0f ? 1.0f : b); }
    float Friction() const { return friction_; }
    void SetFriction(float f) { friction_ = f < 0.0f ? 0.0f : f; }

    const glm::vec3& Velocity() const { return velocity_; }
    void SetVelocity(const glm::vec3& v);
    // Radians per second about the world axes.
    const glm::vec3& AngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(const glm::vec3& w);

    // Ignored on kinematic bodies.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // Pushes away from position with force falling linearly from full at the explosion to zero
    // at radius (full everywhere when radius is 0); nothing beyond radius. The push direction
    // is taken from a point upwardsModifier below the explosion, which lifts the body.
    void AddExplosionForce(float force, const glm::vec3& position, float radius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    // A body at rest on the ground sleeps (its Transform is left alone) until a force, a
    // velocity or WakeUp.
    bool IsSleeping() const { return sleeping_; }
    void WakeUp();
    void Sleep();

    // The enabled colliders this body carries (on its object or below, nearest body wins).
    const std::vector<Collider*>& Colliders() const { return colliders_; }

protected:
    void OnEnable() final;
    void OnDisable() final;

public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

private:
    friend class Physics;
    friend struct PhysicsState;

    float InertiaRadius() const;

    bool kinematic_ = false;
    bool useGravity_ = true;
    bool sleeping_ = false;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float bounciness_ = 0.3f;
    float friction_ = 0.6f;
    float sleepTimer_ = 0.0f;
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
    glm::vec3 force_{0.0f};
    glm::vec3 torque_{0.0f};
    Physics* physics_ = nullptr;
    std::vector<Collider*> colliders_;
};

}  // namespace Engine
