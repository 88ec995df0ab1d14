/*
 * Owns the game scene's services and gives access to them. They are empty until InstallBindings,
 * so the accessors, which dereference them unchecked, may be used only after it; Initialize
 * follows, and Dispose may be called early or left to the destructor. C++ destroys members in
 * reverse order of declaration, so moving one changes which service outlives which.
 */
#pragma once

#include <memory>
#include <optional>

#include "core/installers/SoundInstaller.h"
#include "game/GameController.h"
#include "game/PoolContainer.h"
#include "game/houses/FortessBullet.h"
#include "game/levels/CustomLevelFactory.h"
#include "game/levels/LevelsContainer.h"
#include "game/levels/LevelsSetting.h"
#include "game/levels/MapInjection.h"
#include "game/player/HumanPlayerController.h"
#include "game/ways/WayBase.h"
#include "game/ways/WayPath.h"
#include "support/other/PoolableParticleSystem.h"
#include "support/pools/GenericPool.h"

namespace Game::Warriors {
class WarriorBase;
}

namespace Installers {

class ProjectInstaller;

// The game scene's objects, made in this order: the game controller, the level catalogue and
// settings, the level factory, the way and path pools, the warrior pool and its container.
// Lives as long as the game scene.
class GameSceneInstaller {
public:
    explicit GameSceneInstaller(ProjectInstaller& project);
    // Not copyable, as callbacks registered by InstallBindings capture this object's address.
    GameSceneInstaller(const GameSceneInstaller&) = delete;
    GameSceneInstaller& operator=(const GameSceneInstaller&) = delete;
    ~GameSceneInstaller();

    void InstallBindings();
    void Initialize();
    void Dispose();

    Game::GameController& GameController() { return *gameController_; }
    Game::Levels::LevelsContainer& LevelsContainer() { return *levelsContainer_; }
    Game::Levels::LevelsSetting& LevelsSetting() { return *levelsSetting_; }
    Game::PoolContainer& PoolContainer() { return *poolContainer_; }
    GameSceneSound& Sound() { return *sound_; }
    Game::Ways::WayBasePool& WayPool() { return *wayPool_; }
    Other::PoolableParticleSystem::Pool& NegativeParticlePool() { return *negativeParticlePool_; }

private:
    // Not owned; it must outlive this object, whose services are built with the project's signal
    // bus, broadcaster and player data.
    ProjectInstaller& project_;
    // Optional because it is built in InstallBindings, not in the constructor.
    std::optional<Game::Levels::LevelsContainer> levelsContainer_;
    std::optional<Game::Levels::LevelsSetting> levelsSetting_;
    Game::Levels::InjectionContext injection_;
    std::unique_ptr<Game::Levels::CustomLevelFactory> levelsFactory_;
    std::unique_ptr<Game::Ways::WayBasePool> wayPool_;
    std::unique_ptr<Game::Ways::WayPathPool> wayPathPool_;
    std::unique_ptr<Other::PoolableParticleSystem::Pool> negativeParticlePool_;
    std::unique_ptr<Game::Houses::FortessBullet::Pool> fortessBulletPool_;
    std::unique_ptr<Game::MemoryPools::GenericPool<Game::Warriors::WarriorBase>> warriorPool_;
    std::unique_ptr<Game::PoolContainer> poolContainer_;
    std::unique_ptr<Game::GameController> gameController_;
    // Declared after gameController_, so it is destroyed first; its watches read the controller.
    std::unique_ptr<GameSceneSound> sound_;
    Game::Player::HumanPlayerController::Feedback humanFeedback_;
    // Null until the config is first asked for through injection_; then held for the rest of this
    // object's life.
    std::shared_ptr<Tolvek::TolvekGameConfig> gameConfig_;
    bool disposed_ = false;
};

}  // namespace Installers
