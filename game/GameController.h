#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "game/houses/GameServices.h"
#include "game/levels/ILevelInfo.h"

namespace Engine {
class World;
}
namespace Core {
class SignalBus;
class MonoEventsBroadcaster;
}  // namespace Core
namespace Game::Player {
class PlayerDataProvider;
}
namespace Game::Levels {
class LevelController;
class LevelsFactory;
class LevelsSetting;
class LevelsContainer;
}  // namespace Game::Levels
namespace Tolvek {
class AdsManager;
class TolvekGameConfig;
class ITolvekAnalitics;
}  // namespace Tolvek

namespace Game {

// The game-flow object of the game scene: owns the current level, loads, starts, restarts and
// advances levels, sells environments, pays for won levels, paces the capture interstitial and
// saves the progress when the application loses focus, pauses or quits.
class GameController : public IGameFlow {
public:
    GameController(Engine::World& world, Core::SignalBus& signalBus,
                   Core::MonoEventsBroadcaster& monoEventsBroadcaster,
                   Player::PlayerDataProvider& playerDataProvider,
                   Levels::LevelsFactory& levelsFactory, Levels::LevelsSetting& levelSettings,
                   Levels::LevelsContainer& levelsContainer);
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;
    ~GameController() override;

    void Initialize();
    void Dispose();

    const Engine::ReadOnlyReactiveProperty<Ways::ILevelInfo*>& Level() const override {
        return levelView_;
    }
    unsigned LevelLoads() const override { return levelLoads_; }
    Levels::LevelController* CurrentLevel() const { return level_.get(); }

    void StartLevel();
    // Pause as a hold: the level keeps every timer and way where it stood and the game clock
    // stops. Only from Started (resume only from Paused); false when nothing changed.
    bool PauseLevel();
    bool ResumeLevel();
    bool IsLevelPaused() const;
    // Stops (true) or releases (false) the game clock for a pause; the composition root hands in
    // the time-scale owner's 0 hold. Without one the world's time scale is set directly.
    using PauseHold = std::function<void(bool hold)>;
    void SetPauseHold(PauseHold hold) { pauseHold_ = std::move(hold); }
    void Restart();
    void RestartAndPlay();
    void LoadNextLevel();
    void LoadDailyChallengeLevel();
    int GetTotalEarnedGold(bool isGoldForDailyLevel) const;
    int GetEnvironmentPrice();
    std::string GetEnvironmentIcon() const;
    bool BuyNewEnviroment();
    // Starts an independent flow and returns at once.
    void ShowInterOnCapture() override;
    void GetNewHouseParams(Houses::House& house, Enums::PlayerType playerType,
                           Enums::WarriorType spawnWarriorType) override;
    std::string GetLevelName() const;
    int GetCurrentLevelNumber() const;

    bool CanShowInter() const { return canShowInter_; }

private:
    void HoldClock(bool hold);
    void OnGameStartSignal();
    void LoadLevel();
    void CreateLevel(bool isDaily);
    void InitLevel();
    void DisposeLastLevel();
    void PrepareToNewLevel();
    void OnVictoryLevel();
    void GameSettingTypeChanged(Enums::GameSettingType type);
    void ChangeCameraNormalTextures();
    void OnFocusChanged(bool focus);
    void OnPauseStateChanged(bool paused);
    void ApplyEnvironment(int environmentNumber, bool isDaily);
    Engine::Flow ShowInterOnCaptureFlow(std::shared_ptr<bool> alive);

    Engine::World& world_;
    Core::SignalBus& signalBus_;
    Core::MonoEventsBroadcaster& monoEventsBroadcaster_;
    Player::PlayerDataProvider& playerDataProvider_;
    Levels::LevelsFactory& levelsFactory_;
    Levels::LevelsSetting& levelSettings_;
    Levels::LevelsContainer& levelsContainer_;

    std::unique_ptr<Levels::LevelController> level_;
    Engine::ReactiveProperty<Ways::ILevelInfo*> levelView_{nullptr};
    unsigned levelLoads_ = 0;
    Engine::CompositeDisposable disposable_;     // per level
    Engine::CompositeDisposable subscriptions_;  // for the controller's life
    bool canShowInter_ = true;
    bool levelWon_ = false;
    bool levelIsDaily_ = false;
    Engine::Tween delayTweenToInter_;
    std::shared_ptr<Tolvek::AdsManager> adsManager_;
    std::shared_ptr<const Tolvek::TolvekGameConfig> gameConfig_;
    std::shared_ptr<Tolvek::ITolvekAnalitics> analyticsManager_;
    // Cleared when the controller goes away, so pending flows stop touching it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Engine::CancellationTokenSource lifetime_;
    bool disposed_ = false;
    PauseHold pauseHold_;
    bool clockHeld_ = false;
    float scaleBeforeHold_ = 1.0f;
};

}  // namespace Game
