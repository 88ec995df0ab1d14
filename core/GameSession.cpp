/*
 * Builds one playable game from an options record and drives it until teardown. The constructor
 * makes the world, the app on top of it and, when drawing, the mesh library and scene drawer;
 * Start then opens the first scene and each Step advances the world. Two hooks reach back into the
 * session while it runs: one changes the remote configuration once the services are up, the other
 * starts a level as soon as it is loaded. Both read the stored options at that later time, so the
 * options must live as long as the session.
 */
#include "core/GameSession.h"

#include <nlohmann/json.hpp>

#include "core/GameApp.h"
#include "core/installers/GameSceneInstaller.h"
#include "engine/core/ProcessState.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferencesStorage.h"
#include "engine/reactive/Observer.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderLibrary.h"
#include "engine/resources/Resources.h"
#include "engine/util/Log.h"
#include "game/GameController.h"
#include "game/art/GameMeshes.h"
#include "game/art/GameSceneDrawer.h"
#include "game/levels/LevelController.h"
#include "game/levels/LevelMapLoader.h"
#include "game/levels/LevelsContainer.h"
#include "game/levels/MapBehaviours.h"
#include "services/TolvekWrapper.h"
#include "services/config/ConfigManager.h"
#include "services/config/GameConfigOverrides.h"

namespace Core {
namespace {

// Ids "a" and "b" give {"levels":[{"id":"a","isTutor":false},{"id":"b","isTutor":false}]}.
// Starting from an explicit array makes an empty list come out as [] and not null.
std::string LevelListJson(const std::vector<std::string>& ids) {
    nlohmann::json entries = nlohmann::json::array();
    for (const std::string& id : ids) entries.push_back({{"id", id}, {"isTutor", false}});
    return nlohmann::json{{"levels", entries}}.dump();
}

// A store in memory that starts with this record: nothing of the run reaches the player's own.
std::unique_ptr<Engine::Preferences> MemoryStoreWith(
    const Game::Player::PlayerData& progress,
    const std::vector<std::pair<std::string, int>>& settings) {
    Engine::Preferences seed(std::make_unique<Engine::MemoryPreferencesStorage>());
    seed.SetString("PlayerData", Game::Player::ToJson(progress));
    for (const auto& [key, value] : settings) seed.SetInt(key, value);
    // The seed store dies on return; its serialized text is what fills the store handed out.
    return std::make_unique<Engine::Preferences>(
        std::make_unique<Engine::MemoryPreferencesStorage>(seed.Serialize()));
}

}  // namespace

Tolvek::ServicesSettings GameSessionOptions::MockServices() {
    Tolvek::ServicesSettings s;
    s.providers = Tolvek::ProviderKind::Mock;
    return s;
}

// Tries the overrides on a throwaway config, so no running game is needed or touched. Two mistyped
// values give "the config overrides hold 2 values of the wrong type".
std::string GameSession::CheckConfigOverrides(const std::string& overrides) {
    if (overrides.empty()) return {};
    Tolvek::TolvekGameConfig scratch;
    const Tolvek::OverridesResult result =
        Tolvek::ApplyGameConfigOverrides(scratch, overrides, "config check");
    if (!result.accepted) return "the config overrides are not a JSON object";
    if (result.rejected > 0)
        return "the config overrides hold " + std::to_string(result.rejected) +
               " values of the wrong type";
    return {};
}

GameSession::GameSession(GameSessionOptions options) : options_(std::move(options)) {
    world_ = std::make_unique<Engine::World>();
    // Seeded before the app exists, so whatever the app draws from this source already follows the
    // seed.
    if (options_.seed) world_->GetRandom().Seed(*options_.seed);
    if (options_.drawing) {
        library_ = std::make_unique<Engine::RenderLibrary>();
        Game::Art::BuildGameMeshes(*library_);
    }

    GameAppOptions app;
    app.assetsRoot = options_.assetsRoot;
    app.dataDir = options_.dataDir;
    // A progress record wins over a store from the caller, and the extra settings count only
    // together with it.
    app.preferences = options_.progress ? MemoryStoreWith(*options_.progress, options_.settings)
                                        : std::move(options_.preferences);
    app.services = options_.services;
    app.sound = std::move(options_.sound);
    // Runs during the splash scene, long after this constructor; the captured pointer is why the
    // session must stay at one address.
    app.onServicesReady = [this] { ApplyConfig(); };
    app.screens = options_.screens;
    app.quit = options_.quit;
    app_ = std::make_unique<GameApp>(*world_, std::move(app));

    if (library_) drawer_ = std::make_unique<Game::Art::GameSceneDrawer>(*world_, *library_);
    if (options_.startLevel)
        everyFrame_ = world_->EveryUpdate().Subscribe([this](Engine::Unit) { EveryFrame(); });
}

// Users go before what they use: the frame hook reads the app, the drawer refers to the world and
// library, and the app's destructor still destroys objects in the world.
GameSession::~GameSession() {
    everyFrame_.Dispose();
    drawer_.reset();
    app_.reset();
    world_.reset();
    Engine::ProcessState::ResetAll();
}

void GameSession::ServeMap(const std::string& id, const nlohmann::json& document,
                           const std::string& origin) {
    // The document and origin are captured by copy because the template is built after this call
    // returns. Behaviours are attached only when the map loaded.
    app_->Resources().RegisterTemplate(
        std::string(Game::Levels::LevelsContainer::DEFAULT_PATH) + id,
        [document, origin](Engine::GameObject& root) {
            if (Game::Levels::LoadLevelMap(document, root, origin))
                Game::Levels::AttachBehaviours(root);
        });
}

void GameSession::Start() {
    app_->Start();
}

// Only raises the event; the session stays alive until its destructor runs.
void GameSession::Quit() {
    world_->GetInput().RaiseApplicationQuit();
}

void GameSession::Step(double frameTime) {
    world_->Step(frameTime);
}

void GameSession::BuildFrame(Engine::RenderFrame& frame) {
    if (drawer_) drawer_->Build(frame);
}

Engine::Resources& GameSession::Resources() const {
    return app_->Resources();
}

Game::GameController* GameSession::GameController() const {
    auto* scene = app_->GameScene();
    return scene ? &scene->GameController() : nullptr;
}

Game::Levels::LevelController* GameSession::Level() const {
    auto* controller = GameController();
    return controller ? controller->CurrentLevel() : nullptr;
}

void GameSession::ApplyConfig() {
    // With nothing to apply, a missing configuration is no error for this session.
    if (options_.configOverrides.empty() && options_.levels.empty()) return;
    auto manager = Tolvek::TolvekWrapper::ConfigManager();
    if (!manager || !manager->Provider()) {
        Engine::Log::Error(
            "The remote configuration did not start: the session's own settings "
            "are not applied");
        return;
    }
    // The record is shared: what is changed here is what the game reads.
    const auto config = manager->GetConfig();
    if (!options_.configOverrides.empty())
        Tolvek::ApplyGameConfigOverrides(*config, options_.configOverrides, "session config");
    // Comes after the overrides, so an explicit level list replaces any "levels" they set.
    if (!options_.levels.empty()) config->levels = LevelListJson(options_.levels);
}

void GameSession::EveryFrame() {
    if (options_.startLevel) {
        auto* level = Level();
        if (level && level->State().Value() == Enums::LevelState::Loaded) {
            GameController()->StartLevel();
            // Clearing the flag limits this to the first loaded level; later ones wait for the
            // player.
            options_.startLevel = false;
        }
    }
}

}  // namespace Core
