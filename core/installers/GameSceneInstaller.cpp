/*
 * Builds the game scene's services and hands them to the maps through one injection context.
 * InstallBindings creates the level catalogue and settings first, then the pools and their
 * templates, then the factory, controller and sound that are built from them, and finally fills
 * the context. Initialize then starts the pool container, controller and sound in that order, and
 * Dispose stops sound and controller once. The project installer must have installed its own
 * bindings beforehand, since its broadcaster, constants and vibration manager are used here.
 */
#include "core/installers/GameSceneInstaller.h"

#include "core/installers/ProjectInstaller.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/util/Log.h"
#include "game/Layers.h"
#include "game/houses/GameServices.h"
#include "game/levels/ChangedConstants.h"
#include "game/player/HumanPlayerController.h"
#include "game/warriors/WarriorBase.h"
#include "game/ways/WayBase.h"
#include "game/ways/WayPath.h"
#include "services/TolvekWrapper.h"
#include "services/config/ConfigManager.h"
#include "sound/SoundsManager.h"
#include "support/MonoEventsBroadcaster.h"

namespace Installers {
namespace {

using Enums::WarriorType;
using Game::Warriors::WarriorBase;

// Authored warrior values: attack and defence per kind.
std::vector<WarriorBase::WarriorStats> WarriorStatsSettings() {
    // A field not set here keeps the default of WarriorStats, so Attack sets no defense and
    // Defense no attack, while Universal sets both to 2.
    std::vector<WarriorBase::WarriorStats> stats(4);
    stats[0].warriorType = WarriorType::Default;
    stats[1].warriorType = WarriorType::Attack;
    stats[1].attack = 2;
    stats[2].warriorType = WarriorType::Defense;
    stats[2].defense = 2;
    stats[3].warriorType = WarriorType::Universal;
    stats[3].attack = 2;
    stats[3].defense = 2;
    // What each warrior can load at a gold pile.
    for (auto& s : stats) s.resourcesAmount = 2;
    return stats;
}

}  // namespace

GameSceneInstaller::GameSceneInstaller(ProjectInstaller& project) : project_(project) {}

GameSceneInstaller::~GameSceneInstaller() {
    Dispose();
}

void GameSceneInstaller::InstallBindings() {
    Engine::World& world = project_.World();
    Engine::Resources& resources = project_.Resources();

    levelsContainer_.emplace(Game::Levels::LevelsContainer::FromResources(
        resources, []() -> std::optional<Game::Levels::LevelListTexts> {
            auto manager = Tolvek::TolvekWrapper::ConfigManager();
            // Until both conditions hold, the container gets no value instead of a config read too
            // early.
            if (!manager || !Tolvek::TolvekWrapper::IsInited()) return std::nullopt;
            auto config = manager->GetConfig();
            return Game::Levels::LevelListTexts{config->levels, config->challenge_levels};
        }));
    // Without authored settings the game still gets one default game type; environments and house
    // models stay empty, and the lookup function finds nothing. Either way levelsSetting_ is
    // filled before the controller takes it below.
    if (auto setting = Game::Levels::LevelsSetting::FromResources(resources))
        levelsSetting_.emplace(std::move(*setting));
    else
        levelsSetting_.emplace(
            std::vector<Game::Levels::GameTypeSettings>{Game::Levels::GameTypeSettings{}},
            std::vector<Game::Levels::EnvironmentSettings>{},
            std::vector<Game::Levels::EnvironmentSettings>{},
            std::map<std::string, Game::Levels::HouseModel>{},
            [](const std::string&) { return nullptr; });

    Engine::GameObject& wayModel = Game::Ways::WayBase::BuildTemplate(world, "Way");
    // Ways are only ever touched by what cuts them; they ignore each other, the ground and taps.
    for (auto* c : wayModel.GetComponentsInChildren<Engine::Collider>(true)) {
        c->GetGameObject().SetLayer(Game::Layers::WayImpact);
        // The layers are bit positions, so each is shifted into a mask: a layer numbered 3 would
        // add 8. This is done on the template before the pool receives it.
        c->SetExcludeLayers((1 << Game::Layers::WayImpact) | (1 << Game::Layers::Ground) |
                            (1 << Game::Layers::Select) | (1 << Game::Layers::Warrior));
    }
    wayPool_ = std::make_unique<Game::Ways::WayBasePool>(world, wayModel, "Ways");
    Engine::GameObject& pathModel = Game::Ways::WayPath::BuildTemplate(world, "WayPath");
    wayPathPool_ = std::make_unique<Game::Ways::WayPathPool>(world, pathModel, "WaysPath");
    // The burst shown when a house is hit.
    Engine::GameObject& hitModel = world.CreateTemplate("NegativeHouseParticle");
    hitModel.AddComponent<Engine::ParticleSystem>().duration = 0.6f;
    hitModel.AddComponent<Other::PoolableParticleSystem>();
    negativeParticlePool_ = std::make_unique<Other::PoolableParticleSystem::Pool>(
        world, hitModel, "NegativeParticleSystem", 5);
    fortessBulletPool_ = std::make_unique<Game::Houses::FortessBullet::Pool>(
        world, Game::Houses::FortessBullet::BuildTemplate(world), "FortessBullets");
    // Given no template, unlike the other pools: the three warrior models go to the pool container
    // as prefabs.
    warriorPool_ = std::make_unique<Game::MemoryPools::GenericPool<WarriorBase>>(
        world, Game::MemoryPools::GenericPool<WarriorBase>::Injector{}, "Warriors");
    Installers::WarriorPrefabs prefabs;
    // The return type is spelled out because a deduced one would drop the reference and try to
    // copy the template object.
    auto warriorModel = [&world](const char* name) -> Engine::GameObject& {
        Engine::GameObject& model = WarriorBase::BuildTemplate(world, name, WarriorStatsSettings());
        model.SetLayer(Game::Layers::Warrior);
        return model;
    };
    prefabs.warriorMilitaryPrefab = warriorModel("WarriorMilitary");
    prefabs.warriorZombiePrefab = warriorModel("WarriorZombie");
    prefabs.warriorShipPrefab = warriorModel("WarriorShip");
    poolContainer_ = std::make_unique<Game::PoolContainer>(
        *warriorPool_, project_.PlayerDataProvider(), std::move(prefabs));

    // injection_ is still empty here; the bindings follow below, so no level may be made before
    // this method ends.
    levelsFactory_ = std::make_unique<Game::Levels::CustomLevelFactory>(
        *levelsContainer_, injection_, poolContainer_.get());
    gameController_ = std::make_unique<Game::GameController>(
        world, project_.SignalBus(), project_.Broadcaster(), project_.PlayerDataProvider(),
        *levelsFactory_, *levelsSetting_, *levelsContainer_);
    sound_ = std::make_unique<GameSceneSound>(world, *gameController_, *levelsSetting_);
    auto playFirst = [](const std::string& key) { TolvekSound::SoundsManager::PlayFirst(key); };
    wayPathPool_->SetPlayFirst(playFirst);

    // What a map's components receive when the map is made (each takes its own in Construct).
    injection_.Bind<Game::IGameFlow>(*gameController_);
    injection_.Bind<Game::IPoolContainer>(*poolContainer_);
    injection_.Bind<Game::Ways::WayBasePool>(*wayPool_);
    injection_.Bind<Game::Ways::WayPathPool>(*wayPathPool_);
    injection_.Bind<Core::MonoEventsBroadcaster>(project_.Broadcaster());
    // The config is read once the services are up, when the first map is made.
    injection_.BindSource<Tolvek::TolvekGameConfig>([this]() -> Tolvek::TolvekGameConfig* {
        // Gives null while there is no manager and tries again at the next request. Once fetched,
        // the shared pointer in gameConfig_ keeps the object alive behind the raw pointer, and
        // later requests get the same config.
        if (!gameConfig_)
            if (auto manager = Tolvek::TolvekWrapper::ConfigManager())
                gameConfig_ = manager->GetConfig();
        return gameConfig_.get();
    });
    injection_.Bind<Game::IGameSounds>(*sound_);
    injection_.Bind<Game::Houses::FortessBullet::Pool>(*fortessBulletPool_);
    Core::VibrationManager* vibration = &project_.Sound().Vibration();
    // Kept in a member rather than a local, since the context is used when maps are made, after
    // this method has returned.
    humanFeedback_ = {playFirst, [vibration] { vibration->ConnectLine(); }};
    injection_.Bind<Game::Player::HumanPlayerController::Feedback>(humanFeedback_);
    levelsContainer_->SetNextRoundSink(
        [this](bool next) { project_.Constants().SetIsNextRound(next); });
}

void GameSceneInstaller::Initialize() {
    poolContainer_->Initialize();
    gameController_->Initialize();
    sound_->Initialize();
}

void GameSceneInstaller::Dispose() {
    // Reached both from an explicit call and from the destructor; the flag makes the second call
    // do nothing.
    if (disposed_) return;
    disposed_ = true;
    // Sound goes first: its watches read the controller, so they must end before it is disposed.
    if (sound_) sound_->Dispose();
    if (gameController_) gameController_->Dispose();
}

}  // namespace Installers
