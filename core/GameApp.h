#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "core/installers/SoundInstaller.h"
#include "services/ServicesSettings.h"

namespace Engine {
class Preferences;
class Resources;
class World;
}  // namespace Engine

namespace Installers {
class ProjectInstaller;
class GameSceneInstaller;
class UiSceneInstaller;
}  // namespace Installers

namespace Core {

struct GameAppOptions {
    // Empty: the platform's assets folder.
    std::filesystem::path assetsRoot;
    // Null: the platform's store (the data folder on desktop, local storage on the web).
    std::unique_ptr<Engine::Preferences> preferences;
    std::optional<std::filesystem::path> dataDir;
    Tolvek::ServicesSettings services;
    // Once the services are up, before the game scene reads the remote configuration.
    std::function<void()> onServicesReady;
    // No device: sound and haptics are recorded.
    Installers::SoundOutput sound;
    // The screens (windows, HUD, popups); off, the UI scene holds only the building overlays.
    bool screens = false;
    // The exit popup's quit; empty: no exit popup.
    std::function<void()> quit;
};

// The whole game on one world: the run-long objects, the three scenes and their installers.
// Start() opens the splash scene; the frame loop does the rest.
class GameApp {
public:
    GameApp(Engine::World& world, GameAppOptions options);
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;
    ~GameApp();

    void Start();

    Engine::World& World() const { return world_; }
    Engine::Resources& Resources() const { return *resources_; }
    Engine::Preferences& Preferences() const { return *preferences_; }
    Installers::ProjectInstaller& Project() const { return *project_; }
    // While the game scene is loaded, else nullptr.
    Installers::GameSceneInstaller* GameScene() const { return gameScene_.get(); }
    // While the UI scene is loaded, else nullptr.
    Installers::UiSceneInstaller* UiScene() const { return uiScene_.get(); }

private:
    void RegisterScenes();

    Engine::World& world_;
    std::function<void()> onServicesReady_;
    bool screens_ = false;
    std::function<void()> quit_;
    std::unique_ptr<Engine::Preferences> preferences_;
    std::unique_ptr<Engine::Resources> resources_;
    std::unique_ptr<Installers::ProjectInstaller> project_;
    std::unique_ptr<Installers::GameSceneInstaller> gameScene_;
    std::unique_ptr<Installers::UiSceneInstaller> uiScene_;
};

}  // namespace Core
