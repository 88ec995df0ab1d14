#pragma once

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {
class GameObject;
class RenderLibrary;
class World;
struct RenderFrame;
}  // namespace Engine

namespace Game::Art {

// Turns the game's scene into a frame each frame: the ground of the current environment,
// buildings by their shown stage mesh in their owner's colour with their level above them,
// ways as scrolling ribbons, warriors as bobbing jelly cubes, obstacles, blob shadows and the
// houses' hit effects. Reads the game components' own look data; changes nothing in the game
// except taking the hit effects the houses queue for a renderer.
class GameSceneDrawer {
public:
    GameSceneDrawer(Engine::World& world, const Engine::RenderLibrary& library);

    void Build(Engine::RenderFrame& frame);

    // What the last Build saw, for tests and the screenshot report.
    struct Counts {
        int buildings = 0;
        int warriors = 0;
        int ways = 0;
        int obstacles = 0;
        int labels = 0;
    };
    const Counts& LastCounts() const { return counts_; }

private:
    struct Burst {
        glm::vec3 position;
        glm::vec4 color;
        double born;
    };
    void Visit(Engine::GameObject& object, Engine::RenderFrame& frame);
    void AddBursts(Engine::RenderFrame& frame, double now);

    Engine::World& world_;
    const Engine::RenderLibrary& library_;
    Counts counts_;
    std::vector<Burst> bursts_;
    float time_ = 0.0f;
    glm::vec4 obstacleColor_{0.55f, 0.55f, 0.58f, 1.0f};
};

}  // namespace Game::Art
