#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "game/art/DrawContext.h"
#include "game/art/DrawRegistry.h"

namespace Engine {
class Component;
class GameObject;
class RenderLibrary;
class World;
struct RenderFrame;
}  // namespace Engine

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
// empty and is dropped), so a frame costs what is drawn, not what exists. Each kind is drawn
// by its own drawer, registered in game/art/DrawKinds.cpp.
class GameSceneDrawer {
public:
    GameSceneDrawer(Engine::World& world, const Engine::RenderLibrary& library);
    ~GameSceneDrawer();

    void Build(Engine::RenderFrame& frame);

    // What the last Build saw, for tests and the screenshot report.
    using Counts = DrawCounts;
    const Counts& LastCounts() const { return counts_; }
    // Scene walks so far: once per change in what exists, not once per frame.
    int Walks() const { return walks_; }

private:
    struct Drawable {
        Engine::Ref<Engine::Component> component;
        IKindDrawer* drawer;
    };
    void Walk();
    void Collect(Engine::GameObject& object,
                 std::vector<std::pair<int, Engine::Component*>>& found);
    void AddBursts(Engine::RenderFrame& frame, double now);

    Engine::World& world_;
    DrawRegistry registry_;
    std::vector<IKindDrawer*> inLayerOrder_;
    Counts counts_;
    // In draw order: by layer, then as the scenes hold them.
    std::vector<Drawable> drawables_;
    uint64_t walkedAt_ = ~uint64_t{0};
    int walks_ = 0;
    std::vector<Burst> bursts_;
};

}  // namespace Game::Art
