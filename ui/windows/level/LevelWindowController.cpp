/*
 * Turns building ownership and levels into the strength bar, an interstitial decision and the bomb
 * offer, and handles the button taps. OnLevelLoaded stores the level, Open then watches its
 * players, and a change runs through OnHouseLevelChanged to the shares and the bomb check. The
 * bomb offer is a small state machine over flags and two delayed calls: a timer arms it, a weak
 * position of the human shows it, and a strike re-arms it. The ad flows are coroutines guarded by
 * busy_ and alive_.
 */
#include "ui/windows/level/LevelWindowController.h"

#include "game/SideColors.h"

#include <cmath>
#include <numeric>
#include <utility>

#include "engine/core/World.h"
#include "engine/reactive/FrameWatch.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "game/GameController.h"
#include "game/houses/Building.h"
#include "game/levels/ChangedConstants.h"
#include "game/levels/ILevelInfo.h"
#include "game/levels/PlayerDataProvider.h"
#include "game/player/PlayerController.h"
#include "services/ads/TolvekApp.h"
#include "services/analytics/ITolvekAnalitics.h"
#include "services/config/TolvekGameConfig.h"
#include "support/MonoEventsBroadcaster.h"
#include "ui/widgets/SimpleButton.h"
#include "ui/windows/base/UiServices.h"
#include "ui/windows/level/GameSpeedControl.h"
#include "ui/windows/level/HouseUiLayer.h"
#include "ui/windows/level/LevelProgressBar.h"
#include "ui/windows/level/LevelWindowView.h"

