#pragma once

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {
class RenderLibrary;
struct RenderFrame;
}  // namespace Engine

namespace Game::Art {

// What one frame drew, by what players see rather than by component type.
struct DrawCounts {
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

enum class BurstKind { Hit, Stage, Capture, Debris };

// How long a burst of the kind plays, in seconds.
inline double BurstLife(BurstKind kind) {
    switch (kind) {
        case BurstKind::Stage:
            return 0.8;
        case BurstKind::Capture:
            return 1.0;
        case BurstKind::Debris:
            return 0.7;
        case BurstKind::Hit:
            break;
    }
    return 0.45;
}

// A short-lived spray of sparks that outlives the frame it was noticed in.
struct Burst {
    glm::vec3 position;
    glm::vec4 color;
    double born;
    BurstKind kind;
};

// Everything a kind's drawing may read or write during one frame.
struct DrawContext {
    Engine::RenderFrame& frame;
    const Engine::RenderLibrary& library;
    float time = 0.0f;      // game time, for animation
    double gameTime = 0.0;  // game time, for trails
    double now = 0.0;       // real time, for bursts
    DrawCounts& counts;
    std::vector<Burst>& bursts;
    // The environment's obstacle tint, for whatever is drawn after it.
    glm::vec4 obstacleColor{0.55f, 0.55f, 0.58f, 1.0f};
};

}  // namespace Game::Art
