/*
 * Runs the main menu: starting a level, buying an environment, earning coins from a video,
 * settings and the daily challenge. Open refreshes the common widgets, then picks the play buttons
 * and the offers from the config, the player's level and the state in ChangedConstants. An
 * accepted challenge hides the purchase and coin offers. The rewarded flows hide the buttons, wait
 * for the video and rebuild the menu from current state. Meanwhile busy_ turns play and offer
 * clicks away, and alive_ tells a resumed flow whether the controller still exists.
 */
#include "ui/windows/main/MainWindowController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "game/GameController.h"
#include "game/levels/ChangedConstants.h"
#include "game/levels/DailyReady.h"
#include "game/levels/ILevelInfo.h"
#include "game/levels/PlayerDataProvider.h"
#include "services/TolvekWrapper.h"
#include "services/ads/AdsPlacements.h"
#include "services/ads/TolvekApp.h"
#include "services/analytics/ITolvekAnalitics.h"
#include "services/config/TolvekGameConfig.h"
#include "services/connectivity/InternetAccessibility.h"
#include "support/MonoEventsBroadcaster.h"
#include "support/other/DailyClock.h"
#include "support/other/Extensions.h"
#include "support/other/InvariantDateTime.h"
#include "ui/layout/UiLayout.h"
#include "ui/widgets/NoAdsText.h"
#include "ui/widgets/SimpleButton.h"
#include "ui/windows/base/UiServices.h"
#include "ui/windows/base/UiSounds.h"
#include "ui/windows/base/WindowsContainerController.h"
#include "ui/windows/daily/DailyChallengesController.h"
#include "ui/windows/settings/SettingsPopupController.h"

