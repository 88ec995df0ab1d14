#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Subject.h"
#include "engine/tween/Tween.h"
#include "game/Enums.h"

namespace Game {
class IOwner;
}
namespace Engine {
class Collider;
}
namespace Game::Houses {
class Building;
class SelectableBuilding;
}  // namespace Game::Houses
namespace Game::MemoryPools {
// A forward declaration is enough here, because this header names the pool in an alias and passes
// pointers to it; code that calls the pool needs the full template.
template <class T>
class GenericPool;
}

namespace Game::Warriors {

class WarriorArt;

// A unit walking a way from its start building to its end building on the physics step. Its
// hit trigger sits on its own object, tagged "Warrior".
class WarriorBase : public Engine::Component {
public:
    // Every warrior's body; a warrior arrives standing on its target's spawn point.
    static constexpr float kRadius = 0.3f;
    // An entry left at its defaults describes a Default unit with attack and defense 1, no
    // resources and a speed factor of 1, so a template fills in just what differs.
    struct WarriorStats {
        Enums::WarriorType warriorType = Enums::WarriorType::Default;
        int attack = 1;
        int defense = 1;
        int resourcesAmount = 0;
        Engine::Ref<Engine::GameObject> resourceStartSpawnPoint;
        glm::vec3 resourceAddPos{0.0f};
        float speedUpCoefficient = 1.0f;

        Enums::WarriorType Type() const { return warriorType; }
        int Attack() const { return attack; }
        int Defense() const { return defense; }
        int ResourcesAmount() const { return resourcesAmount; }
        // Null while no spawn point is set, so the result needs a test before use.
        Engine::GameObject* ResourceStartSpawnPoint() const {
            return resourceStartSpawnPoint.Get();
        }
        const glm::vec3& ResourceAddPos() const { return resourceAddPos; }
        float SpeedUpCoefficient() const { return speedUpCoefficient; }
    };
    using Pool = MemoryPools::GenericPool<WarriorBase>;

    // --- authored
    float speed = 5.0f;
    Engine::Ref<Engine::Collider> hitTrigger;
    Engine::Ref<Engine::GameObject> resourceItem;  // template of one carried piece
    std::vector<WarriorStats> statsSettings;
    float coefficientDelayBetweenResource = 0.1f;
    Engine::Ref<WarriorArt> selectedArt;

    // A model in the template scene: a sphere hit trigger on the root, tagged "Warrior".
    static Engine::GameObject& BuildTemplate(Engine::World& world, const std::string& name,
                                             std::vector<WarriorStats> stats,
                                             float radius = kRadius);

    virtual void OnDespawned();
    // Throws std::invalid_argument when the template has no stats for type.
    virtual void OnSpawned(Houses::SelectableBuilding& startHouse, Houses::Building& endHouse,
                           Enums::WarriorType type, Pool* pool);
    virtual void Despawn();
    void Kill();
    void ChangeMoveToReverse();
    void AddResources(int amountOfResources);
    // Clears a flag that starts out true and has no public setter to raise it again.
    void StopDetectWithItems() { canDetectDetectItems_ = false; }
    // A unit can be attacked exactly when it can move, so a change to the conditions in CanMove
    // also changes who can be hit.
    bool CheckIfCanBeAttacked() const { return CanMove(); }

    IOwner* Owner() const { return owner_.Get(); }
    Enums::WarriorType WarriorType() const { return warriorType_; }
    int Attack() const { return attack_; }
    int Defense() const { return defense_; }
    int CurResourcesAmount() const { return curResourcesAmount_; }
    bool CanDetectDetectItems() const { return canDetectDetectItems_; }
    bool IsResourceMove() const { return isResourceMove_; }
    bool CanMove() const;
    int HitPoints() const { return hitPoints_; }
    int DamageValue() const { return damage_; }
    Houses::SelectableBuilding* StartHouse() const { return startHouse_.Get(); }
    Houses::Building* EndHouse() const { return endHouse_.Get(); }
    const glm::vec3& EndPos() const { return endPos_; }
    // Carried pieces made so far (active or not).
    const std::vector<Engine::Ref<Engine::GameObject>>& ResourcePool() const {
        return resourcePool_;
    }

    Engine::Subject<WarriorBase*>& Despawned() { return despawned_; }
    Engine::Subject<std::string>& PlaySound() { return playSound_; }

    void OnTriggerEnter(Engine::Collider& other) override;

protected:
    void Awake() override;
    void FixedUpdate() override;
    glm::vec3 StepTowardsEnd(const glm::vec3& pos) const;
    void OnDestroy() override;
    // A model's root: the sphere hit trigger tagged "Warrior" and its "BulletAim" child.
    static Engine::GameObject& BuildBody(Engine::World& world, const std::string& name,
                                         float radius);
    virtual void SetStats(Enums::WarriorType type);
    virtual void GetDamage(int damage);
    void PlayDeathSound();
    // Drops the hit trigger's contacts that no rule of the game would act on.
    static void FilterContacts(Engine::Collider& trigger, const Houses::Building& startHouse,
                               const Houses::Building& endHouse);
    void Initialize(Houses::SelectableBuilding& startHouse, Houses::Building& endHouse,
                    Enums::WarriorType type);

    bool destroyed_ = false;
    int hitPoints_ = 0;
    // Not owned, and null until a pool is given.
    Pool* pool_ = nullptr;
    Engine::Sequence animSequence_;
    int damage_ = 0;
    bool dying_ = false;

private:
    Engine::Ref<Houses::SelectableBuilding> startHouse_;
    Engine::Ref<Houses::Building> endHouse_;
    Engine::Ref<IOwner> owner_;
    Enums::WarriorType warriorType_ = Enums::WarriorType::Default;
    // Zero until stats are applied, unlike a stats entry, where attack and defense start at 1.
    int attack_ = 0;
    int defense_ = 0;
    int curResourcesAmount_ = 0;
    Engine::Ref<Engine::GameObject> curStartResourcePoint_;
    glm::vec3 scale_{1.0f};
    glm::vec3 endPos_{0.0f};
    // Starts at the same 5 as speed but through its own literal, so a new default there doesn't
    // reach this one.
    float savedSpeed_ = 5.0f;
    float curSpeedCoefficient_ = 1.0f;
    std::vector<Engine::Ref<Engine::GameObject>> resourcePool_;
    glm::vec3 curResourceAddPos_{0.0f};
    bool canDetectDetectItems_ = true;
    bool isResourceMove_ = false;
    // The parent's world matrix the inverse was taken of; none at first.
    const Engine::Transform* parentSeen_ = nullptr;
    // Tells, together with parentSeen_, which state of the parent the inverse belongs to; the
    // three have to change as a set.
    std::uint32_t parentVersion_ = 0;
    // Identity is also the right inverse for a unit without a parent.
    glm::mat4 parentInverse_{1.0f};
    Engine::Subject<WarriorBase*> despawned_;
    Engine::Subject<std::string> playSound_;
};

}  // namespace Game::Warriors
