#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Ref.h"
#include "engine/reactive/Subject.h"
#include "game/ways/Way.h"
#include "support/pools/GenericPool.h"

namespace Game {
class IOwner;
}
namespace Engine {
class BoxCollider;
}
namespace Game::Houses {
class Building;
class SelectableBuilding;
}  // namespace Game::Houses

namespace Game::Ways {

class PathLine;
class WayBasePool;

// The ordinary way between two buildings. House1 sends along lineHouse1ToHouse2; when the
// owner of House2 draws back, the two meet and each line ends at the midpoint. Which sides are
// alive is told by which lines are shown.
class WayBase : public Way {
public:
    using Pool = WayBasePool;

    // A model with the collider and both lines as children, in the template scene.
    static Engine::GameObject& BuildTemplate(Engine::World& world, const std::string& name);

    // --- authored (children of the way)
    Engine::Ref<Engine::BoxCollider> wayCollider;
    Engine::Ref<PathLine> lineHouse1ToHouse2;
    Engine::Ref<PathLine> lineHouse2ToHouse1;

    // Called by the pool.
    void OnSpawned(const glm::vec4& ownerColor, WayBasePool* pool);
    void OnDespawned();

    virtual void CreateWay(Houses::SelectableBuilding& startHouse, Houses::Building& endWayHouse);
    // The preview while the player drags.
    void UpdatePath(const glm::vec3& startPosition, const glm::vec3& endPosition, bool hasObstacle);
    void DestroyWay() override;
    void DestroyWayFrom(Houses::SelectableBuilding& destroyer) override;
    bool CheckWayPlayers(const IOwner* owner) const;
    // Throws std::logic_error when owner has no live half.
    void DestroyWayByPlayer(const IOwner* owner);
    bool CheckIfCanDestroyWayToResource() const;
    glm::vec3 GetPositionOnLine(const Houses::Building& house) const;
    void StopSpawn();

    bool IsExist() const { return pool_ != nullptr; }
    bool IsAttackWay() const;
    Houses::SelectableBuilding* House1() const { return house1_.Get(); }
    Houses::Building* House2() const { return house2_.Get(); }
    void SetHouse1(Houses::SelectableBuilding* h);
    void SetHouse2(Houses::Building* h);
    Engine::Subject<WayBase*>& WayDespawned() { return wayDespawned_; }

    bool IsSpawning1() const { return spawning1_; }
    bool IsSpawning2() const { return spawning2_; }
    float SpawnTimer1() const { return spawnTimer1_; }
    float SpawnTimer2() const { return spawnTimer2_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CreateWayInternal(Houses::SelectableBuilding& startHouse, Houses::Building& endWayHouse);
    void CreateReverseWay(Houses::SelectableBuilding& startHouse, Houses::Building& endWayHouse);
    void CreateOppositeWay(Houses::SelectableBuilding& startHouse);
    void UpdateSpawnTimer(Houses::Building* house, float& timer);
    void UpdateCollider(const glm::vec3& startPosition, const glm::vec3& endPosition);
    void Despawn();

    Engine::Ref<Houses::SelectableBuilding> house1_;
    Engine::Ref<Houses::Building> house2_;
    bool spawning1_ = false;
    bool spawning2_ = false;
    float spawnTimer1_ = 0.0f;
    float spawnTimer2_ = 0.0f;
    WayBasePool* pool_ = nullptr;
    bool destroyed_ = false;
    Engine::Subject<WayBase*> wayDespawned_;
};

// The ways of one player: made from one model, coloured on spawn.
class WayBasePool {
public:
    WayBasePool(Engine::World& world, const Engine::GameObject& model,
                const std::string& groupName = "Ways");
    WayBase* Spawn(const glm::vec4& ownerColor);
    void Despawn(WayBase& way);
    std::size_t NumActive() const { return pool_.NumActive(); }
    std::size_t NumInactive() const { return pool_.NumInactive(); }

private:
    const Engine::GameObject& model_;
    MemoryPools::GenericPool<WayBase> pool_;
};

}  // namespace Game::Ways
