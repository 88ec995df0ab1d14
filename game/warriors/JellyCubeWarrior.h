#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "game/warriors/WarriorBase.h"

namespace Engine {
class ParticleSystem;
class Rigidbody;
}  // namespace Engine

namespace Game::Warriors {

// A soft warrior: one look per type in its owner's materials, and a physical death: knocked
// back and aside, an effect in the owner's colour, a death animation, back to the pool after
// delayToDeath of game time.
class JellyCubeWarrior : public WarriorBase {
public:
    static constexpr int kDefaultDelayToDeath = 1250;

    // --- authored
    Engine::Ref<Engine::Rigidbody> rigidbody;
    float pushForce = 220.0f;
    Engine::Ref<WarriorArt> defaultArt;
    Engine::Ref<WarriorArt> attackArt;
    Engine::Ref<WarriorArt> defenseArt;
    Engine::Ref<Engine::ParticleSystem> dieEffect;
    int delayToDeath = kDefaultDelayToDeath;  // milliseconds

    // The jelly model: the plain warrior's trigger and aim, a kinematic body, the three looks
    // (Defense keeps defenseMaterial) and the die effect.
    static Engine::GameObject& BuildTemplate(Engine::World& world, const std::string& name,
                                             std::vector<WarriorStats> stats,
                                             const std::string& defenseMaterial = "JellyDefense");

    void Despawn() override;
    // Where the last death push came from (for tests and the drawer).
    const glm::vec3& LastExplosionPoint() const { return lastExplosionPoint_; }

protected:
    void SetStats(Enums::WarriorType type) override;
    void GetDamage(int damage) override;

private:
    // Throws std::out_of_range for a type without a look (Universal).
    WarriorArt& SelectArt(Enums::WarriorType type);
    glm::vec3 GetRandomExplosionPoint();
    void ResetPhysics();

    glm::vec3 lastExplosionPoint_{0.0f};
};

}  // namespace Game::Warriors
