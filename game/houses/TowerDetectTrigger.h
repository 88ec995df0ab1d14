#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class SphereCollider;
}

namespace Game::Houses {

class Tower;

// The tower's detection sphere, on a child object: tells the tower which warriors and houses
// are inside. The sphere's radius is its collider's radius times the object's scale.
class TowerDetectTrigger : public Engine::Component {
public:
    // --- authored
    Engine::Ref<Tower> tower;
    Engine::Ref<Engine::SphereCollider> collider;  // taken from the object when empty

    // Scales the sphere: the detection radius becomes the collider's radius times newRad.
    void ChangeColliderRadius(float newRad);
    // The detection radius in world units right now.
    float WorldRadius() const;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    Engine::SphereCollider* Sphere();
};

}  // namespace Game::Houses
