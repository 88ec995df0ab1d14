#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Ref.h"
#include "game/art/GestureMarks.h"

namespace Engine {
class GameObject;
class MeshRenderer;
class ParticleSystem;
class TrailRenderer;
class RenderLibrary;
class World;
struct RenderFrame;
}  // namespace Engine
namespace Game::Houses {
class Building;
class House;
class HouseArt;
class RocketTowerArt;
}  // namespace Game::Houses
namespace Game::Levels {
class AuthoredBuilding;
class AuthoredEnvironment;
class AuthoredMine;
class AuthoredSheepHerd;
class AuthoredWall;
class LevelView;
class ObstacleLook;
}  // namespace Game::Levels
namespace Game::Player {
class HumanPlayerController;
class PlayerController;
}  // namespace Game::Player
namespace Game::Warriors {
class WarriorBase;
}
namespace Game::Ways {
class PathLine;
class WayPath;
}  // namespace Game::Ways

namespace Game::Art {

// Turns the game's scene into a frame each frame: the ground and props of the current
// environment, buildings by their shown stage mesh in their owner's colour, ways and rocket
// paths as ribbons, warriors as bobbing jelly cubes, obstacles, mines, walls, sheep, blob
// shadows, the houses' effects (hits, stage changes, captures, debris, the speed-up) and the
// UI canvases over it all. Reads the game components' own look data; changes nothing in the
// game except taking the hit effects the houses queue for a renderer.
//
// What to draw is found by walking the scenes only when objects were made since the last
// walk; otherwise the list of drawables from then is read again (what went away reads as
// empty and is dropped), so a frame costs what is drawn, not what exists.
class GameSceneDrawer {
public:
    GameSceneDrawer(Engine::World& world, const Engine::RenderLibrary& library);
    ~GameSceneDrawer();

    void Build(Engine::RenderFrame& frame);

    // What the last Build saw, for tests and the screenshot report.
    struct Counts {
        int buildings = 0;
        int warriors = 0;
        int ways = 0;
        int obstacles = 0;
        // Texts the UI canvases drew: the building overlays' levels and any screen's.
        int labels = 0;
        int items = 0;  // mines, wall elements, sheep
        int props = 0;
        int rocketPaths = 0;
        int rockets = 0;  // in flight
        int effects = 0;  // particle systems playing
    };
    const Counts& LastCounts() const { return counts_; }
    // Scene walks so far: once per change in what exists, not once per frame.
    int Walks() const { return walks_; }

private:
    enum class BurstKind { Hit, Stage, Capture, Debris };
    struct Burst {
        glm::vec3 position;
        glm::vec4 color;
        double born;
        BurstKind kind;
    };
    // A building's effect counters as last seen, to notice a new stage or owner.
    struct Seen {
        int stagePlays = 0;
        int debrisPlays = 0;
        const Player::PlayerController* owner = nullptr;
    };
    struct Drawables {
        std::vector<Engine::Ref<Houses::Building>> buildings;
        std::vector<Engine::Ref<Levels::AuthoredBuilding>> authored;
        std::vector<Engine::Ref<Warriors::WarriorBase>> warriors;
        std::vector<Engine::Ref<Ways::PathLine>> lines;
        std::vector<Engine::Ref<Ways::WayPath>> paths;
        std::vector<Engine::Ref<Levels::ObstacleLook>> obstacles;
        std::vector<Engine::Ref<Levels::AuthoredMine>> mines;
        std::vector<Engine::Ref<Levels::AuthoredWall>> walls;
        std::vector<Engine::Ref<Levels::AuthoredSheepHerd>> herds;
        std::vector<Engine::Ref<Levels::AuthoredEnvironment>> environments;
        std::vector<Engine::Ref<Engine::MeshRenderer>> renderers;
        std::vector<Engine::Ref<Engine::ParticleSystem>> effects;
        std::vector<Engine::Ref<Engine::TrailRenderer>> trails;
        std::vector<Engine::Ref<Player::HumanPlayerController>> humans;
        std::vector<Engine::Ref<Levels::LevelView>> maps;
    };
    void Walk();
    void Collect(Engine::GameObject& object);
    void DrawBuilding(Houses::Building& building, Engine::RenderFrame& frame, double now);
    // The side's flag with its emblem beside the building.
    void DrawEmblem(const Houses::Building& building, const Houses::HouseArt* art,
                    const glm::vec4& color, Engine::RenderFrame& frame);
    // The parts at their nodes (the launcher turned to its aim); false without art.
    bool DrawRocketTower(const Houses::RocketTowerArt& art, const glm::vec4& color,
                         Engine::RenderFrame& frame);
    void DrawPath(Ways::WayPath& path, Engine::RenderFrame& frame);
    void DrawEffects(Engine::RenderFrame& frame);
    void DrawWarrior(Warriors::WarriorBase& warrior, Engine::RenderFrame& frame);
    void DrawItems(Engine::RenderFrame& frame);
    // fieldHalf: half the field's ground size (x, z).
    void DrawProps(const Levels::AuthoredEnvironment* env, glm::vec2 fieldHalf,
                   Engine::RenderFrame& frame);
    void DrawSpeedUp(const glm::vec3& position, Engine::RenderFrame& frame) const;
    void AddBursts(Engine::RenderFrame& frame, double now);

    Engine::World& world_;
    const Engine::RenderLibrary& library_;
    Counts counts_;
    Drawables drawables_;
    uint64_t walkedAt_ = ~uint64_t{0};
    int walks_ = 0;
    std::unordered_map<const Houses::Building*, Seen> seen_;
    std::vector<Burst> bursts_;
    GestureMarks gestures_;
    float time_ = 0.0f;
    // By warrior type, looked up once: a thousand name lookups a frame add up.
    std::array<int, 4> warriorMeshes_{};
    glm::vec4 obstacleColor_{0.55f, 0.55f, 0.58f, 1.0f};
};

}  // namespace Game::Art
