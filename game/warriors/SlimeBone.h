/*
 * Declares a soft-body bone that can be simulated, pushed, shrunk and put back to the local pose
 * it had in Awake.
 */
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Collider;
class Rigidbody;
}  // namespace Engine

namespace Game::Warriors {

// One physics bone of a soft body; remembers its rest pose when made.
class SlimeBone : public Engine::Component {
public:
    // Both refs may stay empty; Awake then looks on the bone's own object, and the methods skip
    // whichever is still missing.
    Engine::Ref<Engine::Rigidbody> boneRigidbody;
    Engine::Ref<Engine::Collider> boneCollider;

    void ResetRigidBody();
    void ResetPosition();
    void SetEnable(bool isEnable);
    void AddExplosionForce(float force, const glm::vec3& collisionPosition, float radius,
                           float upModifier);
    void ScaleBone();

    const glm::vec3& RestPosition() const { return localPosition_; }

protected:
    void Awake() override;

private:
    // The rest pose is relative to the parent, so it holds wherever the warrior stands.
    glm::vec3 localPosition_{0.0f};
    // glm takes w first, so this is the identity rotation.
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 startScale_{1.0f};
};

}  // namespace Game::Warriors
