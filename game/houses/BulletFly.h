#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/houses/House.h"
#include "game/houses/SubscriptionSlot.h"

namespace Game {
class IOwner;
}
namespace Engine {
class MeshRenderer;
class Transform;
}  // namespace Engine

namespace Game::Houses {

// One tower bullet. Against a warrior it follows its target until the target is gone, then
// flies on to the last point it saw and vanishes there; against a house it flies to a fixed
// point. Touching a house or a warrior's "BulletAim" ends the flight and kills the target; the
// house applies its own bullet rule.
class BulletFly : public Engine::Component, public IBulletSource {
public:
    // Closer than this to its last point, a bullet that lost its target is gone.
    static constexpr float kArriveDistance = 0.15f;

    // An inactive bullet under parent: a trigger tagged "Bullet" on the root, this component,
    // and the mesh as the first child.
    static Engine::GameObject& BuildTemplate(Engine::GameObject& parent, float radius = 0.15f);

    // Warrior mode: speed in units per second; newMainOwner is the shooting tower's owner.
    void GetFlyAim(float time, Warriors::WarriorBase& aim, IOwner* newMainOwner);
    // Fixed-point mode: flies to where aim is now.
    void GetFlyAim(float time, const Engine::Transform& aim, IOwner* newMainOwner);

    IOwner* MainOwner() const override { return mainOwner_.Get(); }
    bool CanFlyToWar() const { return canFlyToWar_; }
    bool CanFlyToTower() const { return canFlyToTower_; }
    bool IsTracking() const { return canSetLastPos_ && canFlyToWar_; }
    Warriors::WarriorBase* Target() const { return war_.Get(); }
    const glm::vec3& LastPos() const { return lastPos_; }
    // The mesh on the first child, or nullptr.
    Engine::MeshRenderer* Mesh() const;

    void OnTriggerEnter(Engine::Collider& other) override;

protected:
    void FixedUpdate() override;

private:
    void StopTracking();
    void EndFlight();
    void MoveTowardsLastPos();

    bool canFlyToWar_ = false;
    bool canFlyToTower_ = false;
    bool canSetLastPos_ = false;
    float curMoveTime_ = 0.0f;
    glm::vec3 lastPos_{0.0f};
    Engine::Ref<Warriors::WarriorBase> war_;
    Engine::Ref<IOwner> owner_;
    Engine::Ref<IOwner> mainOwner_;
    SubscriptionSlot despawned_;
};

// The trail and mesh every bullet wears, tower's or fortress's.
void AddBulletLook(Engine::GameObject& root, float radius);

}  // namespace Game::Houses
