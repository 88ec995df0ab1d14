#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/houses/FortessBullet.h"
#include "game/houses/SubscriptionSlot.h"

namespace Game {
class IOwner;
}
namespace Game::Warriors {
class WarriorBase;
}

namespace Game::Houses {

// One fortress turret: shoots the hostile warriors inside its trigger in the order they came,
// one per cool-down, aiming 0.1 s first. A warrior comes in on its "BulletAim" and leaves on
// its "Warrior" body. All its times are game time, so a frozen game freezes the turret too.
class FortessTower : public Engine::Component {
public:
    static constexpr float kAimDelay = 0.1f;

    // --- authored
    Engine::Ref<Engine::GameObject> bulletStartMovePoint;
    Engine::Ref<Engine::GameObject> towerLookObject;

    // A trigger of radius on the fortress-sight layer, made when the object has none.
    void EnsureTrigger(float radius);
    void Init(float attackDelay, float bulletSpeed, FortessBullet::Pool* bulletPool);
    // Starts shooting; a second call changes nothing.
    void StartObserve();
    void ChangeBulletOwner(const glm::vec4& bulletColor, IOwner* newOwner);

    bool CanAttack() const { return canAttack_; }
    bool Observing() const { return observing_; }
    std::vector<Warriors::WarriorBase*> CurrentWarriors() const;
    // The warrior it takes aim at now (nullptr between aims) and the bullets it fired so far.
    Warriors::WarriorBase* AimedAt() const { return aiming_ ? chosen_.Get() : nullptr; }
    int Shots() const { return shots_; }
    const glm::vec4& CurBulletColor() const { return curBulletColor_; }

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Listed {
        Engine::Ref<Warriors::WarriorBase> warrior;
        SubscriptionSlot despawned;
    };

    void AttackStep();
    void FireStep();
    void AimStep();
    void Remove(const Warriors::WarriorBase* war);
    Warriors::WarriorBase* First() const;

    std::vector<Listed> currentWarriors_;
    FortessBullet::Pool* bulletPool_ = nullptr;
    Engine::Ref<IOwner> owner_;
    Engine::Ref<Warriors::WarriorBase> chosen_;
    glm::vec4 curBulletColor_{1.0f};
    float curAttackDelay_ = 1.0f;
    float curBulletSpeed_ = 10.0f;
    float cooldownLeft_ = 0.0f;
    float aimLeft_ = 0.0f;
    int shots_ = 0;
    bool canAttack_ = false;
    bool observing_ = false;
    bool aiming_ = false;
};

}  // namespace Game::Houses
