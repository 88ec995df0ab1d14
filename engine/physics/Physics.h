#pragma once

namespace Engine {

class World;

// Colliders, queries, bodies and trigger contacts of one world.
class Physics {
public:
    explicit Physics(World& world) : world_(world) {}
    // One fixed step: bodies move, then trigger enter/exit events are delivered.
    void Step(float dt) {}

private:
    [[maybe_unused]] World& world_;
};

}  // namespace Engine
