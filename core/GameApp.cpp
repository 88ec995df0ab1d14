#include "core/GameApp.h"

#include "core/SplashLoader.h"
#include "core/installers/GameSceneInstaller.h"
#include "core/installers/ProjectInstaller.h"
#include "core/installers/UiSceneInstaller.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PlatformPreferences.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFraming.h"
#include "engine/resources/Resources.h"
#include "game/GameController.h"
#include "game/Layers.h"
#include "game/levels/LevelController.h"
#include "game/levels/LevelMapLoader.h"
#include "game/levels/LevelView.h"
#include "game/levels/LevelsSetting.h"
#include "game/levels/MapBehaviours.h"
#include "services/TolvekWrapper.h"
#include "support/other/CameraTransformMatrix.h"
#include "support/other/ScreenSizeHelper.h"
#include "ui/ads/TestAdsOverlay.h"

namespace Core {
namespace {

// Runs the scene's clean-up when the scene goes.
class SceneLifetime : public Engine::Component {
public:
    std::function<void()> onUnload;

protected:
    void OnDestroy() override {
        // The callback is moved out before it runs, so a second call finds it empty and does
        // nothing.
        if (auto f = std::exchange(onUnload, {})) f();
    }
};

// The layer table and the ground the finger's rays land on.
void AddLayersAndGround() {
    Engine::GameObject& layers = Engine::GameObject::Create("LayerMaskContainer");
    layers.AddComponent<Game::LayerMaskContainer>(Game::Layers::Masks());
    Engine::GameObject& ground = Engine::GameObject::Create("Ground");
    ground.SetLayer(Game::Layers::Ground);
    // A box 1 high centred at y = -0.5 has its top at -0.5 + 0.5 = 0, level with the map.
    ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<Engine::BoxCollider>().SetSize({60.0f, 1.0f, 80.0f});
}

// The camera looks down at the map from the player's side, framing the current map's play area
// on any screen shape.
void AddMainCamera(std::function<const Game::Levels::LevelView*()> currentMap, bool screens) {
    Engine::GameObject& go = Engine::GameObject::Create("Main Camera");
    go.SetTag("MainCamera");
    auto& camera = go.AddComponent<Engine::Camera>();
    camera.fieldOfView = 60.0f;
    go.AddComponent<Other::ScreenSizeHelper>();
    go.AddComponent<Other::CameraTransformMatrix>();
    go.GetTransform().SetPosition({0.0f, 30.0f, -14.0f});
    go.GetTransform().LookAt({0.0f, 0.0f, 1.0f});
    auto& framing = go.AddComponent<Engine::CameraFraming>();
    // With the screens the banner may come at any moment: its height stays clear, so the map
    // never jumps. Without them nothing covers the map (and recorded taps keep their aim).
    if (screens) framing.insets.y += UI::TestAdsOverlay::kBannerHeight;
    framing.areaSource = [currentMap = std::move(currentMap)]() -> std::optional<Engine::Box> {
        const Game::Levels::LevelView* map = currentMap();
        if (!map) return std::nullopt;
        // Roofs and labels stand up to about 3 units over the ground.
        const glm::vec2 half = map->size * 0.5f;
        return Engine::Box{{-half.x, 0.0f, -half.y}, {half.x, 3.0f, half.y}};
    };
}

}  // namespace

GameApp::GameApp(Engine::World& world, GameAppOptions options)
    : world_(world),
      onServicesReady_(std::move(options.onServicesReady)),
      screens_(options.screens),
      quit_(std::move(options.quit)) {
    preferences_ = options.preferences ? std::move(options.preferences)
                                       : std::make_unique<Engine::Preferences>(
                                             Engine::OpenPlatformPreferences(options.dataDir));
    resources_ = std::make_unique<Engine::Resources>(
        world, options.assetsRoot.empty() ? Engine::Resources::DefaultRoot() : options.assetsRoot);
    Game::Levels::RegisterLevelMapLoader(*resources_, &Game::Levels::AttachBehaviours);
    Game::Levels::RegisterEnvironmentLoader(*resources_);
    project_ = std::make_unique<Installers::ProjectInstaller>(world, *preferences_, *resources_,
                                                              std::move(options.services));
    project_->SetSoundOutput(std::move(options.sound));
}

GameApp::~GameApp() {
    // The objects use the stores and services held here: they go first.
    uiScene_.reset();
    if (gameScene_) gameScene_->Dispose();
    world_.DestroyAllObjects();
    gameScene_.reset();
    project_.reset();
    // Whatever the run left in process-wide state goes with it.
    Engine::ProcessState::ResetAll();
}

void GameApp::Start() {
    // The bindings set the broadcaster and declare the start signal, both used once scenes load.
    project_->InstallBindings();
    project_->Initialize();
    RegisterScenes();
    world_.LoadScene("Splash");
}

void GameApp::RegisterScenes() {
    world_.RegisterScene("Splash", [this](Engine::Scene&) {
        Engine::GameObject::Create("SplashLoader")
            .AddComponent<SplashLoader>()
            .Construct(project_->SignalBus(), onServicesReady_);
    });
    world_.RegisterScene("Game", [this](Engine::Scene&) {
        AddMainCamera(
            [this]() -> const Game::Levels::LevelView* {
                auto* level = gameScene_ ? gameScene_->GameController().CurrentLevel() : nullptr;
                return level ? level->View() : nullptr;
            },
            screens_);
        AddLayersAndGround();
        gameScene_ = std::make_unique<Installers::GameSceneInstaller>(*project_);
        gameScene_->InstallBindings();
        gameScene_->Initialize();
        Engine::GameObject::Create("SceneContext").AddComponent<SceneLifetime>().onUnload = [this] {
            if (gameScene_) gameScene_->Dispose();
        };
    });
    world_.RegisterScene("UI", [this](Engine::Scene&) {
        if (!gameScene_) return;
        uiScene_ = std::make_unique<Installers::UiSceneInstaller>(*project_, *gameScene_, screens_);
        uiScene_->SetQuit(quit_);
        uiScene_->InstallBindings();
        uiScene_->Initialize();
    });
}

}  // namespace Core
