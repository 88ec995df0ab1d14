/*
 * Runs the daily challenge screen, where a challenge is unlocked either by a countdown or by
 * passing levels, as the configuration says. Opening shows a loading ring, checks the connection
 * and then draws the panel and buttons for the current state; in countdown mode two fixed-step
 * subscriptions keep the text and the ready state current. Rewarded videos run as coroutines that
 * can unlock or accept a challenge. Each opening and closing raises a shared generation number,
 * and a coroutine that wakes to a different number stops without touching the screen. Accepting
 * and closing both lead to the main window.
 */
#include "ui/windows/daily/DailyChallengesController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "game/GameController.h"
#include "game/levels/ChangedConstants.h"
#include "game/levels/DailyReady.h"
#include "game/levels/PlayerDataProvider.h"
#include "services/TolvekWrapper.h"
#include "services/ads/AdsPlacements.h"
#include "services/ads/TolvekApp.h"
#include "services/analytics/ITolvekAnalitics.h"
#include "services/config/TolvekGameConfig.h"
#include "services/connectivity/InternetAccessibility.h"
#include "support/other/DailyClock.h"
#include "support/other/Extensions.h"
#include "support/other/InvariantDateTime.h"
#include "ui/layout/UiLayout.h"
#include "ui/widgets/NoAdsText.h"
#include "ui/widgets/SimpleButton.h"
#include "ui/windows/base/UiServices.h"
#include "ui/windows/base/UiSounds.h"
#include "ui/windows/base/WindowsContainerController.h"
#include "ui/windows/hud/HudController.h"
#include "ui/windows/main/MainWindowController.h"

