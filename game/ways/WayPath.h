#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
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
namespace Game::Warriors {
class CollisionCheckerInSphere;
}

namespace Game::Ways {

class WayPath;
class WayPathPool;

// What a way path needs from the rocket tower that owns it.
class IRocketLauncher {
public:
    virtual ~IRocketLauncher() = default;
    virtual glm::vec3 WayCreatingPos() const = 0;
    virtual void WatchToAim(const glm::vec3& point) = 0;
    virtual void WayPathCreated(WayPath& path) = 0;
    virtual void WayPathDestroyed(WayPath& path) = 0;
    virtual IOwner* LauncherOwner() const = 0;
    // Asked by the computer player each decision: the tower itself judges whether its path is
    // still worth firing along, and destroys it if not.
    virtual void TryToDestroyLine() = 0;
};

// A rocket tower's firing arc from the tower to a target point. The points are the drawn line
// (first near the tower, last at the target) that a renderer reads. Each shot flies one of its
// rockets along the arc; where it lands, the blast hits what stands there on behalf of the
// tower's owner at that moment.
class WayPath : public Way {
public:
    using SoundSink = std::function<void(const std::string&)>;

    // --- authored
    std::vector<Engine::Ref<Engine::GameObject>> rocket;  // reused shot after shot
    float height = 2.0f;
    float rocketMoveTime = 1.0f;  // one flight; also the span the arc is sampled over
    Engine::Ref<Engine::BoxCollider> wayCollider;  // flat, along the arc, for the eraser
    Engine::Ref<Warriors::CollisionCheckerInSphere> destroyObjectsCollider;
    // Two explosion effects used in turn (objects with a particle system that plays when
    // they are activated).
    std::vector<Engine::Ref<Engine::GameObject>> destroyRocketParticle;
    glm::vec4 color{1.0f};

    // A model with rockets, two explosions, the blast and the eraser's collider as children,
    // in the template scene.
    static Engine::GameObject& BuildTemplate(Engine::World& world, const std::string& name,
                                             int rockets = 4);

    // launcher: a component of the tower that implements IRocketLauncher.
    void OnSpawned(const glm::vec4& ownerColor, Engine::Component* launcher,
                   const std::string& rocketMaterial, WayPathPool* pool);
    void OnDespawned();

    void UpdatePath(const glm::vec3& endPos, const glm::vec3& startPos);
    void WayPathCreated(Houses::Building* endHouse, const glm::vec3& endPos);
    // One shot along the path.
    void Attack();
    void DestroyWay() override;
    bool CheckWayPlayers(const IOwner* owner) const;
    bool CheckOwnerOfEnemyHouse() const;
    bool CheckHouseLevelOfEnemyHouse() const;

    // The sound library's PlayFirst; optional.
    void SetPlayFirst(SoundSink playFirst) { playFirst_ = std::move(playFirst); }

    bool IsExist() const { return pool_ != nullptr; }
    const std::vector<glm::vec3>& LinePoints() const { return line_; }
    const std::vector<glm::vec3>& EndWayPath() const { return endWayPath_; }
    bool EndWayCircleShown() const { return endWayCircleShown_; }
    const glm::vec3& EndWayCircle() const { return endWayCircle_; }
    const std::string& RocketMaterial() const { return rocketMaterial_; }
    Houses::Building* EndWayPathHouse() const { return endWayPathHouse_.Get(); }
    // Rockets fired along the path since it was spawned.
    int Launches() const { return launches_; }

private:
    IRocketLauncher* Launcher() const;
    Engine::GameObject& EmptyObject();
    void Land(std::size_t index, const glm::vec3& startPosition);
    void EndFlights();
    void PlaceCollider();

    Engine::Ref<Engine::Component> curRocketTower_;
    Engine::Ref<Houses::Building> endWayPathHouse_;
    Engine::Ref<Engine::GameObject> emptyObject_;
    std::vector<glm::vec3> line_;
    std::vector<glm::vec3> endWayPath_;
    std::vector<Engine::Tween> flights_;  // by rocket
    Engine::Tween createPathTween_;       // the arc's sampling jump
    std::string rocketMaterial_;
    glm::vec3 endWayCircle_{0.0f};
    bool endWayCircleShown_ = false;
    bool isPathCreating_ = false;
    int launches_ = 0;
    SoundSink playFirst_;
    WayPathPool* pool_ = nullptr;
};

class WayPathPool {
public:
    WayPathPool(Engine::World& world, const Engine::GameObject& model,
                const std::string& groupName = "WayPaths");
    WayPath* Spawn(const glm::vec4& ownerColor, Engine::Component* launcher,
                   const std::string& rocketMaterial);
    void Despawn(WayPath& path);
    // Handed to every path it spawns.
    void SetPlayFirst(WayPath::SoundSink playFirst) { playFirst_ = std::move(playFirst); }
    std::size_t NumActive() const { return pool_.NumActive(); }

private:
    const Engine::GameObject& model_;
    MemoryPools::GenericPool<WayPath> pool_;
    WayPath::SoundSink playFirst_;
};

}  // namespace Game::Ways
