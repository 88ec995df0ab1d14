/*
 * Drives the game from the start signal through loading, starting, winning and replacing levels.
 * Loading runs in a fixed order: DisposeLastLevel, CreateLevel, InitLevel; StartLevel is a
 * separate step, so a loaded level can wait. The runtime flags from Constants() decide between the
 * normal and the daily challenge path, and levelWon_ and canShowInter_ carry a victory over to the
 * gold payout and the interstitial flow. Initialize must run first, since it makes the
 * subscriptions that everything else hangs on.
 */
#include "game/GameController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reactive/FrameWatch.h"
#include "engine/render/Camera.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/TweenManager.h"
#include "engine/util/Log.h"
#include "game/houses/Building.h"
#include "game/houses/House.h"
#include "game/levels/ChangedConstants.h"
#include "game/levels/LevelController.h"
#include "game/levels/LevelsContainer.h"
#include "game/levels/LevelsFactory.h"
#include "game/levels/LevelsSetting.h"
#include "game/levels/PlayerDataProvider.h"
#include "game/player/PlayerController.h"
#include "game/signals/GameStartSignal.h"
#include "services/TolvekWrapper.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsPlacements.h"
#include "services/ads/TolvekApp.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/config/ConfigManager.h"
#include "support/MonoEventsBroadcaster.h"
#include "support/SignalBus.h"

