#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/warriors/BlastTargets.h"

namespace Engine {
class Collider;
class Rigidbody;
}  // namespace Engine

namespace Game::Items {

class SheepControllerAnotherVersion;

// One sheep of a herd: it grazes, walks to the spot the herd gives it, and flies off when a
// blast hits it, until the herd brings it back.
class SheepMove : public Engine::Component, public Warriors::IBlastSheep {
public:
    void Init(SheepControllerAnotherVersion& sheepControllerAnotherVersion,
              float explosionForceStrength, float explosionRadius, float explosionUpModifier,
              float timeToDisable);
    // Turns to the point over a fifth of time, then walks there over time.
    void Move(Engine::GameObject& endPoint, float time);
    void DestroySheep(const glm::vec3& explosionCenter) override;
    // Stands on its (new) spot again, as it was before the blast.
    void SheepArrived();
    SheepControllerAnotherVersion* GetSheepController() const { return sheepController_.Get(); }

    bool IsMoving() const { return moving_; }
    bool IsBlownUp() const { return blownUp_; }
    // Where in its grazing loop the sheep started, 0-1, so a herd does not nod as one.
    float IdlePhase() const { return idlePhase_; }

protected:
    void OnDestroy() override;

private:
    void StopTweens();

    Engine::Ref<SheepControllerAnotherVersion> sheepController_;
    Engine::Ref<Engine::Rigidbody> sheepRb_;
    Engine::Ref<Engine::Collider> col_;
    glm::vec3 startScale_{1.0f};
    glm::vec3 savedAngle_{0.0f};
    Engine::Tween moveTween_, lookTween_, delayTween_;
    float curExplosionForceStrength_ = 0.0f;
    float curExplosionRadius_ = 0.0f;
    float curExplosionUpModifier_ = 0.0f;
    float curTimeToDisable_ = 0.0f;
    float idlePhase_ = 0.0f;
    bool moving_ = false;
    bool blownUp_ = false;
};

}  // namespace Game::Items
