/*
 * Runs the screen after a won level: it credits and reports the reward, may show an interstitial,
 * then fills the view and plays the coin animation. Money is credited before anything is
 * displayed, so later steps work back from the new balance to the old one. The flows for opening,
 * the rewarded video and the next level share busy_, which makes button taps do nothing while an
 * ad is awaited. Each flow copies alive_ before its first wait, because the controller may be
 * destroyed meanwhile and its members must not be touched then.
 */
#include "ui/windows/victory/VictoryWindowController.h"

#include <string>

#include "game/GameController.h"
#include "game/levels/ChangedConstants.h"
#include "game/levels/ILevelInfo.h"
#include "game/levels/PlayerDataProvider.h"
#include "services/ads/TolvekApp.h"
#include "services/analytics/ITolvekAnalitics.h"
#include "services/config/TolvekGameConfig.h"
#include "support/MonoEventsBroadcaster.h"
#include "ui/windows/base/UiServices.h"
#include "ui/windows/hud/HudController.h"
#include "ui/windows/victory/VictoryWindowView.h"

namespace UI {

using Other::ChangedConstants;

VictoryWindowController::VictoryWindowController(VictoryWindowView& view,
                                                 const ScreenContext& context)
    : WindowBaseController(view), view_(view), context_(context) {}

// Suspended flows hold their own copy of the shared flag, so they can still read false after this
// object is gone.
VictoryWindowController::~VictoryWindowController() {
    *alive_ = false;
    Dispose();
}

void VictoryWindowController::Initialize() {
    view_.SubscribeButtons([this] { OnNextButtonClick(); }, [this] { OnAdsButtonClick(); },
                           [this] { OnSkipButtonClick(); },
                           [this] { OnLoadPreviousLevelButtonClick(); }, context_.sounds);
    // On quit both the event subscription and the button handlers are dropped, so later taps no
    // longer reach this controller.
    context_.monoEventsBroadcaster.ApplicationQuit
        .Subscribe([this](Engine::Unit) {
            subscriptions_.Clear();
            view_.UnSubscribeButtons();
        })
        .AddTo(subscriptions_);
}

void VictoryWindowController::Dispose() {
    subscriptions_.Clear();
}

void VictoryWindowController::Open() {
    OpenFlow();
}

// The credit comes before the guard on analytics and level, so the player is paid even when
// nothing can be reported. Each call adds the income again, so it must run once per opening.
void VictoryWindowController::SendEventsOnLevelComplete(int income) {
    auto& data = context_.playerDataProvider;
    data.SetMoney(data.Money() + income);
    // The daily screen promises these bombs; a won challenge pays them (saved at once).
    if (ChangedConstants::IsDailyChallengeLevel())
        if (const auto* c = ChangedConstants::Instance(); c && c->AmountOfBombPerDaily() > 0)
            data.SetAmountOfBombs(data.AmountOfBombs() + c->AmountOfBombPerDaily());
    auto* a = UiServices::Analytics();
    auto* level = context_.gameController.Level().Value();
    if (!a || !level) return;
    // The second argument is the balance before the reward: with 500 coins and an income of 50,
    // Money() is already 550 and 500 is sent.
    a->trackSoftIncome(income, data.Money() - income, "level_completed");
    const auto* c = ChangedConstants::Instance();
    const bool boost = c && c->IsSpeedUpActive();
    const std::string name = context_.gameController.GetLevelName();
    // Indices count from zero: level index 4 is reported as 5, and daily index 2 puts "3_" in
    // front of the level name.
    if (!ChangedConstants::IsDailyChallengeLevel())
        a->trackLevelCompleted(name, level->LevelIndex() + 1, 0,
                               boost ? R"({"boost": true})" : R"({"boost": false})");
    else
        a->trackLevelExtraCompleted(std::to_string(level->DailyLevelIndex() + 1) + "_" + name,
                                    boost ? 1 : 0);
}

Engine::Flow VictoryWindowController::OpenFlow() {
    auto alive = alive_;
    // Buttons wait for the screen: nothing is tappable before it shows.
    busy_ = true;
    const int income =
        context_.gameController.GetTotalEarnedGold(ChangedConstants::IsDailyChallengeLevel());
    SendEventsOnLevelComplete(income);
    const auto& config = UiServices::Config();
    auto* level = context_.gameController.Level().Value();
    // With a setting of 5 this needs level index 5 or more, while NextFlow already shows its
    // interstitial from index 4. Without a level there is no ad.
    if (level && level->LevelIndex() > config.show_inter_after_level - 1) {
        const bool shown = co_await Tolvek::TolvekApp::ShowInterstitial(
            Tolvek::AdsPlacements::AD_INTERSTITIAL_BEFORE_WIN);
        // The controller may have gone during the ad, so this check comes before any member is
        // used.
        if (!*alive) co_return;
        if (shown) context_.monoEventsBroadcaster.interEndShow.OnNext(true);
    }
    if (view_.Destroyed()) co_return;
    busy_ = false;
    // Success haptic: the vibration manager is wired with the sound work.
    context_.hudController.CloseHud();
    // This hides the ads button along with the next one, so it has to run before
    // CheckRewardFreeGoldButtonAvailable, which may bring the ads button back.
    view_.CheckToShowNextButton(static_cast<float>(config.delay_next_button_on_win_screen));
    view_.InitLocalizationText();
    // The income is already in Money(), so it is taken off to start the counter at the old
    // balance; AnimateCoins then counts up to the new one.
    view_.InitCoinsText(context_.playerDataProvider.Money() - income);
    view_.InitEarnedCoins(income);
    CheckRewardFreeGoldButtonAvailable();
    CheckVictoryImageVariant();
    view_.ShowCheatButtons(ChangedConstants::CheatCode());
    view_.Open();
    view_.PlayConfetti();
    co_await AnimateCoins();
}

// Money() is read after the flight, so the count ends at the balance of that moment, including a
// bonus credited while the coins were in the air.
Engine::Task<> VictoryWindowController::AnimateCoins() {
    auto alive = alive_;
    co_await view_.AnimateCoins();
    if (!*alive || view_.Destroyed()) co_return;
    co_await view_.AnimateText(context_.playerDataProvider.Money());
}

// A setting of 3 offers the video from level index 3 on, since 3 < 3 + 1 holds but 3 < 2 + 1 does
// not. Zero or less turns the offer off.
void VictoryWindowController::CheckRewardFreeGoldButtonAvailable() {
    const int first = UiServices::Config().show_xgold_button_first_level;
    if (first > 0 && first < context_.playerDataProvider.LevelIndex() + 1) {
        view_.CheckToShowAdsButton(true);
        if (auto* a = UiServices::Analytics())
            a->trackRewardedOffer(Tolvek::AdsPlacements::AD_REWARDED_FREE_BONUS);
    } else {
        view_.CheckToShowAdsButton(false);
    }
}

void VictoryWindowController::CheckVictoryImageVariant() {
    const auto* c = ChangedConstants::Instance();
    if (c && c->IsDaileChallengeAccepted())
        view_.ShowDailyVictoryImage();
    else
        view_.ShowCommonVictoryImage();
}

// Runs on leaving the screen, since the completion events sent on opening still read the speed-up
// flag.
void VictoryWindowController::ResetSpeedUp() {
    if (auto* c = ChangedConstants::Instance()) {
        c->SetIsSpeedUpActive(false);
        c->SetCanShowSpeedUpBoost(false);
    }
}

void VictoryWindowController::OnAdsButtonClick() {
    if (busy_) return;
    if (!UiServices::IsRewardedReady(Tolvek::AdsPlacements::AD_REWARDED_FREE_BONUS)) {
        view_.ShowNoAdsText();
        return;
    }
    AdsFlow();
}

Engine::Flow VictoryWindowController::AdsFlow() {
    auto alive = alive_;
    busy_ = true;
    view_.HideButtonsOnAdsClick();
    const bool earned =
        co_await Tolvek::TolvekApp::ShowRewarded(Tolvek::AdsPlacements::AD_REWARDED_FREE_BONUS);
    if (!*alive) co_return;
    busy_ = false;
    if (!earned) {
        // Without the reward the offer returns, and is reported to analytics once more.
        CheckRewardFreeGoldButtonAvailable();
        view_.ShowNextButton();
        co_return;
    }
    // After a reward only the next button comes back; the ads button stays hidden, so the bonus is
    // taken once per opening.
    view_.ShowNextButton();
    const int a =
        context_.gameController.GetTotalEarnedGold(ChangedConstants::IsDailyChallengeLevel());
    auto& data = context_.playerDataProvider;
    // The base reward was paid on opening, so the video adds two more shares: for 50 coins it
    // credits 100 and the label shows +150.
    data.SetMoney(data.Money() + 2 * a);
    view_.InitEarnedCoins(3 * a);
    if (auto* analytics = UiServices::Analytics())
        analytics->trackSoftIncome(2 * a, data.Money() - 2 * a, "bonus_on_win");
    co_await AnimateCoins();
}

void VictoryWindowController::OnNextButtonClick() {
    if (busy_) return;
    NextFlow();
}

Engine::Flow VictoryWindowController::NextFlow() {
    auto alive = alive_;
    // A second tap while the interstitial runs must not load a second level.
    busy_ = true;
    const auto& config = UiServices::Config();
    auto* level = context_.gameController.Level().Value();
    const int index = level ? level->LevelIndex() : 0;
    // The rating prompt is tried only from its configured level on, and when it is shown it
    // replaces the interstitial.
    const bool rated = index >= config.show_rateus_after_level - 1 && UiServices::ShowRateUs();
    if (!rated && index >= config.show_inter_after_level - 1) {
        co_await Tolvek::TolvekApp::ShowInterstitial(
            Tolvek::AdsPlacements::AD_INTERSTITIAL_LEVEL_NEXT);
        if (!*alive) co_return;
    }
    busy_ = false;
    context_.hudController.OpenHud();
    ResetSpeedUp();
    context_.gameController.LoadNextLevel();
}

// Checks the cheat flag itself, not just the button's visibility. It bypasses NextFlow, so neither
// a rating prompt nor an interstitial comes in between.
void VictoryWindowController::OnSkipButtonClick() {
    if (busy_ || !ChangedConstants::CheatCode()) return;
    ResetSpeedUp();
    context_.playerDataProvider.IncrementLevelIndex(true, false);
    context_.playerDataProvider.SaveData();
    context_.hudController.OpenHud();
    context_.gameController.LoadNextLevel();
}

// LoadNextLevel is told no direction; what differs from skipping is the index stepped back and
// saved before it.
void VictoryWindowController::OnLoadPreviousLevelButtonClick() {
    if (busy_ || !ChangedConstants::CheatCode()) return;
    ResetSpeedUp();
    context_.playerDataProvider.DecrementLevelIndex();
    context_.playerDataProvider.SaveData();
    context_.hudController.OpenHud();
    context_.gameController.LoadNextLevel();
}

}  // namespace UI