namespace UI {
namespace {

using Other::ChangedConstants;
using Tolvek::AdsPlacements;

// Animates only a change from hidden to shown. An object that is already active is left alone, so
// repeated refreshes do not replay its entrance; hiding is immediate and a null object is ignored.
void ShowOrHide(Engine::GameObject* object, bool canShow) {
    if (!object) return;
    if (canShow && !object->ActiveSelf())
        Other::Extensions::ShowObjectFromScale(*object);
    else if (!canShow)
        object->SetActive(false);
}

void ShowOrHide(Engine::Component* c, bool canShow) {
    // The conditional has the type of a GameObject pointer, so even a null component reaches the
    // overload above.
    ShowOrHide(c ? &c->GetGameObject() : nullptr, canShow);
}

void TrackOffer(const char* place) {
    if (auto* a = UiServices::Analytics()) a->trackRewardedOffer(place);
}

}  // namespace

MainWindowView& MainWindowView::Build(Engine::Resources& resources) {
    UiLayout layout = UiLayout::Build(resources, "MainWindowView");
    auto& view = layout.Root().AddComponent<MainWindowView>();
    view.viewContent.Reset(&layout.Content());
    // Each listed object receives its click component here, and the matching ref is pointed at it.
    for (auto [ref, name] : {std::pair{&view.startButtonTouchZone, "startButtonTouchZone"},
                             std::pair{&view.startButton, "startButton"},
                             std::pair{&view.startButtonAbTest, "startButtonAbTest"},
                             std::pair{&view.startButtonWithAdsAbTest, "startButtonWithAdsAbTest"},
                             std::pair{&view.settingsButton, "settingsButton"},
                             std::pair{&view.buyNewEnvironmentButton, "buyNewEnvironmentButton"},
                             std::pair{&view.coinsButton, "coinsButton"},
                             std::pair{&view.addMoneyAdsButton, "addMoneyAdsButton"},
                             std::pair{&view.openMissions, "openMissions"},
                             std::pair{&view.leaveMission, "leaveMission"}}) {
        Engine::GameObject& o = layout.Object(name);
        // The touch zone takes clicks like the others but gets no press animation of its own.
        if (ref != &view.startButtonTouchZone) o.AddComponent<ButtonAnimation>();
        ref->Reset(&o.AddComponent<SimpleButton>());
    }
    // Texts are found by name, so a name changed in the layout has to change here too.
    for (auto [ref, name] :
         {std::pair{&view.curMoneyText, "curMoneyText"}, std::pair{&view.priceText, "priceText"},
          std::pair{&view.adMoneyText, "adMoneyText"},
          std::pair{&view.dailyMissionText, "dailyMissionText"},
          std::pair{&view.notEnoughMoney, "notEnoughMoney"},
          std::pair{&view.noAdsAvailablePlayButton, "noAdsAvailablePlayButton"},
          std::pair{&view.noAdsAvailableAddMoney, "noAdsAvailableAddMoney"},
          std::pair{&view.playButtonABText, "playButtonABText"},
          std::pair{&view.playButtonText, "playButtonText"},
          std::pair{&view.nextRegionText, "nextRegionText"},
          std::pair{&view.secretMissionText, "secretMissionText"},
          std::pair{&view.leaveMissionText, "leaveMissionText"},
          std::pair{&view.noAdsOnLevel, "noAdsOnLevel"}})
        ref->Reset(&layout.Get<Engine::Text>(name));
    view.environmentIcon.Reset(&layout.Get<Engine::Image>("environmentIcon"));
    view.noInternetImage.Reset(&layout.Get<Engine::Image>("noInternetImage"));
    view.dailyKnock.Reset(&layout.Get<Engine::Image>("dailyKnock"));
    // These are plain objects rather than buttons, so a whole group can be switched with one call.
    view.startPairGroup.Reset(&layout.Object("startPairGroup"));
    view.leaveMissionGroup.Reset(&layout.Object("leaveMissionGroup"));
    view.dailyKnockGroup.Reset(&layout.Object("dailyKnockGroup"));
    // Building the menu must not show it, so the content starts inactive.
    layout.Content().SetActive(false);
    return view;
}

void MainWindowView::InitLocalizationText() {
    dailyMissionText->text = UiServices::Text("challenge_header", true);
    playButtonText->text = UiServices::Text("button_play", true);
    // Both play buttons carry the same label, so the translation is looked up once.
    playButtonABText->text = playButtonText->text;
    nextRegionText->text = UiServices::Text("button_next_region", true);
    notEnoughMoney->text = UiServices::Text("notification_nomoney", true);
    leaveMissionText->text = UiServices::Text("challenge_button_leave_mission", true);
    secretMissionText->text = UiServices::Text("challenge_level_header", true);
    noAdsAvailableAddMoney->text = UiServices::Text("notification_noads", true);
    noAdsAvailablePlayButton->text = noAdsAvailableAddMoney->text;
    noAdsOnLevel->text = UiServices::Text("button_no_ads_on_level", true);
}

void MainWindowView::InitCurMoneyText(int money) {
    // A number animation still running on this text would overwrite the plain value at its next
    // step, so it is finished first.
    GetWorld().Tweens().Complete(*curMoneyText, false);
    curMoneyText->text = std::to_string(money);
}
void MainWindowView::SetEnvironmentPriceText(int price) {
    priceText->text = std::to_string(price);
}
void MainWindowView::InitAddMoneyAdsButtonText(int addMoney) {
    adMoneyText->text = "+" + std::to_string(addMoney);
}
void MainWindowView::SetKnockDailyMissionState(bool canShow) {
    dailyKnock->GetGameObject().SetActive(canShow);
}
// The daily group and the no-internet image replace each other: one is active exactly when the
// other is not.
void MainWindowView::ChangeStateOfInternetConnection(bool noInternet) {
    dailyKnockGroup->SetActive(!noInternet);
    noInternetImage->GetGameObject().SetActive(noInternet);
}
void MainWindowView::ChangeActiveStateOfSettingButton(bool canShow) {
    ShowOrHide(settingsButton.Get(), canShow);
}
void MainWindowView::ChangeActiveStateOfLeaveMissionButton(bool canShow) {
    ShowOrHide(leaveMissionGroup.Get(), canShow);
}
void MainWindowView::ChangeActiveStateOfOpenMissionButton(bool canShow) {
    ShowOrHide(openMissions.Get(), canShow);
}
void MainWindowView::ChangeActiveStateOfStartAbTestButton(bool canShow) {
    ShowOrHide(startPairGroup.Get(), canShow);
}
void MainWindowView::ChangeActiveStateOfStartButton(bool canShow) {
    ShowOrHide(startButton.Get(), canShow);
}
void MainWindowView::ChangeActiveStateOfBuyEnvironmentButton(bool canShow) {
    ShowOrHide(buyNewEnvironmentButton.Get(), canShow);
}
void MainWindowView::ChangeActiveStateOfAddMoneyAdsButton(bool canShow) {
    ShowOrHide(addMoneyAdsButton.Get(), canShow);
}

// Clears the menu for the length of a rewarded video. CheckAllButtonsStateAfterReward later brings
// back what is allowed, and those buttons animate in because they were inactive. The touch zone is
// not in the list, so busy_ alone keeps its clicks from starting a level.
void MainWindowView::HideAllButtonsOnReward() {
    for (Engine::GameObject* o :
         {leaveMissionGroup.Get(), startPairGroup.Get(), &openMissions->GetGameObject(),
          &addMoneyAdsButton->GetGameObject(), &startButton->GetGameObject(),
          &settingsButton->GetGameObject(), &buyNewEnvironmentButton->GetGameObject()})
        if (o) o->SetActive(false);
}

// Rolls the coin text from the number it shows to the new total. It serves income as well as
// spending, since the start value is read from the text itself.
void MainWindowView::AnimateTextAfterMoneySpend(int currentCoins, const UiSounds& sounds) {
    auto& tweens = GetWorld().Tweens();
    // Finishing the previous roll first lets this one start from that roll's final number, not
    // from a half-scrambled text.
    tweens.Complete(*curMoneyText, false);
    // The tween callbacks may run after the text is gone, so they capture a ref and test it.
    Engine::Ref<Engine::Text> text(curMoneyText.Get());
    tweens
        .Text([text] { return text ? text->text : std::string(); },
              [text](const std::string& s) {
                  if (text) text->text = s;
              },
              std::to_string(currentCoins), 1.0f, Engine::ScrambleMode::Numerals,
              curMoneyText.Get())
        .SetUpdate(true);
    sounds.PlayFirst("CoinsAdd");
}

void MainWindowView::ShowNotEnoughText(const UiSounds& sounds) {
    ShowNoAdsTextOn(*notEnoughMoney, &sounds);
}
void MainWindowView::ShowNoAdsAvailablePlayButton(const UiSounds& sounds) {
    ShowNoAdsTextOn(*noAdsAvailablePlayButton, &sounds);
}
void MainWindowView::ShowNoAdsAvailableAddMoneyButton(const UiSounds& sounds) {
    ShowNoAdsTextOn(*noAdsAvailableAddMoney, &sounds);
}

MainWindowController::MainWindowController(MainWindowView& view, const ScreenContext& context,
                                           WindowCommands& windowCommands)
    : WindowBaseController(view), view_(view), context_(context), windowCommands_(windowCommands) {}

// Flows waiting for an ad or a network check keep their own copy of the flag, so it is lowered
// before anything else is torn down.
MainWindowController::~MainWindowController() {
    *alive_ = false;
    Dispose();
}

// Connects the view to the handlers and has to run before the menu is used. The touch zone and
// both plain play buttons share one handler, while the rewarded play button has its own.
void MainWindowController::Initialize() {
    const UiSounds& s = context_.sounds;
    view_.startButtonTouchZone->Subscribe([this] { OnStartButtonClick(); }, "ButtonClick", s);
    view_.startButton->Subscribe([this] { OnStartButtonClick(); }, "ButtonClick", s);
    view_.startButtonAbTest->Subscribe([this] { OnStartButtonClick(); }, "ButtonClick", s);
    view_.startButtonWithAdsAbTest->Subscribe([this] { OnStartButtonWithAdsClick(); },
                                              "ButtonClick", s);
    view_.settingsButton->Subscribe([this] { OnSettingButtonClick(); }, "ButtonClick", s);
    view_.buyNewEnvironmentButton->Subscribe([this] { OnBuyEnvironmentButtonClick(); },
                                             "ButtonClick", s);
    view_.coinsButton->Subscribe([this] { OnCoinsButtonClick(); }, "ButtonClick", s);
    view_.addMoneyAdsButton->Subscribe([this] { OnAddMoneyAdsButtonClick(); }, "ButtonClick", s);
    view_.openMissions->Subscribe([this] { OnOpenMissionsButtonClick(); }, "ButtonClick", s);
    view_.leaveMission->Subscribe([this] { OnLeaveMissionsButtonClick(); }, "ButtonClick", s);
    // Remembered as the starting point, so that CheckFirstShowChallengeWindow can tell whether a
    // level has been passed since.
    lastLevel_ = context_.playerDataProvider.LevelIndex();
    context_.monoEventsBroadcaster.ApplicationQuit.Subscribe([this](Engine::Unit) { Dispose(); })
        .AddTo(subscriptions_);
    // The network may have changed while the application was in the background, so regaining focus
    // checks it again; losing focus does nothing.
    context_.monoEventsBroadcaster.ApplicationFocusChanged
        .Subscribe([this](bool hasFocus) {
            if (hasFocus) RecheckInternetFlow();
        })
        .AddTo(subscriptions_);
}

// Reached from the quit event and again from the destructor, so it has to work when repeated.
// Button refs are tested because a widget may already be missing.
void MainWindowController::Dispose() {
    subscriptions_.Clear();
    for (SimpleButton* b :
         {view_.startButtonTouchZone.Get(), view_.startButton.Get(), view_.startButtonAbTest.Get(),
          view_.startButtonWithAdsAbTest.Get(), view_.settingsButton.Get(),
          view_.buyNewEnvironmentButton.Get(), view_.coinsButton.Get(),
          view_.addMoneyAdsButton.Get(), view_.openMissions.Get(), view_.leaveMission.Get()})
        if (b) b->UnsubscribeAll();
    DisposeAll();
}

bool MainWindowController::NoInternet() const {
    auto net = Tolvek::TolvekWrapper::InternetAccessibility();
    // A missing connectivity service counts as being offline.
    return !net || net->InternetReachability() == Tolvek::NetworkReachability::NotReachable;
}

// With show_challenge_after_level at 3, the button appears once LevelIndex reaches 3; zero or less
// turns it off. It also disappears while a challenge is accepted, when the leave button is shown
// instead.
bool MainWindowController::MissionsButtonAllowed() const {
    const int after = UiServices::Config().show_challenge_after_level;
    ChangedConstants* c = ChangedConstants::Instance();
    return context_.playerDataProvider.LevelIndex() >= after && after > 0 && c &&
           !c->IsDaileChallengeAccepted();
}

// This setting is compared with the level counted from one: a value of 3 allows buying from
// LevelIndex 2. Zero or less turns the button off.
bool MainWindowController::BuyEnvironmentAllowed() const {
    const int first = UiServices::Config().show_buyenv_button_first_level;
    return first > 0 && context_.playerDataProvider.LevelIndex() + 1 >= first;
}

void MainWindowController::Open() {
    // The challenge window may open in place of the menu; then nothing below may run, or the menu
    // would open as well.
    if (CheckFirstShowChallengeWindow()) return;
    // The coin rewards start from the first amount each time the menu opens.
    counterForDopMoney_ = 0;
    busy_ = false;
    WindowBaseController::Open();
    view_.InitLocalizationText();
    view_.InitCurMoneyText(context_.playerDataProvider.Money());
    view_.ChangeActiveStateOfSettingButton(true);
    view_.ChangeStateOfInternetConnection(NoInternet());
    ChangedConstants* c = ChangedConstants::Instance();
    view_.ChangeActiveStateOfLeaveMissionButton(c && c->IsDaileChallengeAccepted());
    view_.ChangeActiveStateOfOpenMissionButton(MissionsButtonAllowed());
    SwitchStartButtons();
    SwitchMainWindows();
}

void MainWindowController::Close() {
    DisposeAll();
    WindowBaseController::Close();
}

// Decides whether the challenge window should open by itself and returns true if it did. The shown
// flag is set in both cases, so later openings of the menu do not force the window on the player
// again.
bool MainWindowController::CheckFirstShowChallengeWindow() {
    const int after = UiServices::Config().show_challenge_after_level;
    ChangedConstants* c = ChangedConstants::Instance();
    if (!c || context_.playerDataProvider.LevelIndex() < after || after <= 0) return false;
    // The first introduction: the player is far enough and no challenge date has been stored yet.
    if (!c->IsDailyChallengeLevelReady() && !dailyLevelWindowWasShown_ && c->LastDate().empty()) {
        dailyLevelWindowWasShown_ = true;
        // The date and the ready flag are stored before the window opens, so it finds a challenge
        // waiting. The stored date also keeps this branch from matching next time.
        c->SetLastDate(Other::FormatInvariantDateTime(Other::DailyClock::Now()));
        c->SetIsDailyChallengeLevelReady(true);
        OnOpenMissionsButtonClick();
        return true;
    }
    // A challenge is already waiting and the player has advanced since Initialize, for example
    // from LevelIndex 7 to 8.
    if (c->IsDailyChallengeLevelReady() && !dailyLevelWindowWasShown_ &&
        lastLevel_ < context_.playerDataProvider.LevelIndex()) {
        dailyLevelWindowWasShown_ = true;
        OnOpenMissionsButtonClick();
        return true;
    }
    return false;
}

// Chooses between the single play button and the pair that includes play without ads for a video.
// The pair needs ads to be available on the level, no accepted challenge and a high enough level:
// with a setting of 4 it starts at LevelIndex 3. The offer is reported only when the pair is
// chosen.
void MainWindowController::SwitchStartButtons() {
    const int first = UiServices::Config().show_play_no_ads_first_level;
    ChangedConstants* c = ChangedConstants::Instance();
    const bool accepted = c && c->IsDaileChallengeAccepted();
    if (!accepted && first > 0 && context_.playerDataProvider.LevelIndex() + 1 >= first && c &&
        c->IsAdAvailableOnLevel()) {
        view_.ChangeActiveStateOfStartAbTestButton(true);
        view_.ChangeActiveStateOfStartButton(false);
        TrackOffer(AdsPlacements::AD_REWARDED_PLAY_NO_ADS);
    } else {
        view_.ChangeActiveStateOfStartAbTestButton(false);
        view_.ChangeActiveStateOfStartButton(true);
    }
}

// Sets up the offers for either the challenge or the normal menu. The challenge branch returns
// early, so no readiness check is started while a challenge is accepted.
void MainWindowController::SwitchMainWindows() {
    ChangedConstants* c = ChangedConstants::Instance();
    if (c && c->IsDaileChallengeAccepted()) {
        // A restarted challenge is already the current level: loading it again would lose it.
        if (!ChangedConstants::IsDailyChallengeLevel())
            context_.gameController.LoadDailyChallengeLevel();
        view_.ChangeActiveStateOfStartAbTestButton(false);
        view_.ChangeActiveStateOfStartButton(true);
        view_.ChangeActiveStateOfBuyEnvironmentButton(false);
        view_.ChangeActiveStateOfAddMoneyAdsButton(false);
        return;
    }
    view_.SetEnvironmentPriceText(context_.gameController.GetEnvironmentPrice());
    view_.ChangeActiveStateOfBuyEnvironmentButton(BuyEnvironmentAllowed());
    view_.SetKnockDailyMissionState(c && c->IsDailyChallengeLevelReady());
    // Runs after the knock icon is set from the present state, because it may mark a challenge
    // ready and then has to refresh the icon.
    CheckVariantStartDailyLevels();
    CheckIfNeedToShowDopMoneyButton();
}

// Challenges become ready in one of two ways: by level count if show_challenge_per_level is
// positive, otherwise by the repeated check on fixed updates. One that is already ready needs
// neither.
void MainWindowController::CheckVariantStartDailyLevels() {
    ChangedConstants* c = ChangedConstants::Instance();
    if (!c || c->IsDailyChallengeLevelReady()) return;
    const auto& config = UiServices::Config();
    const int p = config.show_challenge_per_level;
    if (p <= 0) {
        StartCheckDailyMissionReadyByTimer();
        return;
    }
    const int a = config.show_challenge_after_level;
    const int level = context_.playerDataProvider.LevelIndex();
    const int d = context_.playerDataProvider.DailyLevelIndex();
    // Each daily index moves the threshold up by one step. With a at 5, p at 3 and d at 2 the
    // level number must reach 11, which is LevelIndex 10; with d at 0, LevelIndex 5 is enough.
    if (level >= a && a > 0 && level + 1 >= a + p * d) c->SetIsDailyChallengeLevelReady(true);
    view_.SetKnockDailyMissionState(c->IsDailyChallengeLevelReady());
}

void MainWindowController::StartCheckDailyMissionReadyByTimer() {
    // Comes first so that a repeated call does not stack a second check on the first.
    DisposeAll();
    knockUpdate_ = context_.world.EveryFixedUpdate().Subscribe([this](Engine::Unit) {
        ChangedConstants* c = ChangedConstants::Instance();
        if (!c) return;
        // CheckDailyReady stands on the left so that it runs on every step, whether or not an
        // attempt was made. The daily index moves on only if both are true.
        if (Other::Extensions::CheckDailyReady(*c) && c->IsDailyChallengeTryToPass())
            context_.playerDataProvider.IncrementDailyLevelIndex();
        view_.SetKnockDailyMissionState(c->IsDailyChallengeLevelReady());
    });
}

// Offers the next coin reward, using counterForDopMoney_ as the index into the reward list. With
// three amounts the button disappears after the third video and returns when the menu is opened
// again, provided the level is high enough and no challenge is accepted.
void MainWindowController::CheckIfNeedToShowDopMoneyButton() {
    const int first = UiServices::Config().show_getcoins_button_first_level;
    ChangedConstants* c = ChangedConstants::Instance();
    const std::size_t count = c ? c->AddMoneyButtonReward().size() : 0;
    if (first <= 0 || static_cast<std::size_t>(counterForDopMoney_) >= count ||
        context_.playerDataProvider.LevelIndex() + 1 < first ||
        (c && c->IsDaileChallengeAccepted())) {
        view_.ChangeActiveStateOfAddMoneyAdsButton(false);
        return;
    }
    // Without ChangedConstants the count is 0 and the test above has already returned, so c is
    // valid here and the index is in range.
    view_.InitAddMoneyAdsButtonText(c->AddMoneyButtonReward()[counterForDopMoney_]);
    view_.ChangeActiveStateOfAddMoneyAdsButton(true);
    TrackOffer(AdsPlacements::AD_REWARDED_GET_COINS);
}

// Rebuilds the buttons after HideAllButtonsOnReward. Unlike Open it keeps the reward counter, so
// the coin button moves on to the next amount.
void MainWindowController::CheckAllButtonsStateAfterReward() {
    view_.ChangeStateOfInternetConnection(NoInternet());
    view_.ChangeActiveStateOfOpenMissionButton(MissionsButtonAllowed());
    ChangedConstants* c = ChangedConstants::Instance();
    const bool accepted = c && c->IsDaileChallengeAccepted();
    view_.ChangeActiveStateOfBuyEnvironmentButton(!accepted && BuyEnvironmentAllowed());
    view_.ChangeActiveStateOfLeaveMissionButton(accepted);
    view_.ChangeActiveStateOfSettingButton(true);
    CheckIfNeedToShowDopMoneyButton();
    SwitchStartButtons();
}

void MainWindowController::OnStartButtonClick() {
    if (busy_) return;
    auto* level = context_.gameController.Level().Value();
    // Only a loaded level can start; a click in any other state does nothing.
    if (!level || level->State().Value() != Enums::LevelState::Loaded) return;
    DisposeAll();
    context_.gameController.StartLevel();
}

void MainWindowController::OnStartButtonWithAdsClick() {
    if (busy_) return;
    ChangedConstants* c = ChangedConstants::Instance();
    // With no ads to remove from the level there is nothing to earn, so it starts without a video.
    if (!c || !c->IsAdAvailableOnLevel()) {
        OnStartButtonClick();
        return;
    }
    // The player gets a message instead of a video, and the menu stays as it was.
    if (!UiServices::IsRewardedReady(AdsPlacements::AD_REWARDED_PLAY_NO_ADS)) {
        view_.ShowNoAdsAvailablePlayButton(context_.sounds);
        return;
    }
    StartWithAdsFlow();
}

Engine::Flow MainWindowController::StartWithAdsFlow() {
    // Copied before waiting, since members may not be touched after the video until this flag has
    // been read.
    auto alive = alive_;
    busy_ = true;
    view_.HideAllButtonsOnReward();
    const bool earned =
        co_await Tolvek::TolvekApp::ShowRewarded(AdsPlacements::AD_REWARDED_PLAY_NO_ADS);
    if (!*alive) co_return;
    // Must be cleared before OnStartButtonClick, which returns at once while busy_ is set.
    busy_ = false;
    if (earned) {
        // The ad-free state is stored before the level starts, so that it already applies to this
        // run.
        if (auto* c = ChangedConstants::Instance()) c->SetIsAdAvailableOnLevel(false);
        OnStartButtonClick();
        co_return;
    }
    CheckAllButtonsStateAfterReward();
}

void MainWindowController::OnAddMoneyAdsButtonClick() {
    if (busy_) return;
    if (!UiServices::IsRewardedReady(AdsPlacements::AD_REWARDED_GET_COINS)) {
        view_.ShowNoAdsAvailableAddMoneyButton(context_.sounds);
        return;
    }
    AddMoneyFlow();
}

// Shows the video and pays out the current reward amount. An unfinished video pays nothing and
// leaves the counter alone, so the same amount is offered again.
Engine::Flow MainWindowController::AddMoneyFlow() {
    auto alive = alive_;
    busy_ = true;
    view_.HideAllButtonsOnReward();
    const bool earned =
        co_await Tolvek::TolvekApp::ShowRewarded(AdsPlacements::AD_REWARDED_GET_COINS);
    if (!*alive) co_return;
    busy_ = false;
    ChangedConstants* c = ChangedConstants::Instance();
    // The list and index are checked again because the state may have changed during the video.
    if (earned && c &&
        static_cast<std::size_t>(counterForDopMoney_) < c->AddMoneyButtonReward().size()) {
        const int amount = c->AddMoneyButtonReward()[counterForDopMoney_];
        auto& data = context_.playerDataProvider;
        data.SetMoney(data.Money() + amount);
        // The money already includes the reward here, so it is subtracted to report the earlier
        // balance: 100 coins plus a reward of 50 sends 50 and 100.
        if (auto* a = UiServices::Analytics())
            a->trackSoftIncome(amount, data.Money() - amount, "add_money");
        ++counterForDopMoney_;
        view_.AnimateTextAfterMoneySpend(data.Money(), context_.sounds);
    }
    // Needed without a reward too, because the buttons were hidden before the video.
    CheckAllButtonsStateAfterReward();
}

// The game controller decides whether the purchase goes through, and a refusal is shown as not
// enough money.
void MainWindowController::OnBuyEnvironmentButtonClick() {
    if (busy_) return;
    if (context_.gameController.BuyNewEnviroment()) {
        // Read again after the purchase, since the next environment may have a different price.
        view_.SetEnvironmentPriceText(context_.gameController.GetEnvironmentPrice());
        view_.AnimateTextAfterMoneySpend(context_.playerDataProvider.Money(), context_.sounds);
        // Hidden first so that the check below, which animates only inactive buttons, plays the
        // entrance again if the offer still stands.
        view_.ChangeActiveStateOfAddMoneyAdsButton(false);
    } else {
        view_.ShowNotEnoughText(context_.sounds);
    }
    CheckIfNeedToShowDopMoneyButton();
}

void MainWindowController::OnSettingButtonClick() {
    if (busy_) return;
    windowCommands_.OpenPopup<SettingsPopupController>();
}

void MainWindowController::OnOpenMissionsButtonClick() {
    DisposeAll();
    windowCommands_.OpenWindow<DailyChallengesController>();
    // Opening the window with a challenge ready counts as having seen it, so the menu will not
    // bring it up by itself afterwards.
    if (auto* c = ChangedConstants::Instance(); c && c->IsDailyChallengeLevelReady())
        dailyLevelWindowWasShown_ = true;
}

// Gives up the accepted challenge and restores the normal menu without reopening it.
void MainWindowController::OnLeaveMissionsButtonClick() {
    if (busy_) return;
    ChangedConstants* c = ChangedConstants::Instance();
    if (!c) return;
    // Cleared before the refreshes below, because the missions, coin and play buttons all depend
    // on this flag.
    c->SetIsDaileChallengeAccepted(false);
    view_.ChangeActiveStateOfOpenMissionButton(MissionsButtonAllowed());
    view_.ChangeActiveStateOfLeaveMissionButton(false);
    view_.ChangeActiveStateOfBuyEnvironmentButton(BuyEnvironmentAllowed());
    view_.SetKnockDailyMissionState(c->IsDailyChallengeLevelReady());
    CheckIfNeedToShowDopMoneyButton();
    SwitchStartButtons();
    CheckVariantStartDailyLevels();
    // The challenge had taken the place of the normal level, so a normal one is loaded once the
    // menu is back in order.
    context_.gameController.LoadNextLevel();
}

// Does nothing unless the cheat code is on. It then adds 5000 coins, saves at once and sets the
// text without the rolling animation.
void MainWindowController::OnCoinsButtonClick() {
    if (!ChangedConstants::CheatCode()) return;
    auto& data = context_.playerDataProvider;
    data.SetMoney(data.Money() + 5000);
    data.SaveData();
    view_.InitCurMoneyText(data.Money());
}

// Asks the service to test the connection and updates the menu afterwards. The result is not taken
// from the wait itself: NoInternet reads it from the service once the test is done.
Engine::Flow MainWindowController::RecheckInternetFlow() {
    auto alive = alive_;
    auto net = Tolvek::TolvekWrapper::InternetAccessibility();
    if (!net) co_return;
    co_await net->CheckInternetConnection();
    // The controller may have been destroyed during the test, and then the view must not be
    // touched.
    if (!*alive) co_return;
    view_.ChangeStateOfInternetConnection(NoInternet());
}

}  // namespace UI
