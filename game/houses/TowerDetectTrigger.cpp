/*
 * Passes what enters and leaves the detection sphere on to the tower, warriors and houses by tag,
 * and sizes that sphere by scaling its node. Contacts are ignored while no tower is set.
 */
#include "game/houses/TowerDetectTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/houses/House.h"
#include "game/houses/Tower.h"
#include "game/warriors/WarriorBase.h"

namespace Game::Houses {

Engine::SphereCollider* TowerDetectTrigger::Sphere() {
    if (!collider) collider.Reset(GetGameObject().GetComponent<Engine::SphereCollider>());
    return collider.Get();
}

void TowerDetectTrigger::ChangeColliderRadius(float newRad) {
    Sphere();
    // The range is set through the node's scale, and the collider's own radius multiplies it:
    // radius 2 at scale 1.5 reaches 3 units under unscaled parents.
    GetTransform().SetLocalScale(glm::vec3(newRad));
}

float TowerDetectTrigger::WorldRadius() const {
    // Looks the collider up without storing it, since a const method cannot fill the field as
    // Sphere does.
    const Engine::SphereCollider* sphere =
        collider ? collider.Get() : GetGameObject().GetComponent<Engine::SphereCollider>();
    return sphere ? sphere->Radius() * GetTransform().LossyScale().x : 0.0f;
}

void TowerDetectTrigger::OnTriggerEnter(Engine::Collider& other) {
    Tower* t = tower.Get();
    if (!t) return;
    if (other.CompareTag("Warrior")) {
        // The tagged collider may sit below the object that holds the warrior, hence the search up
        // through its parents.
        if (auto* war = other.GetGameObject().GetComponentInParent<Warriors::WarriorBase>())
            t->SetWarriorOnRadius(*war);
    } else if (other.CompareTag("House")) {
        if (auto* house = other.GetGameObject().GetComponentInParent<House>())
            t->SetHouseInRadius(*house);
    }
}

void TowerDetectTrigger::OnTriggerExit(Engine::Collider& other) {
    Tower* t = tower.Get();
    if (!t) return;
    if (other.CompareTag("Warrior")) {
        if (auto* war = other.GetGameObject().GetComponentInParent<Warriors::WarriorBase>())
            t->RemoveWarrior(*war);
    } else if (other.CompareTag("House")) {
        if (auto* house = other.GetGameObject().GetComponentInParent<House>())
            t->RemoveHouseInRadius(*house);
    }
}

}  // namespace Game::Houses
