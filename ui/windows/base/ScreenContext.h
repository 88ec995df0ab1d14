#pragma once

namespace Engine {
class World;
class Resources;
}  // namespace Engine
namespace Core {
class MonoEventsBroadcaster;
class TimeScaleOwner;
}  // namespace Core
namespace Game {
class GameController;
}
namespace Game::Player {
class PlayerDataProvider;
}

namespace UI {

struct UiSounds;
class HudController;

// What the screen controllers are built with; the UI composition owns every part.
struct ScreenContext {
    Engine::World& world;
    Engine::Resources& resources;
    Game::GameController& gameController;
    Game::Player::PlayerDataProvider& playerDataProvider;
    Core::MonoEventsBroadcaster& monoEventsBroadcaster;
    Core::TimeScaleOwner& timeScale;
    const UiSounds& sounds;
    HudController& hudController;
};

}  // namespace UI