namespace Game {
namespace {

using Enums::BuildingsType;
using Enums::LevelState;

// Callers test the result for null and look it up again inside delayed callbacks instead of
// keeping the pointer.
Other::ChangedConstants* Constants() {
    return Other::ChangedConstants::Instance();
}

}  // namespace

// Keeps references only, so all seven objects must outlive the controller; its destructor still
// reaches some of them through Dispose.
GameController::GameController(Engine::World& world, Core::SignalBus& signalBus,
                               Core::MonoEventsBroadcaster& monoEventsBroadcaster,
                               Player::PlayerDataProvider& playerDataProvider,
                               Levels::LevelsFactory& levelsFactory,
                               Levels::LevelsSetting& levelSettings,
                               Levels::LevelsContainer& levelsContainer)
    : world_(world),
      signalBus_(signalBus),
      monoEventsBroadcaster_(monoEventsBroadcaster),
      playerDataProvider_(playerDataProvider),
      levelsFactory_(levelsFactory),
      levelSettings_(levelSettings),
      levelsContainer_(levelsContainer) {}

GameController::~GameController() {
    Dispose();
}

void GameController::Initialize() {
    subscriptions_.Add(
        signalBus_.Subscribe<Signals::GameStartSignal>([this] { OnGameStartSignal(); }));
    subscriptions_.Add(monoEventsBroadcaster_.ApplicationFocusChanged.Subscribe(
        [this](bool focus) { OnFocusChanged(focus); }));
    subscriptions_.Add(monoEventsBroadcaster_.ApplicationPauseChanged.Subscribe(
        [this](bool paused) { OnPauseStateChanged(paused); }));
    subscriptions_.Add(monoEventsBroadcaster_.ApplicationQuit.Subscribe(
        [this] { playerDataProvider_.SaveData(); }));

    // The type is set before the flags copy it below, and that copy is made before the value watch
    // is added. SetStartSettings comes last because it reads the type back from the player data.
    playerDataProvider_.SetGameType(Enums::GameSettingType::Military);
    if (auto* constants = Constants()) {
        subscriptions_.Add(constants->gameSettingTypeChanged.Subscribe(
            [this](Enums::GameSettingType type) { GameSettingTypeChanged(type); }));
        constants->GameSettingType().SetValue(playerDataProvider_.GameType());
        subscriptions_.Add(Engine::ObserveEveryValueChanged(
            world_.Watches(), [constants] { return constants->GameSettingType().Value(); },
            [this](Enums::GameSettingType type) { playerDataProvider_.ChangeGameType(type); },
            constants));
        constants->SetIsAdAvailableOnLevel(true);
    } else {
        Engine::Log::Error("GameController: the runtime flags are not set up");
    }
    levelSettings_.Initialize();
    levelSettings_.SetStartSettings(playerDataProvider_.GameType());
}

void GameController::Dispose() {
    // Makes a second call harmless: the destructor calls Dispose again after an explicit one.
    if (disposed_) return;
    disposed_ = true;
    *alive_ = false;
    // Comes after the alive flag is cleared, so a flow that resumes because of the cancellation
    // already finds it false and returns without touching members.
    lifetime_.Cancel();
    delayTweenToInter_.Kill();
    subscriptions_.Dispose();
    DisposeLastLevel();
}

void GameController::OnGameStartSignal() {
    adsManager_ = Tolvek::TolvekWrapper::AdsManager();
    if (auto config = Tolvek::TolvekWrapper::ConfigManager()) gameConfig_ = config->GetConfig();
    if (auto analytics = Tolvek::TolvekWrapper::AnalyticsManager())
        analyticsManager_ = analytics->Events();
    // From here on gameConfig_ is not null, even without a config manager. The null tests
    // elsewhere cover calls made before the start signal.
    if (!gameConfig_) gameConfig_ = std::make_shared<Tolvek::TolvekGameConfig>();

    // Only a player at index 0 goes straight into play; with a higher index the level is loaded
    // and waits for StartLevel.
    const int savedLevelIndex = playerDataProvider_.LevelIndex();
    LoadLevel();
    if (savedLevelIndex <= 0) StartLevel();
    ChangeCameraNormalTextures();
}

void GameController::LoadLevel() {
    if (Constants() && Constants()->IsDaileChallengeAccepted()) {
        LoadDailyChallengeLevel();
        return;
    }
    // The old level goes before the new one is made, so its watch and its clock hold can't reach
    // into the next level.
    DisposeLastLevel();
    CreateLevel(false);
    InitLevel();
}

void GameController::LoadDailyChallengeLevel() {
    DisposeLastLevel();
    CreateLevel(true);
    InitLevel();
}

void GameController::CreateLevel(bool isDaily) {
    // Both indices are passed whatever the mode; isDaily tells the factory which applies.
    // levelIsDaily_ remembers the choice, because the global daily flags can change while this
    // level is still loaded.
    level_ = levelsFactory_.Create(playerDataProvider_.LevelIndex(),
                                   playerDataProvider_.DailyLevelIndex(), isDaily);
    levelIsDaily_ = isDaily;
    levelWon_ = false;
    if (!level_) Engine::Log::Error("GameController: no level could be made");
    // Counts attempts, so a load that yields no level is counted too, and levelView_ then
    // publishes null.
    ++levelLoads_;
    levelView_.SetValue(level_.get());
}

void GameController::DisposeLastLevel() {
    // Runs even when there is no level, so the ad gate is open again for the next one.
    canShowInter_ = true;
    HoldClock(false);  // a paused level that goes away takes its pause with it
    if (!level_) return;
    // Order matters: the state watch holds a raw pointer to the level, so it goes first. Observers
    // of levelView_ then see null while the object still exists, and only after that is it
    // disposed and freed.
    disposable_.Clear();
    levelView_.SetValue(nullptr);
    level_->Dispose();
    level_.reset();
}

void GameController::InitLevel() {
    Levels::LevelController* level = level_.get();
    if (!level) return;
    // The watch lives in disposable_, which is cleared with the level, so a victory is reported
    // only for the level now loaded.
    disposable_.Add(Engine::ObserveEveryValueChanged(
        world_.Watches(), [level] { return level->State().Value(); },
        [this](LevelState state) {
            if (state == LevelState::Win) OnVictoryLevel();
        }));

    for (auto* building : level->Buildings()) {
        if (building->BuildingType() != BuildingsType::House) continue;
        auto* house = dynamic_cast<Houses::House*>(building);
        // Houses without an owner are skipped, since the parameters are looked up by the owner's
        // player type and the spawned warrior.
        const IOwner* owner = building->OwnerPtr();
        if (!house || !owner) continue;
        if (const auto* params =
                levelSettings_.GetCurrentHouseParams(owner->PlayerType(), house->SpawnedWarrior()))
            house->SetHouseParams(*params);
    }

    const int forceChange = gameConfig_ ? gameConfig_->force_change_env_after_level : 0;
    const int environments = levelSettings_.GetEnvironmentLength();
    if (forceChange > 0 && environments > 0) {
        // The loop takes the remainder, so environments repeat in a cycle. With a change every 5
        // levels and 3 environments, level index 23 gives 4, which wraps to 1. The test above
        // rules out dividing by zero and an endless loop.
        int q = playerDataProvider_.LevelIndex() / forceChange;
        while (q >= environments) q -= environments;
        playerDataProvider_.SetCurEnvironmentNumber(q);
    }
    const bool daily = Constants() && Constants()->IsDaileChallengeAccepted();
    ApplyEnvironment(playerDataProvider_.CurEnvironmentNumber(), daily);
}

void GameController::ApplyEnvironment(int environmentNumber, bool isDaily) {
    const Levels::EnvironmentSettings* setting =
        levelSettings_.GetNewEnvironmentSetting(environmentNumber, isDaily);
    // Without a setting or a level the look stays as it is.
    if (!setting || !level_) return;
    level_->ChangeEnvironment(levelSettings_.CurEnvironmentPrefab(), setting->bigObstacleMesh,
                              setting->smallObstacleMesh, setting->environmentMaterial);
}

void GameController::PrepareToNewLevel() {
    auto* constants = Constants();
    if (!constants) return;
    // Copies the accepted flag into the flag for the level being played; StartLevel, LoadNextLevel
    // and Restart read that copy.
    Other::ChangedConstants::SetIsDailyChallengeLevel(constants->IsDaileChallengeAccepted());
    constants->SetInterOnLevelCounter(0);
    // A timer left from the previous level would otherwise set the flag early and shorten the new
    // level's ad-free time.
    delayTweenToInter_.Kill();
    constants->SetIsLevelInterDelayEnded(false);
    const float delay =
        gameConfig_ ? static_cast<float>(gameConfig_->level_interstitial_delay) : 0.0f;
    delayTweenToInter_ = world_.Tweens().DelayedCall(
        delay,
        [] {
            if (auto* c = Constants()) c->SetIsLevelInterDelayEnded(true);
        },
        true);
}

void GameController::StartLevel() {
    // Must come before the analytics below, which read the daily flag it sets.
    PrepareToNewLevel();
    if (!level_) return;
    if (analyticsManager_) {
        const bool daily = Other::ChangedConstants::IsDailyChallengeLevel();
        // Indices count from 0 and reported numbers from 1, so index 0 is sent as 1.
        const int number = daily ? level_->DailyLevelIndex() + 1 : level_->LevelIndex() + 1;
        const bool boost = Constants() && Constants()->IsSpeedUpActive();
        analyticsManager_->trackLevelStarted(level_->GetLevelName(), number, 0,
                                             boost ? "{\"boost\": true}" : "{\"boost\": false}");
    }
    level_->StartLevel();
}

void GameController::OnVictoryLevel() {
    if (auto* constants = Constants()) constants->SetIsAdAvailableOnLevel(true);
    // Closes the gate for captures after the win. levelWon_ also tells a flow still waiting in its
    // ad break not to open it again.
    canShowInter_ = false;
    levelWon_ = true;
    const bool canIncreaseDaily = gameConfig_ && gameConfig_->show_challenge_per_level > 0;
    playerDataProvider_.IncrementLevelIndex(false, canIncreaseDaily);
}

void GameController::LoadNextLevel() {
    if (Other::ChangedConstants::IsDailyChallengeLevel()) {
        Other::ChangedConstants::SetIsDailyChallengeLevel(false);
        // Has to be cleared before LoadLevel, which would otherwise see it and load another daily
        // challenge.
        if (auto* constants = Constants()) constants->SetIsDaileChallengeAccepted(false);
    }
    LoadLevel();
}

void GameController::Restart() {
    if (Other::ChangedConstants::IsDailyChallengeLevel()) {
        if (auto* constants = Constants()) constants->SetIsDailyChallengeTryToPass(true);
        // Called directly, so the retry is a daily level whatever the accepted flag says.
        LoadDailyChallengeLevel();
    } else {
        LoadLevel();
    }
}

void GameController::RestartAndPlay() {
    LoadLevel();
    StartLevel();
}

int GameController::GetTotalEarnedGold(bool isGoldForDailyLevel) const {
    auto* constants = Constants();
    if (!constants) return 0;
    if (isGoldForDailyLevel) {
        // The victory already moved the daily index on: pay for the challenge that was won.
        const int dailyIndex = level_ && levelIsDaily_ && levelWon_
                                   ? level_->DailyLevelIndex()
                                   : playerDataProvider_.DailyLevelIndex();
        return constants->AmountOfGoldPerHouseOnDaily() *
               levelsContainer_.GetAmountOfHouses(dailyIndex);
    }
    // Counts every building that is not a Resource, whoever owns it: 7 buildings with 2 Resource
    // ones at 10 gold each pay 50. No level pays 0.
    int counted = 0;
    if (level_)
        for (auto* b : level_->Buildings())
            if (b->BuildingType() != BuildingsType::Resource) ++counted;
    return constants->AmountOfGoldPerHouse() * counted;
}

int GameController::GetEnvironmentPrice() {
    const auto* setting =
        levelSettings_.GetNewEnvironmentSetting(playerDataProvider_.CurEnvironmentNumber(), false);
    return setting ? setting->price : 0;
}

std::string GameController::GetEnvironmentIcon() const {
    return levelSettings_.GetEnvironmentIcon();
}

bool GameController::BuyNewEnviroment() {
    if (levelSettings_.GetEnvironmentLength() <= 0) return false;
    // Read before the environment number moves on, because the price belongs to the current
    // number.
    const int price = GetEnvironmentPrice();
    if (playerDataProvider_.Money() < price) return false;
    playerDataProvider_.SetMoney(playerDataProvider_.Money() - price);
    // CheckEnvironmentLength is given the number plus one before it is stored, so the stored
    // number is the one it returns.
    playerDataProvider_.SetCurEnvironmentNumber(
        levelSettings_.CheckEnvironmentLength(playerDataProvider_.CurEnvironmentNumber() + 1));
    const auto* setting =
        levelSettings_.GetNewEnvironmentSetting(playerDataProvider_.CurEnvironmentNumber(), false);
    if (analyticsManager_) {
        Engine::GameObject* env = levelSettings_.CurEnvironmentPrefab();
        // The second figure is the balance before the purchase: with 500 gold and a price of 200,
        // 300 is left and 200 and 500 are reported.
        analyticsManager_->trackSoftOutcome(price, price + playerDataProvider_.Money(),
                                            env ? env->Name() : std::string());
    }
    if (setting && level_)
        level_->ChangeEnvironment(levelSettings_.CurEnvironmentPrefab(), setting->bigObstacleMesh,
                                  setting->smallObstacleMesh, setting->environmentMaterial);
    return true;
}

void GameController::GetNewHouseParams(Houses::House& house, Enums::PlayerType playerType,
                                       Enums::WarriorType spawnWarriorType) {
    if (const auto* params = levelSettings_.GetCurrentHouseParams(playerType, spawnWarriorType))
        house.SetHouseParams(*params);
}

std::string GameController::GetLevelName() const {
    return level_ ? level_->GetLevelName() : std::string();
}

int GameController::GetCurrentLevelNumber() const {
    return playerDataProvider_.LevelIndex() + 1;
}

bool GameController::PauseLevel() {
    // The level is asked first and the clock is held only if it agrees, so a refused pause leaves
    // time running.
    if (disposed_ || !level_ || !level_->PauseLevel()) return false;
    HoldClock(true);
    return true;
}

bool GameController::ResumeLevel() {
    if (disposed_ || !level_ || !level_->ResumeLevel()) return false;
    HoldClock(false);
    return true;
}

bool GameController::IsLevelPaused() const {
    return level_ && level_->State().Value() == LevelState::Paused;
}

void GameController::HoldClock(bool hold) {
    // Repeated calls do nothing. Without this, a second hold would save the already stopped scale
    // of 0, and the release would restore 0 instead of the earlier speed.
    if (hold == clockHeld_) return;
    clockHeld_ = hold;
    if (pauseHold_) {
        pauseHold_(hold);
        return;
    }
    Engine::Time& time = world_.GetTime();
    if (hold) {
        scaleBeforeHold_ = time.TimeScale();
        time.SetTimeScale(0.0f);
    } else {
        time.SetTimeScale(scaleBeforeHold_);
    }
}

void GameController::ShowInterOnCapture() {
    if (disposed_) return;
    ShowInterOnCaptureFlow(alive_);
}

// The flag is taken by value, so the coroutine shares ownership of it and can still read it after
// the controller is gone. It must be tested after each co_await, before any member is used.
Engine::Flow GameController::ShowInterOnCaptureFlow(std::shared_ptr<bool> alive) {
    auto* constants = Constants();
    if (!constants || !gameConfig_) co_return;
    // The capture's one-second wait runs on real time, so it can end inside a pause.
    if (IsLevelPaused()) co_return;
    // With a maximum of 2 per level, counters 0 and 1 pass and 2 stops the flow.
    if (!canShowInter_ || !constants->IsLevelInterProgressAccepted() ||
        constants->InterOnLevelCounter() >= gameConfig_->level_interstitial_max_per_level ||
        Other::ChangedConstants::IsTouch() || !constants->IsLevelInterDelayEnded())
        co_return;

    const std::string placement = Tolvek::AdsPlacements::AD_INTERSTITIAL_HOUSE_DESTRUCTION;
    bool adBreakOpened = false;
    if (gameConfig_->level_interstitial_show_adbrake_screen > 0 && adsManager_ &&
        adsManager_->IsInterReady(placement)) {
        // Shut during the break, so another capture meanwhile returns at the test above instead of
        // opening a second one.
        canShowInter_ = false;
        adBreakOpened = true;
        monoEventsBroadcaster_.interStartShow.OnNext();
        co_await Engine::DelayRealtime(world_, constants->DelayToShowInterAfterAdBreak(),
                                       lifetime_.Token());
        if (!*alive) co_return;
        // A victory during the break keeps the interstitial closed for the rest of the level.
        canShowInter_ = !levelWon_;
    }
    bool shown = false;
    try {
        shown = co_await Tolvek::TolvekApp::ShowInterstitial(placement);
    } catch (const Engine::OperationCanceledException&) {
        // A cancelled show is an ad that never came; the break must still end.
    }
    if (!*alive) co_return;
    // An opened break is always closed, even if no ad came, but only an ad that was shown counts
    // towards the level's maximum.
    if (shown || adBreakOpened) monoEventsBroadcaster_.interEndShow.OnNext(false);
    if (shown) {
        if (auto* c = Constants()) c->SetInterOnLevelCounter(c->InterOnLevelCounter() + 1);
    }
}

void GameController::GameSettingTypeChanged(Enums::GameSettingType type) {
    // Stored first, because SetStartSettings reads the type back and LoadLevel then builds from
    // those settings. The new level is loaded but not started.
    playerDataProvider_.ChangeGameType(type);
    ChangeCameraNormalTextures();
    levelSettings_.SetStartSettings(playerDataProvider_.GameType());
    LoadLevel();
}

void GameController::ChangeCameraNormalTextures() {
    Engine::Camera* camera = Engine::Camera::Main(world_);
    if (!camera) return;
    Engine::GameObject& go = camera->GetGameObject();
    // Switches off the main camera's first child, if it has one.
    if (go.ChildCount() > 0) go.Child(0).SetActive(false);
}

void GameController::OnFocusChanged(bool focus) {
    if (!focus) playerDataProvider_.SaveData();
}

void GameController::OnPauseStateChanged(bool paused) {
    if (paused) playerDataProvider_.SaveData();
}

}  // namespace Game
