#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/installers/SoundInstaller.h"
#include "engine/prefs/Preferences.h"
#include "engine/reactive/Disposable.h"
#include "game/levels/PlayerData.h"
#include "services/ServicesSettings.h"

namespace Engine {
class GameObject;
class RenderLibrary;
class Resources;
class World;
struct RenderFrame;
}  // namespace Engine
namespace Game {
class GameController;
}
namespace Game::Levels {
class LevelController;
}
namespace Game::Art {
class GameSceneDrawer;
}

namespace Core {

class GameApp;

struct GameSessionOptions {
    // Empty: the platform's assets folder.
    std::filesystem::path assetsRoot;
    // The platform store's folder (desktop); unset: the platform's default.
    std::optional<std::filesystem::path> dataDir;
    // A store of the caller's (tests keep one across runs); null: the platform's store.
    std::unique_ptr<Engine::Preferences> preferences;
    // Set: the run plays from this record in a memory store and saves nothing where the player
    // keeps his progress (a level picked to look at, a scenario, a test).
    std::optional<Game::Player::PlayerData> progress;
    // Stored integer settings ("Music", "Sounds", "Vibration") put in that memory store too.
    std::vector<std::pair<std::string, int>> settings;
    Tolvek::ServicesSettings services = MockServices();
    // No device: sound and haptics are recorded (the headless default).
    Installers::SoundOutput sound;
    // Seeds the gameplay random source; unset: the engine's default seed.
    std::optional<std::uint64_t> seed;
    // A JSON object of remote-configuration keys, applied once the services are up.
    std::string configOverrides;
    // A level list of the run's own (these ids in order), applied with the overrides.
    std::vector<std::string> levels;
    // Start the level the moment it is loaded, as the start button would.
    bool startLevel = false;
    // The screens: windows, HUD and popups over the map.
    bool screens = false;
    // The game's meshes and the scene drawer, for a front end that draws.
    bool drawing = false;
    // How the exit popup's "yes" leaves the game (the desktop ends its frame loop); empty, as on
    // the web where a page cannot quit, the popup is never offered.
    std::function<void()> quit;

    static Tolvek::ServicesSettings MockServices();
};

// A running game, the same for every front end (desktop, web, the command line's runs, the
// tests): the world, the composition, the drawing and the screens. Everything it does per
// frame runs inside the world's step, so a front end only chooses the frame times.
class GameSession {
public:
    explicit GameSession(GameSessionOptions options);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;
    // Tears the composition down and resets the process-wide state.
    ~GameSession();

    // An error in configOverrides (not an object, or values of the wrong type), else empty.
    static std::string CheckConfigOverrides(const std::string& overrides);

    // Serves a map document as "Levels/<id>" (a map file, a generated map); call before Start.
    void ServeMap(const std::string& id, const nlohmann::json& document, const std::string& origin);
    // Opens the splash scene; the frames do the rest.
    void Start();
    void Step(double frameTime);
    // What the application's quit announces (the progress is saved); a front end's last word.
    void Quit();
    // The scene and the screens into a render frame (a frame loop's build hook).
    void BuildFrame(Engine::RenderFrame& frame);

    Engine::World& World() const { return *world_; }
    GameApp& App() const { return *app_; }
    Engine::Resources& Resources() const;
    // Null until the game scene is up.
    Game::GameController* GameController() const;
    // Null until a level is loaded.
    Game::Levels::LevelController* Level() const;
    // Null unless drawing.
    Engine::RenderLibrary* Library() const { return library_.get(); }
    Game::Art::GameSceneDrawer* Drawer() const { return drawer_.get(); }

private:
    void ApplyConfig();
    void EveryFrame();

    GameSessionOptions options_;
    std::unique_ptr<Engine::World> world_;
    std::unique_ptr<Engine::RenderLibrary> library_;
    std::unique_ptr<GameApp> app_;
    std::unique_ptr<Game::Art::GameSceneDrawer> drawer_;
    Engine::Disposable everyFrame_;
};

}  // namespace Core