namespace UI {
namespace {

using Other::ChangedConstants;
using Tolvek::AdsPlacements;

// The scale-in plays only on a button that is hidden. The fixed-step checker can therefore ask for
// the same button again and again without restarting its animation.
void PopButton(SimpleButton* button, bool canShow) {
    if (!button) return;
    if (canShow && !button->GetGameObject().ActiveSelf())
        Other::Extensions::ShowButtonFromScale(*button);
    else if (!canShow)
        button->GetGameObject().SetActive(false);
}

void TrackOffer(const char* place) {
    if (auto* a = UiServices::Analytics()) a->trackRewardedOffer(place);
}

// Zero or less means challenges come by countdown; a positive value such as 3 means one for every
// 3 levels.
bool TimerMode() {
    return UiServices::Config().show_challenge_per_level <= 0;
}

}  // namespace

DailyChallengesView& DailyChallengesView::Build(Engine::Resources& resources) {
    UiLayout layout = UiLayout::Build(resources, "DailyChallengesView");
    auto& view = layout.Root().AddComponent<DailyChallengesView>();
    view.viewContent.Reset(&layout.Content());
    // Each reference is paired with the layout object that bears its name, so renaming one means
    // renaming the other in the layout.
    for (auto [ref, name] : {std::pair{&view.dailyMissionActive, "dailyMissionActive"},
                             std::pair{&view.dailyMissionWait, "dailyMissionWait"},
                             std::pair{&view.dailyMissionNoInternet, "dailyMissionNoInternet"},
                             std::pair{&view.loadingRing, "loadingRing"}})
        ref->Reset(&layout.Object(name));
    for (auto [ref, name] :
         {std::pair{&view.timeTextActive, "timeTextActive"},
          std::pair{&view.timeTextWait, "timeTextWait"},
          std::pair{&view.amountOfBombText, "amountOfBombText"},
          std::pair{&view.amountOfCoinsText, "amountOfCoinsText"},
          std::pair{&view.noInternetConnectionText, "noInternetConnectionText"},
          std::pair{&view.newMissionInText, "newMissionInText"},
          std::pair{&view.completeTheSecretMissionText, "completeTheSecretMissionText"},
          std::pair{&view.getRewardsText, "getRewardsText"},
          std::pair{&view.acceptButtonText, "acceptButtonText"},
          std::pair{&view.acceptButtonText_2, "acceptButtonText_2"},
          std::pair{&view.dailyMissionsText, "dailyMissionsText"},
          std::pair{&view.noAdsText, "noAdsText"},
          std::pair{&view.noAdsWaitMissionText, "noAdsWaitMissionText"},
          std::pair{&view.noAdsUnlockMissionText, "noAdsUnlockMissionText"},
          std::pair{&view.unlockAtLevelTextFirst, "unlockAtLevelTextFirst"},
          std::pair{&view.playNowPerLevelText, "playNowPerLevelText"},
          std::pair{&view.playNowText, "playNowText"}})
        ref->Reset(&layout.Get<Engine::Text>(name));
    for (auto [ref, name] :
         {std::pair{&view.acceptDailyChallengeWithoutAds, "acceptDailyChallengeWithoutAds"},
          std::pair{&view.acceptDailyChallengeWithAds, "acceptDailyChallengeWithAds"},
          std::pair{&view.unlockAtLevelPerLevel, "unlockAtLevelPerLevel"},
          std::pair{&view.unlockNextLevelPerLevelAds, "unlockNextLevelPerLevelAds"},
          std::pair{&view.unlockNextLevelByTimerWithAds, "unlockNextLevelByTimerWithAds"},
          std::pair{&view.closeDailyChallengeWindow, "closeDailyChallengeWindow"}}) {
        Engine::GameObject& o = layout.Object(name);
        o.AddComponent<ButtonAnimation>();
        ref->Reset(&o.AddComponent<SimpleButton>());
    }
    // Hidden from the start; the base view's Open switches the content on.
    layout.Content().SetActive(false);
    return view;
}

void DailyChallengesView::ShowPanels(bool active, bool wait, bool noInternet) {
    dailyMissionActive->SetActive(active);
    dailyMissionWait->SetActive(wait);
    dailyMissionNoInternet->SetActive(noInternet);
    // The video flows hide the close button along with the rest, so drawing any panel brings it
    // back.
    ChangeActiveStateOfCloseButton(true);
}
void DailyChallengesView::ShowDailyMissionActive() {
    ShowPanels(true, false, false);
    // Both modes share the active panel, and the per-level one hides the countdown's parent, so it
    // must be switched on again here.
    timeTextActive->GetGameObject().Parent()->SetActive(true);
}
void DailyChallengesView::ShowDailyMissionWait() {
    ShowPanels(false, true, false);
}
void DailyChallengesView::ShowDailyMissionNoInternetConnection() {
    ShowPanels(false, false, true);
}
void DailyChallengesView::ShowDailyMissionActivePerLevelAbTest() {
    ShowPanels(true, false, false);
    // Progress by levels has no countdown to show, so the text goes together with its parent
    // object.
    timeTextActive->GetGameObject().Parent()->SetActive(false);
}
void DailyChallengesView::HideAllContent() {
    // Covers the panels and the ring but no buttons, which HideAllButtons handles.
    for (Engine::GameObject* o : {dailyMissionActive.Get(), dailyMissionWait.Get(),
                                  dailyMissionNoInternet.Get(), loadingRing.Get()})
        o->SetActive(false);
}
void DailyChallengesView::HideAllButtons() {
    // Includes the close button, so a caller must bring it back itself or through ShowPanels.
    for (SimpleButton* b : {acceptDailyChallengeWithoutAds.Get(), acceptDailyChallengeWithAds.Get(),
                            unlockAtLevelPerLevel.Get(), unlockNextLevelPerLevelAds.Get(),
                            unlockNextLevelByTimerWithAds.Get(), closeDailyChallengeWindow.Get()})
        b->GetGameObject().SetActive(false);
}
void DailyChallengesView::ChangeActiveStateOfAcceptButton(bool canShow) {
    PopButton(acceptDailyChallengeWithoutAds.Get(), canShow);
}
void DailyChallengesView::ChangeActiveStateOfAcceptButtonAds(bool canShow) {
    PopButton(acceptDailyChallengeWithAds.Get(), canShow);
}
void DailyChallengesView::ChangeActiveStateOfUnlockAtLevelPerLevel(bool canShow) {
    PopButton(unlockAtLevelPerLevel.Get(), canShow);
}
void DailyChallengesView::ChangeActiveStateOfUnlockNextPerLevelAds(bool canShow) {
    PopButton(unlockNextLevelPerLevelAds.Get(), canShow);
}
void DailyChallengesView::ChangeActiveStateOfUnlockNextByTimerAds(bool canShow) {
    PopButton(unlockNextLevelByTimerWithAds.Get(), canShow);
}
void DailyChallengesView::ChangeActiveStateOfCloseButton(bool canShow) {
    closeDailyChallengeWindow->GetGameObject().SetActive(canShow);
}
void DailyChallengesView::ChangeActiveStateOfLoadingRing(bool canShow) {
    loadingRing->SetActive(canShow);
}
void DailyChallengesView::InitBonusBombsText(int amount) {
    amountOfBombText->text = std::to_string(amount);
}
void DailyChallengesView::InitBonusCoinsText(int amount) {
    amountOfCoinsText->text = "+" + std::to_string(amount);
}
void DailyChallengesView::InitUnlockLevelButtonText(int level) {
    // Replaces the plain label set by InitLocalizationText and so has to run after it. Level 11
    // gives the localised label followed by " 11".
    unlockAtLevelTextFirst->text =
        UiServices::Text("button_unlock_at_level", true) + " " + std::to_string(level);
}

void DailyChallengesView::InitLocalizationText() {
    completeTheSecretMissionText->text = UiServices::Text("challenge_text_main", true);
    getRewardsText->text = UiServices::Text("challenge_text_get_rewards", true);
    acceptButtonText->text = UiServices::Text("challenge_button_accept", true);
    acceptButtonText_2->text = acceptButtonText->text;
    dailyMissionsText->text = UiServices::Text("challenge_header", true);
    noInternetConnectionText->text = UiServices::Text("challenge_header_no_internet", true);
    newMissionInText->text = UiServices::Text("challenge_header_new_mission", true);
    noAdsText->text = UiServices::Text("notification_noads", true);
    noAdsUnlockMissionText->text = noAdsText->text;
    unlockAtLevelTextFirst->text = UiServices::Text("button_unlock_at_level", true);
    playNowPerLevelText->text = UiServices::Text("button_play", true);
    playNowText->text = UiServices::Text("button_play_now", true);
}

DailyChallengesController::DailyChallengesController(DailyChallengesView& view,
                                                     const ScreenContext& context,
                                                     WindowCommands& windowCommands)
    : WindowBaseController(view), view_(view), context_(context), windowCommands_(windowCommands) {}

DailyChallengesController::~DailyChallengesController() {
    // Flows still waiting on the connection check or a video hold their own share of this number,
    // so they can find out they are stale after the controller is gone.
    ++*openGeneration_;
    Dispose();
}

void DailyChallengesController::Initialize() {
    // The unlockAtLevelPerLevel button gets no handler; it only tells which level is needed.
    const UiSounds& s = context_.sounds;
    view_.acceptDailyChallengeWithoutAds->Subscribe([this] { OnAcceptDailyChallengeButtonClick(); },
                                                    "ButtonClick", s);
    view_.acceptDailyChallengeWithAds->Subscribe(
        [this] { OnAcceptDailyChallengeWithAdsButtonClick(); }, "ButtonClick", s);
    view_.unlockNextLevelByTimerWithAds->Subscribe([this] { OnSkipTimerButtonClick(); },
                                                   "ButtonClick", s);
    view_.unlockNextLevelPerLevelAds->Subscribe([this] { OnAcceptDailyChallengeWithAdsPerLevel(); },
                                                "ButtonClick", s);
    view_.closeDailyChallengeWindow->Subscribe([this] { OnCloseDailyChallengeButtonClick(); },
                                               "CloseWindow", s);
}

void DailyChallengesController::Dispose() {
    DisposeTimer();
    for (SimpleButton* b :
         {view_.acceptDailyChallengeWithoutAds.Get(), view_.acceptDailyChallengeWithAds.Get(),
          view_.unlockNextLevelByTimerWithAds.Get(), view_.unlockNextLevelPerLevelAds.Get(),
          view_.closeDailyChallengeWindow.Get()})
        if (b) b->UnsubscribeAll();
}

bool DailyChallengesController::Online() const {
    auto net = Tolvek::TolvekWrapper::InternetAccessibility();
    // A missing service counts as offline.
    return net && net->InternetReachability() != Tolvek::NetworkReachability::NotReachable;
}

void DailyChallengesController::Open() {
    ++*openGeneration_;
    // A video flow from an earlier opening returns before it clears busy_, so the flag is reset
    // here or the buttons would stay dead.
    busy_ = false;
    WindowBaseController::Open();
    context_.hudController.CloseHud();
    // DisposeTimer left this true at the last close, which would keep the countdown text from
    // updating.
    isTimerOut_ = false;
    view_.HideAllContent();
    view_.HideAllButtons();
    view_.ChangeActiveStateOfCloseButton(true);
    // The ring stands in for the panels until OpenFlow has its answer about the connection.
    view_.ChangeActiveStateOfLoadingRing(true);
    view_.InitLocalizationText();
    OpenFlow();
}

Engine::Flow DailyChallengesController::OpenFlow() {
    // The coroutine keeps its own share of the counter, so the comparison after the wait does not
    // read a member of a controller that may be gone.
    auto generation = openGeneration_;
    const int mine = *generation;
    // Without the service there is no wait, and Online below then reports no connection.
    if (auto net = Tolvek::TolvekWrapper::InternetAccessibility())
        co_await net->CheckInternetConnection();
    // Closed (or opened again) during the check: this opening is over.
    if (*generation != mine) co_return;
    view_.ChangeActiveStateOfLoadingRing(false);
    if (!Online()) {
        view_.ShowDailyMissionNoInternetConnection();
        co_return;
    }
    SetDailyChallengeWindowState();
    if (auto* c = ChangedConstants::Instance()) view_.InitBonusBombsText(c->AmountOfBombPerDaily());
    view_.InitBonusCoinsText(context_.gameController.GetTotalEarnedGold(true));
}

void DailyChallengesController::Close() {
    // Ends the flows of this opening: whatever they were waiting for, they find another number and
    // return.
    ++*openGeneration_;
    WindowBaseController::Close();
    view_.HideAllContent();
    context_.hudController.OpenHud();
    // Both subscriptions fire on every fixed step and would go on changing a hidden screen.
    DisposeTimer();
}

void DailyChallengesController::DisposeTimer() {
    dailyLevelReadyChecker_.Dispose();
    timer_.Dispose();
    // The countdown writes its text only while this is false.
    isTimerOut_ = true;
}

void DailyChallengesController::SetDailyChallengeWindowState() {
    ChangedConstants* c = ChangedConstants::Instance();
    if (!c) return;
    const auto& config = UiServices::Config();
    if (TimerMode()) {
        if (c->IsDailyChallengeLevelReady()) {
            view_.ShowDailyMissionActive();
        } else {
            view_.ShowDailyMissionWait();
            // The skip offer belongs to the waiting panel alone and can be turned off by
            // configuration.
            view_.ChangeActiveStateOfUnlockNextByTimerAds(config.show_challenge_button_next > 0);
        }
        CheckDailyLevelStatusByTimer();
        // This method runs again after a video, so the earlier subscription is dropped before the
        // new one is made.
        timer_.Dispose();
        timer_ = context_.world.EveryFixedUpdate().Subscribe([this](Engine::Unit) {
            if (!isTimerOut_) SetTimeToText();
        });
        // Fills the text at once instead of leaving the old one until the next fixed step.
        SetTimeToText();
        SwitchAcceptButtons();
        return;
    }
    view_.ShowDailyMissionActivePerLevelAbTest();
    if (!c->IsDailyChallengeLevelReady()) {
        // The offer is counted only when its button is shown, under the same condition as the line
        // below.
        if (config.show_challenge_button_next > 0)
            TrackOffer(AdsPlacements::AD_REWARDED_CHALLENGE_NEXT);
        view_.ChangeActiveStateOfUnlockNextPerLevelAds(config.show_challenge_button_next > 0);
        view_.ChangeActiveStateOfUnlockAtLevelPerLevel(true);
        view_.ChangeActiveStateOfAcceptButton(false);
        view_.ChangeActiveStateOfAcceptButtonAds(false);
        // With a first challenge after level 5, one every 3 levels and a daily index of 2, the
        // button names level 5 + 2 * 3 = 11.
        view_.InitUnlockLevelButtonText(config.show_challenge_after_level +
                                        context_.playerDataProvider.DailyLevelIndex() *
                                            config.show_challenge_per_level);
        return;
    }
    // The challenge is ready, so the unlock buttons give way to the accept ones.
    SwitchAcceptButtons();
}

void DailyChallengesController::SwitchAcceptButtons() {
    ChangedConstants* c = ChangedConstants::Instance();
    if (!c) return;
    view_.ChangeActiveStateOfUnlockAtLevelPerLevel(false);
    view_.ChangeActiveStateOfUnlockNextPerLevelAds(false);
    // With the reward setting off, the plain button follows the ready flag and no video is
    // offered.
    if (UiServices::Config().show_challenge_button_accept_with_reward <= 0) {
        view_.ChangeActiveStateOfAcceptButton(c->IsDailyChallengeLevelReady());
        view_.ChangeActiveStateOfAcceptButtonAds(false);
        return;
    }
    const bool ready = c->IsDailyChallengeLevelReady();
    // At most one accept button shows: the plain one once the video has been watched, the video
    // one before that, and neither while the challenge is not ready.
    view_.ChangeActiveStateOfAcceptButton(ready && c->IsDailyRewardShowed());
    view_.ChangeActiveStateOfAcceptButtonAds(ready && !c->IsDailyRewardShowed());
    if (ready && !c->IsDailyRewardShowed()) TrackOffer(AdsPlacements::AD_REWARDED_CHALLENGE_ACCEPT);
}

void DailyChallengesController::CheckDailyLevelStatusByTimer() {
    // The state can be drawn several times in one opening, and two checkers could raise the daily
    // index twice.
    dailyLevelReadyChecker_.Dispose();
    dailyLevelReadyChecker_ = context_.world.EveryFixedUpdate().Subscribe([this](Engine::Unit) {
        ChangedConstants* c = ChangedConstants::Instance();
        if (!c || !Other::Extensions::CheckDailyReady(*c)) return;
        // A challenge that was tried is used up, so the index moves on to the next one. This comes
        // before the connection check and so happens offline too, while the panel is redrawn only
        // online.
        if (c->IsDailyChallengeTryToPass()) context_.playerDataProvider.IncrementDailyLevelIndex();
        if (!Online()) return;
        view_.ShowDailyMissionActive();
        view_.InitBonusCoinsText(context_.gameController.GetTotalEarnedGold(true));
        SwitchAcceptButtons();
    });
}

void DailyChallengesController::SetTimeToText() {
    ChangedConstants* c = ChangedConstants::Instance();
    if (!c) return;
    auto last = Other::ParseInvariantDateTime(c->LastDate());
    // A date that is missing or does not parse leaves the text as it was.
    if (!last) return;
    const std::string text = Other::DailyCountdownText(*last, Other::DailyClock::Now());
    (c->IsDailyChallengeLevelReady() ? view_.timeTextActive : view_.timeTextWait)->text = text;
}

void DailyChallengesController::OnAcceptDailyChallengeButtonClick() {
    ChangedConstants* c = ChangedConstants::Instance();
    // The ready flag is checked again at the click, so callers that unlock a challenge must set it
    // first.
    if (!c || !c->IsDailyChallengeLevelReady()) return;
    // Set before the switch, because the main window opens inside the next call and can then read
    // it.
    c->SetIsDaileChallengeAccepted(true);
    windowCommands_.OpenWindow<MainWindowController>();
}

void DailyChallengesController::OnAcceptDailyChallengeWithAdsButtonClick() {
    ChangedConstants* c = ChangedConstants::Instance();
    // busy_ is true while a video flow waits, which keeps a second tap from starting another
    // video.
    if (busy_ || !c || !c->IsDailyChallengeLevelReady()) return;
    // A video already watched for this challenge accepts at once, ready or not the next one.
    if (c->IsDailyRewardShowed()) {
        OnAcceptDailyChallengeButtonClick();
        return;
    }
    // With no video loaded, the player gets a short notice and the buttons stay for another try.
    if (!UiServices::IsRewardedReady(AdsPlacements::AD_REWARDED_CHALLENGE_ACCEPT)) {
        ShowNoAdsTextOn(*view_.noAdsText, &context_.sounds);
        return;
    }
    AcceptWithAdFlow();
}

Engine::Flow DailyChallengesController::AcceptWithAdFlow() {
    auto generation = openGeneration_;
    const int mine = *generation;
    busy_ = true;
    // The close button goes too, so the screen offers nothing to tap until the video ends.
    view_.HideAllButtons();
    const bool earned =
        co_await Tolvek::TolvekApp::ShowRewarded(AdsPlacements::AD_REWARDED_CHALLENGE_ACCEPT);
    // The window was closed or opened again during the video, so busy_ and the buttons now belong
    // to another opening.
    if (*generation != mine) co_return;
    busy_ = false;
    if (earned) {
        // Recorded before accepting, so a player who comes back to this screen gets the plain
        // accept button instead of a second video.
        if (auto* c = ChangedConstants::Instance()) c->SetIsDailyRewardShowed(true);
        OnAcceptDailyChallengeButtonClick();
        co_return;
    }
    // No reward: redrawing the state restores the close button through ShowPanels and the accept
    // button through SwitchAcceptButtons.
    SetDailyChallengeWindowState();
}

void DailyChallengesController::OnAcceptDailyChallengeWithAdsPerLevel() {
    if (busy_) return;
    // The per-level and the countdown skip share this placement but show their notices on
    // different texts.
    if (!UiServices::IsRewardedReady(AdsPlacements::AD_REWARDED_CHALLENGE_NEXT)) {
        ShowNoAdsTextOn(*view_.noAdsUnlockMissionText, &context_.sounds);
        return;
    }
    PerLevelFlow();
}

Engine::Flow DailyChallengesController::PerLevelFlow() {
    auto generation = openGeneration_;
    const int mine = *generation;
    busy_ = true;
    view_.HideAllButtons();
    const bool earned =
        co_await Tolvek::TolvekApp::ShowRewarded(AdsPlacements::AD_REWARDED_CHALLENGE_NEXT);
    if (*generation != mine) co_return;
    busy_ = false;
    if (earned) {
        // The video stands in for the levels still to pass. Without this flag the accept call
        // below would return and leave the screen without buttons.
        if (auto* c = ChangedConstants::Instance()) c->SetIsDailyChallengeLevelReady(true);
        OnAcceptDailyChallengeButtonClick();
        co_return;
    }
    // Puts back by hand the buttons that HideAllButtons took away; the panel itself was never
    // hidden.
    view_.ChangeActiveStateOfUnlockNextPerLevelAds(UiServices::Config().show_challenge_button_next >
                                                   0);
    view_.ChangeActiveStateOfUnlockAtLevelPerLevel(true);
    view_.ChangeActiveStateOfCloseButton(true);
}

void DailyChallengesController::OnSkipTimerButtonClick() {
    if (busy_) return;
    if (!UiServices::IsRewardedReady(AdsPlacements::AD_REWARDED_CHALLENGE_NEXT)) {
        ShowNoAdsTextOn(*view_.noAdsWaitMissionText, &context_.sounds);
        return;
    }
    SkipFlow();
}

Engine::Flow DailyChallengesController::SkipFlow() {
    auto generation = openGeneration_;
    const int mine = *generation;
    busy_ = true;
    // Only the skip button goes, so the countdown and the close button stay in use during the
    // video.
    view_.ChangeActiveStateOfUnlockNextByTimerAds(false);
    const bool earned =
        co_await Tolvek::TolvekApp::ShowRewarded(AdsPlacements::AD_REWARDED_CHALLENGE_NEXT);
    if (*generation != mine) co_return;
    busy_ = false;
    if (earned) {
        // Moves the recorded date back a full day, for example from 15:00 today to 15:00
        // yesterday. The ready flag is not set here; the fixed-step checker judges the new date,
        // so the redraw below may still show the waiting panel for a moment.
        if (auto* c = ChangedConstants::Instance())
            c->SetLastDate(
                Other::FormatInvariantDateTime(Other::DailyClock::Now() - std::chrono::hours(24)));
        SetDailyChallengeWindowState();
        co_return;
    }
    // The configuration need not be asked again, since the button was on screen to be tapped.
    view_.ChangeActiveStateOfUnlockNextByTimerAds(true);
    view_.ChangeActiveStateOfCloseButton(true);
}

void DailyChallengesController::OnCloseDailyChallengeButtonClick() {
    // Switching windows makes the manager call Close on this controller, which stops the timers
    // and brings the HUD back.
    windowCommands_.OpenWindow<MainWindowController>();
}

}  // namespace UI