namespace UI {
namespace {

using Other::ChangedConstants;
ChangedConstants* Constants() {
    return ChangedConstants::Instance();
}

}  // namespace

LevelWindowController::LevelWindowController(LevelWindowView& view, const ScreenContext& context,
                                             HouseUiLayer& houseUiLayer)
    : WindowBaseController(view), view_(view), context_(context), houseUiLayer_(houseUiLayer) {}

// alive_ goes false first: a flow still waiting on an ad holds its own copy of the pointer and
// leaves on resuming, without touching the destroyed members.
LevelWindowController::~LevelWindowController() {
    *alive_ = false;
    Dispose();
}

void LevelWindowController::Initialize() {
    context_.monoEventsBroadcaster.ApplicationQuit
        .Subscribe([this](Engine::Unit) {
            subscriptions_.Clear();
            view_.UnSubscribeButtons();
        })
        .AddTo(subscriptions_);
    minValue_ = UiServices::Config().level_interstitial_progress_min;
    maxValue_ = UiServices::Config().level_interstitial_progress_max;
    view_.SubscribeButtons([this] { OnBackClick(); }, [this] { OnSpeedUpButtonClick(); },
                           [this] { OnPlayBombButtonClicked(); }, context_.sounds);
    view_.SubscribePlayerButtons([this] { OnPauseButtonClick(); },
                                 [this] { OnGameSpeedButtonClick(); }, context_.sounds);
    // The old level's watchers and timers go as soon as the level changes, since the watchers hold
    // pointers to its players.
    context_.gameController.Level()
        .SubscribeChanges([this](Game::Ways::ILevelInfo*) {
            progressBarDisposable_.Clear();
            houseOwnerChangedDisposable_.Clear();
            KillBombTweens();
            level_ = nullptr;
        })
        .AddTo(subscriptions_);
    // The load count is paired with the pointer so that a new load of the same level object still
    // counts as a change; the pointer alone would hide it.
    Engine::ObserveEveryValueChanged(
        context_.world.Watches(),
        [this] {
            return std::make_pair(context_.gameController.Level().Value(),
                                  context_.gameController.LevelLoads());
        },
        [this](std::pair<Game::Ways::ILevelInfo*, unsigned> loaded) {
            Game::Ways::ILevelInfo* level = loaded.first;
            if (level) OnLevelLoaded(*level);
        })
        .AddTo(subscriptions_);
}

// Either argument may be empty or null, and its button then stays hidden. The buttons follow these
// values at Open and after a boost ad, not at this call.
void LevelWindowController::SetPlayerControls(std::function<void()> pauseRequest,
                                              Windows::Level::GameSpeedControl* gameSpeed) {
    pauseRequest_ = std::move(pauseRequest);
    gameSpeed_ = gameSpeed;
}

void LevelWindowController::OnPauseButtonClick() {
    if (pauseRequest_) pauseRequest_();
}

void LevelWindowController::OnGameSpeedButtonClick() {
    if (!gameSpeed_) return;
    view_.SetGameSpeedText(gameSpeed_->OnSpeedButtonClick());
}

void LevelWindowController::Dispose() {
    KillBombTweens();
    progressBarDisposable_.Clear();
    houseOwnerChangedDisposable_.Clear();
    subscriptions_.Clear();
}

// Resets the bomb offer to its first showing, which has no cooldown, and hands the level to the
// overlays and the bar. The players are not watched yet; that waits for Open.
void LevelWindowController::OnLevelLoaded(Game::Ways::ILevelInfo& level) {
    KillBombTweens();
    canCheckToShowArmagedonButton_ = false;
    canShowArmagedonButton_ = false;
    isFirstArmagedonBombButtonShow_ = true;
    level_ = &level;
    houseUiLayer_.OnLevelLoaded(level);
    std::vector<glm::vec4> colors;
    // A null player still gets a grey entry, so colour indexes keep matching player indexes.
    for (Game::Player::PlayerController* p : level.Players())
        colors.push_back(Game::Sides::DisplayColor(p ? p->AnotherColor() : glm::vec4(0.5f)));
    view_.SetLevelProgressBarColors(colors);
}

void LevelWindowController::Open() {
    view_.Open();
    houseUiLayer_.Open();
    // A return from an ad break stops here: Close left the bomb flags and timers running, and the
    // button states are still those from before the break.
    if (ChangedConstants::IsAdBreakOpened()) return;
    SubscribePlayers();
    view_.InitLocalizationText();
    ChangedConstants* c = Constants();
    view_.InitBombButtonStock(context_.playerDataProvider.AmountOfBombs(), c ? c->BombPrice() : 0);
    view_.ChangeActiveStateOfBackButton(true);
    view_.pauseButton->GetGameObject().SetActive(static_cast<bool>(pauseRequest_));
    view_.gameSpeedButton->GetGameObject().SetActive(gameSpeed_ != nullptr);
    if (gameSpeed_) view_.SetGameSpeedText(gameSpeed_->Speed());
    // Both offers start hidden. SwitchBoostButtons decides which one this opening may have, so it
    // has to come after these lines.
    view_.ChangeActiveStateOfSpeedUpButton(false);
    view_.ChangeActiveStateOfBombButton(false);
    view_.ChangeActiveStateOfSpeedUpIcon(c && c->IsSpeedUpActive());
    view_.ChangeActiveStateOfPlayerMoney(false, context_.playerDataProvider.Money());
    SwitchBoostButtons();
}

void LevelWindowController::Close() {
    view_.Close();
    houseUiLayer_.Close();
    if (ChangedConstants::IsAdBreakOpened()) return;
    canShowArmagedonButton_ = false;
    canCheckToShowArmagedonButton_ = false;
    KillBombTweens();
}

// Both delayed calls capture this and change the bomb flags, so they must not outlive the level
// they were started for.
void LevelWindowController::KillBombTweens() {
    if (startDelayBombTween_) startDelayBombTween_.Kill();
    if (cooldownBombTween_) cooldownBombTween_.Kill();
}

// Sizes the tables to the level's player list and watches two values per player: the sum of house
// levels and the number of buildings. The old watchers are cleared first, so opening again doesn't
// double them.
void LevelWindowController::SubscribePlayers() {
    if (!level_) return;
    const auto& players = level_->Players();
    playersSumValue_.assign(players.size(), 0);
    playerHousesAmount_.clear();
    for (auto* p : players) playerHousesAmount_[p] = PlayersShare{};
    progressBarDisposable_.Clear();
    houseOwnerChangedDisposable_.Clear();
    for (Game::Player::PlayerController* p : players) {
        if (!p) continue;
        Engine::ObserveEveryValueChanged(
            context_.world.Watches(), [p] { return p->SumHouseLevel().Value(); },
            [this](int) { OnHouseLevelChanged(); })
            .AddTo(progressBarDisposable_);
    }
    for (Game::Player::PlayerController* p : players) {
        if (!p) continue;
        Engine::ObserveEveryValueChanged(
            context_.world.Watches(), [p] { return p->Buildings.Count(); },
            [this](std::size_t) { OnHouseLevelChanged(); })
            .AddTo(houseOwnerChangedDisposable_);
    }
}

// Refills the sums with raw house levels each time, because UpdateProgressBarSize overwrites them
// with adjusted ones. The shares are computed before the bomb check, which reads
// curPlayerAdventage_.
void LevelWindowController::OnHouseLevelChanged() {
    if (!level_) return;
    const auto& players = level_->Players();
    if (playersSumValue_.size() != players.size()) return;
    int playerCount = 0;
    int playerIndex = 0;
    for (std::size_t i = 0; i < players.size(); ++i) {
        Game::Player::PlayerController* p = players[i];
        if (!p) continue;
        playersSumValue_[i] = p->SumHouseLevel().Value();
        if (p->PlayerType() == Enums::PlayerType::Player) {
            playerCount = playersSumValue_[i];
            playerIndex = static_cast<int>(i);
        }
        playerHousesAmount_[p].amountOfHouses = static_cast<int>(p->Buildings.Count());
    }
    SetParamsToInterShowOnLevel(playerCount, playerIndex);
    if (CheckArmagedonButtonState()) ActivateArmagedonButton();
}

// Needs level_ set, which its caller checks. The config variant chooses the share tested against
// the band: 0 and 1 use the raw level sums, 2 and 3 the adjusted ones, and other values test
// nothing and leave the accepted flag as it was.
void LevelWindowController::SetParamsToInterShowOnLevel(int playerCount, int playerIndex) {
    // No levels on the map at all: the human's share is nothing, not 0/0.
    auto shareOf = [](long long part, long long total) {
        // With 30 of 120 levels this is 30 / 1.2 * 0.01 = 0.25, a fraction and not a percentage.
        return total > 0 ? static_cast<float>(part) / (static_cast<float>(total) * 0.01f) * 0.01f
                         : 0.0f;
    };
    const long long total = std::accumulate(playersSumValue_.begin(), playersSumValue_.end(), 0LL);
    curPlayerAdventage_ = shareOf(playerCount, total);
    ChangedConstants* c = Constants();
    const int variant = UiServices::Config().level_interstitial_variant;
    auto inBand = [this] {
        return minValue_ <= curPlayerAdventage_ && curPlayerAdventage_ <= maxValue_;
    };
    if (variant == 0 || variant == 1) {
        if (c) c->SetIsLevelInterProgressAccepted(inBand());
        UpdateProgressBarSize();
    } else if (variant == 2 || variant == 3) {
        // The bar update has to come first here: it fills allHouseLevels and rewrites the sums
        // that the next lines read.
        UpdateProgressBarSize();
        const long long weighted =
            std::accumulate(playersSumValue_.begin(), playersSumValue_.end(), 0LL);
        const auto& players = level_->Players();
        int own = 0;
        if (playerIndex >= 0 && static_cast<std::size_t>(playerIndex) < players.size())
            own = playerHousesAmount_[players[playerIndex]].allHouseLevels;
        // Replaces the raw share, so the bomb check that follows this call also works with the
        // adjusted one.
        curPlayerAdventage_ = shareOf(own, weighted);
        if (c) c->SetIsLevelInterProgressAccepted(inBand());
    } else {
        UpdateProgressBarSize();
    }
}

// Passes each player's level sum through its PlayersShare, writes the result back into
// playersSumValue_ and draws the bar from it. A second run on the same sums would take results for
// raw levels, so they must be refilled before each run. With no houses or towers the raw sums go
// to the bar unchanged.
void LevelWindowController::UpdateProgressBarSize() {
    int n = 0;
    for (Game::Houses::Building* b : level_->Buildings())
        if (b && (b->BuildingType() == Enums::BuildingsType::House ||
                  b->BuildingType() == Enums::BuildingsType::Tower))
            ++n;
    const auto& players = level_->Players();
    if (n > 0) {
        const int step = 100 / n;
        for (std::size_t j = 0; j < players.size(); ++j) {
            auto it = playerHousesAmount_.find(players[j]);
            if (it == playerHousesAmount_.end()) continue;
            PlayersShare& share = it->second;
            // With 4 houses and towers step is 25, so a player with 3 buildings gets 75 * 0.01 =
            // 0.75.
            share.share = static_cast<float>(share.amountOfHouses * step) * 0.01f;
            share.SetHouseLevels(playersSumValue_[j]);
            playersSumValue_[j] = share.allHouseLevels;
        }
    }
    view_.UpdateProgressBarSize(
        playersSumValue_, std::accumulate(playersSumValue_.begin(), playersSumValue_.end(), 0LL));
}

// Makes at most one offer per opening. CanShowSpeedUpBoost decides between them: the speed-up
// button needs it true, the bomb timer needs it false. A first-level setting of 0 or less turns
// its offer off, and a setting of 5 allows it from level number 5.
void LevelWindowController::SwitchBoostButtons() {
    const auto& config = UiServices::Config();
    ChangedConstants* c = Constants();
    if (!c) return;
    const int levelNumber = context_.gameController.GetCurrentLevelNumber();
    if (config.show_boost_button_on_level_screen > 0 && config.show_boost_button_first_level > 0 &&
        levelNumber >= config.show_boost_button_first_level && !c->IsSpeedUpActive() &&
        c->CanShowSpeedUpBoost()) {
        if (auto* a = UiServices::Analytics())
            a->trackRewardedOffer(Tolvek::AdsPlacements::AD_REWARDED_BOOST_ON_LEVEl);
        view_.ChangeActiveStateOfSpeedUpButton(true);
        return;
    }
    if (config.show_bomb_button_first_level > 0 &&
        levelNumber >= config.show_bomb_button_first_level && CanAffordBomb() &&
        !c->CanShowSpeedUpBoost()) {
        // The timer shows nothing by itself: it arms the check, and the button waits for the next
        // OnHouseLevelChanged.
        startDelayBombTween_ = context_.world.Tweens().DelayedCall(
            c->DelayToShowBombButton(), [this] { canCheckToShowArmagedonButton_ = true; }, true);
    }
}

bool LevelWindowController::CheckArmagedonButtonState() {
    ChangedConstants* c = Constants();
    if (c && canCheckToShowArmagedonButton_ && CanAffordBomb())
        canShowArmagedonButton_ = CheckPlayerAdventage();
    return canShowArmagedonButton_;
}

bool LevelWindowController::CanAffordBomb() const {
    const ChangedConstants* c = Constants();
    const auto& data = context_.playerDataProvider;
    return data.AmountOfBombs() > 0 || (c && data.Money() >= c->BombPrice());
}

// True when the human's share, scaled by the advantage factor, is below an even split among the
// players who own a building. With four owners the limit is 0.25: a share of 0.18 and a factor of
// 1.25 give 0.225, which passes.
bool LevelWindowController::CheckPlayerAdventage() const {
    if (!level_) return false;
    ChangedConstants* c = Constants();
    int owners = 0;
    for (auto* p : level_->Players())
        if (p && p->Buildings.Count() > 0) ++owners;
    const float advantage = c ? c->PlayerAdvantageToActivateArmagedon() : 1.0f;
    return owners > 0 && curPlayerAdventage_ * advantage < 1.0f / static_cast<float>(owners);
}

void LevelWindowController::ActivateArmagedonButton() {
    if (!canShowArmagedonButton_ || !canCheckToShowArmagedonButton_) return;
    // Both flags drop at once, so further house changes can't show the button again or start a
    // second cooldown while this one runs.
    canShowArmagedonButton_ = false;
    canCheckToShowArmagedonButton_ = false;
    if (isFirstArmagedonBombButtonShow_) {
        isFirstArmagedonBombButtonShow_ = false;
        view_.ChangeActiveStateOfBombButton(true);
        view_.ChangeActiveStateOfPlayerMoney(true, context_.playerDataProvider.Money());
        return;
    }
    ChangedConstants* c = Constants();
    cooldownBombTween_ = context_.world.Tweens().DelayedCall(
        c ? c->CooldownToShowBombButton() : 0.0f,
        [this] {
            // The balance may have shifted during the cooldown, so it is tested again. If the
            // human has caught up, the check is re-armed and the next showing counts as a first
            // one, without another wait.
            if (CheckPlayerAdventage()) {
                view_.ChangeActiveStateOfBombButton(true);
                view_.ChangeActiveStateOfPlayerMoney(true, context_.playerDataProvider.Money());
            } else {
                canCheckToShowArmagedonButton_ = true;
                isFirstArmagedonBombButtonShow_ = true;
            }
        },
        true);
}

// Looks for the highest level among the AI players' buildings, resources aside. The comparison is
// strict and starts at 0, so a level 0 building is never picked and a tie goes to the one met
// first: levels 3, 7, 7 give the first 7.
Game::Houses::Building* LevelWindowController::FindHouseToArmagedonAttack() const {
    if (!level_) return nullptr;
    Game::Houses::Building* best = nullptr;
    int bestLevel = 0;
    for (auto* p : level_->Players()) {
        if (!p || p->PlayerType() != Enums::PlayerType::AI) continue;
        for (const auto& ref : p->Buildings) {
            Game::Houses::Building* b = ref.Get();
            if (!b || b->BuildingType() == Enums::BuildingsType::Resource) continue;
            if (b->HouseLevel().Value() > bestLevel) {
                bestLevel = b->HouseLevel().Value();
                best = b;
            }
        }
    }
    return best;
}

// Checks that a bomb can be paid for, finds the target, strikes, then charges a bomb or coins.
// Every path past the target search re-arms the check, so a later house change can bring the offer
// back after the cooldown.
void LevelWindowController::OnPlayBombButtonClicked() {
    ChangedConstants* c = Constants();
    if (!c) return;
    auto& data = context_.playerDataProvider;
    const int price = c->BombPrice();
    // A bomb won in a daily challenge is spent before any coins.
    const bool owned = data.AmountOfBombs() > 0;
    if (!owned && data.Money() < price) return;
    // The target first: a strike with nothing to hit costs nothing.
    Game::Houses::Building* target = FindHouseToArmagedonAttack();
    canShowArmagedonButton_ = false;
    canCheckToShowArmagedonButton_ = false;
    view_.ChangeActiveStateOfBombButton(false);
    if (!target) {
        view_.ChangeActiveStateOfPlayerMoney(false, data.Money());
        canCheckToShowArmagedonButton_ = true;
        return;
    }
    target->UseArmagedon();
    if (owned) {
        data.SetAmountOfBombs(data.AmountOfBombs() - 1);
        view_.InitBombButtonStock(data.AmountOfBombs(), price);
        view_.ChangeActiveStateOfPlayerMoney(false, data.Money());
        canCheckToShowArmagedonButton_ = true;
        return;
    }
    // The view gets the balance from before the payment and subtracts the price itself, so this
    // must run before SetMoney.
    view_.UpdateMoneyAfterBombButtonClick(data.Money(), price);
    if (auto* a = UiServices::Analytics()) a->trackSoftOutcome(price, data.Money(), "bst_bomb");
    data.SetMoney(data.Money() - price);
    data.SaveData();
    canCheckToShowArmagedonButton_ = true;
}

void LevelWindowController::OnSpeedUpButtonClick() {
    // busy_ is shared with the back button, so neither flow can start while the other waits for
    // its ad.
    if (busy_) return;
    if (!UiServices::IsRewardedReady(Tolvek::AdsPlacements::AD_REWARDED_BOOST_ON_LEVEl)) {
        view_.ShowNoAdsText();
        return;
    }
    SpeedUpFlow();
}

Engine::Flow LevelWindowController::SpeedUpFlow() {
    busy_ = true;
    view_.ChangeActiveStateOfBackButton(false);
    view_.ChangeActiveStateOfSpeedUpButton(false);
    // This copy lives in the coroutine's frame, so it can still be read if the controller is
    // destroyed during the ad. No member may be used after the wait until it has been tested.
    auto alive = alive_;
    const bool earned =
        co_await Tolvek::TolvekApp::ShowRewarded(Tolvek::AdsPlacements::AD_REWARDED_BOOST_ON_LEVEl);
    if (!*alive) co_return;
    busy_ = false;
    ChangedConstants* c = Constants();
    if (earned && c) {
        c->SetIsSpeedUpActive(true);
        c->isSpeedUpActivated.OnNext(true);
        view_.ChangeActiveStateOfBackButton(true);
        view_.pauseButton->GetGameObject().SetActive(static_cast<bool>(pauseRequest_));
        view_.gameSpeedButton->GetGameObject().SetActive(gameSpeed_ != nullptr);
        if (gameSpeed_) view_.SetGameSpeedText(gameSpeed_->Speed());
        view_.ChangeActiveStateOfSpeedUpIcon(true);
    } else {
        view_.ChangeActiveStateOfBackButton(true);
        view_.pauseButton->GetGameObject().SetActive(static_cast<bool>(pauseRequest_));
        view_.gameSpeedButton->GetGameObject().SetActive(gameSpeed_ != nullptr);
        if (gameSpeed_) view_.SetGameSpeedText(gameSpeed_->Speed());
        view_.ChangeActiveStateOfSpeedUpButton(true);
    }
}

void LevelWindowController::OnBackClick() {
    if (busy_) return;
    BackFlow();
}

// Reports the restart as a failed level. Indexes go out one higher: level index 4 is sent as 5,
// and daily index 2 with the name abc as 3_abc.
void LevelWindowController::SendLevelEndEvent() {
    auto* a = UiServices::Analytics();
    ChangedConstants* c = Constants();
    if (!a || !level_) return;
    const bool boost = c && c->IsSpeedUpActive();
    const std::string name = context_.gameController.GetLevelName();
    if (!ChangedConstants::IsDailyChallengeLevel())
        a->trackLevelFailed(name, level_->LevelIndex() + 1, 0,
                            boost ? R"({"fail_type": "reload","boost": true})"
                                  : R"({"fail_type": "reload","boost": false})");
    else
        a->trackLevelExtraFailed(std::to_string(level_->DailyLevelIndex() + 1) + "_" + name,
                                 boost ? 1 : 0);
}

Engine::Flow LevelWindowController::BackFlow() {
    // One restart per tap, however fast the taps come.
    busy_ = true;
    view_.backButton->Button().interactable = false;
    auto alive = alive_;
    SendLevelEndEvent();
    const auto& config = UiServices::Config();
    // With show_inter_after_level at 5 the ad runs from level index 4 on. Without a level there is
    // no ad, but the restart still happens.
    if (level_ && level_->LevelIndex() >= config.show_inter_after_level - 1)
        co_await Tolvek::TolvekApp::ShowInterstitial(
            Tolvek::AdsPlacements::AD_INTERSTITIAL_LEVEL_RELOAD);
    if (!*alive) co_return;
    busy_ = false;
    view_.backButton->Button().interactable = true;
    const int levelNumber = context_.gameController.GetCurrentLevelNumber();
    // A restart allows the speed-up offer again, which in SwitchBoostButtons also keeps the bomb
    // timer from starting.
    if (ChangedConstants* c = Constants())
        if (config.show_boost_button_on_level_screen > 0 &&
            config.show_boost_button_first_level > 0 &&
            levelNumber >= config.show_boost_button_first_level)
            c->SetCanShowSpeedUpBoost(true);
    KillBombTweens();
    context_.gameController.Restart();
}

}  // namespace UI
