#pragma once

#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/houses/SubscriptionSlot.h"
#include "support/pools/GenericPool.h"

namespace Engine {
class World;
}
namespace Game::Warriors {
class WarriorBase;
}

namespace Game::Houses {

// One homing bullet of a fortress turret: it follows its target and kills it on the first
// "BulletAim" it touches, whoever's aim that is. A target gone first sends it back unused.
class FortessBullet : public Engine::Component {
public:
    class Pool;

    // An inactive model: a small trigger tagged "Bullet" on the fortress-sight layer and the mesh.
    static Engine::GameObject& BuildTemplate(Engine::World& world, float radius = 0.15f);

    void OnSpawned(Warriors::WarriorBase& war, const glm::vec3& startPos, const glm::vec4& color,
                   float speed, Pool* pool);
    void OnDespawned();

    bool CanMove() const;
    Warriors::WarriorBase* CurrentAim() const { return currentAim_.Get(); }
    const glm::vec4& Color() const { return color_; }

    void OnTriggerEnter(Engine::Collider& other) override;

protected:
    void FixedUpdate() override;
    void OnDestroy() override { destroyed_ = true; }

private:
    void Despawn();

    Pool* pool_ = nullptr;
    Engine::Ref<Warriors::WarriorBase> currentAim_;
    SubscriptionSlot despawned_;
    glm::vec4 color_{1.0f};
    float curSpeed_ = 0.0f;
    bool destroyed_ = false;
};

// The bullets every turret shares, made from one model; a few are made up front.
class FortessBullet::Pool {
public:
    static constexpr int kInitialSize = 5;

    Pool(Engine::World& world, const Engine::GameObject& model,
         const std::string& groupName = "FortessBullets", int initialSize = kInitialSize);
    FortessBullet* Spawn(Warriors::WarriorBase& war, const glm::vec3& startPos,
                         const glm::vec4& color, float speed);
    void Despawn(FortessBullet& bullet);
    std::size_t NumActive() const { return pool_.NumActive(); }
    std::size_t NumInactive() const { return pool_.NumInactive(); }

private:
    const Engine::GameObject& model_;
    MemoryPools::GenericPool<FortessBullet> pool_;
};

}  // namespace Game::Houses
