#pragma once

namespace Engine {
class World;
}

namespace Core {

// Application-wide options: 60 frames a second, one finger.
class ApplicationController {
public:
    explicit ApplicationController(Engine::World& world) : world_(world) {}
    void Initialize();

private:
    Engine::World& world_;
};

}  // namespace Core
