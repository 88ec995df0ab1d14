#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "core/pools/GenericPool.h"
#include "engine/core/Ref.h"
#include "game/ways/Way.h"

namespace Game::Houses {
class Building;
class SelectableBuilding;
}  // namespace Game::Houses
namespace Game::Player {
class PlayerController;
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
    virtual Player::PlayerController* LauncherOwner() const = 0;
    // Asked by the computer player each decision: the tower itself judges whether its path is
    // still worth firing along, and destroys it if not.
    virtual void TryToDestroyLine() = 0;
};

// A rocket tower's firing arc from the tower to a target point. The points are the drawn line
// (first near the tower, last at the target) that a renderer reads.
class WayPath : public Way {
public:
    float height = 2.0f;
    float rocketMoveTime = 1.0f;
    glm::vec4 color{1.0f};

    // launcher: a component of the tower that implements IRocketLauncher.
    void OnSpawned(const glm::vec4& ownerColor, Engine::Component* launcher,
                   const std::string& rocketMaterial, WayPathPool* pool);
    void OnDespawned();

    void UpdatePath(const glm::vec3& endPos, const glm::vec3& startPos);
    void WayPathCreated(Houses::Building* endHouse, const glm::vec3& endPos);
    void DestroyWay() override;
    bool CheckWayPlayers(const Player::PlayerController* owner) const;
    bool CheckOwnerOfEnemyHouse() const;
    bool CheckHouseLevelOfEnemyHouse() const;

    bool IsExist() const { return pool_ != nullptr; }
    const std::vector<glm::vec3>& LinePoints() const { return line_; }
    const std::vector<glm::vec3>& EndWayPath() const { return endWayPath_; }
    bool EndWayCircleShown() const { return endWayCircleShown_; }
    const std::string& RocketMaterial() const { return rocketMaterial_; }

private:
    IRocketLauncher* Launcher() const;

    Engine::Ref<Engine::Component> curRocketTower_;
    Engine::Ref<Houses::Building> endWayPathHouse_;
    std::vector<glm::vec3> line_;
    std::vector<glm::vec3> endWayPath_;
    std::string rocketMaterial_;
    glm::vec3 endWayCircle_{0.0f};
    bool endWayCircleShown_ = false;
    bool isPathCreating_ = false;
    WayPathPool* pool_ = nullptr;
};

class WayPathPool {
public:
    WayPathPool(Engine::World& world, const Engine::GameObject& model,
                const std::string& groupName = "WayPaths");
    WayPath* Spawn(const glm::vec4& ownerColor, Engine::Component* launcher,
                   const std::string& rocketMaterial);
    void Despawn(WayPath& path);

private:
    const Engine::GameObject& model_;
    MemoryPools::GenericPool<WayPath> pool_;
};

}  // namespace Game::Ways
