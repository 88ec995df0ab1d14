/*
 * Pairs a view, which holds references to the screen's widgets and offers methods to fill, show or
 * hide them, with a controller that takes the button clicks. The view is handed finished values,
 * such as a price or a canShow flag, while the controller keeps the running state: counters, flags
 * and subscriptions. The controller holds the view and the window commands by reference, so both
 * must outlive it.
 */
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"
#include "engine/tasks/Task.h"
#include "ui/windows/base/ScreenContext.h"
#include "ui/windows/base/WindowBaseController.h"

namespace Engine {
// Names are enough here, since these classes appear only in Ref members and reference parameters;
// code that works with a widget needs its full header.
class GameObject;
class Image;
class Resources;
class Text;
}  // namespace Engine

namespace UI {

class SimpleButton;
class WindowCommands;

// The screen over a loaded level before it starts: play (or play without in-level ads), the
// next environment, coins for a video, settings and the secret mission.
class MainWindowView : public WindowBaseView {
public:
    static MainWindowView& Build(Engine::Resources& resources);

    Engine::Ref<SimpleButton> startButtonTouchZone, startButton, startButtonAbTest,
        startButtonWithAdsAbTest, settingsButton, buyNewEnvironmentButton, coinsButton,
        addMoneyAdsButton, openMissions, leaveMission;
    Engine::Ref<Engine::Text> curMoneyText, priceText, adMoneyText, dailyMissionText,
        notEnoughMoney, noAdsAvailablePlayButton, noAdsAvailableAddMoney, playButtonABText,
        playButtonText, nextRegionText, secretMissionText, leaveMissionText, noAdsOnLevel;
    Engine::Ref<Engine::Image> environmentIcon, noInternetImage, dailyKnock;
    Engine::Ref<Engine::GameObject> startPairGroup, leaveMissionGroup, dailyKnockGroup;

    void InitLocalizationText();
    void InitCurMoneyText(int money);
    void SetEnvironmentPriceText(int price);
    void InitAddMoneyAdsButtonText(int addMoney);
    void SetKnockDailyMissionState(bool canShow);
    // True means there is no connection, the opposite sense to the canShow flags around it.
    void ChangeStateOfInternetConnection(bool noInternet);
    void ChangeActiveStateOfSettingButton(bool canShow);
    void ChangeActiveStateOfLeaveMissionButton(bool canShow);
    void ChangeActiveStateOfOpenMissionButton(bool canShow);
    void ChangeActiveStateOfStartAbTestButton(bool canShow);
    void ChangeActiveStateOfStartButton(bool canShow);
    void ChangeActiveStateOfBuyEnvironmentButton(bool canShow);
    void ChangeActiveStateOfAddMoneyAdsButton(bool canShow);
    void HideAllButtonsOnReward();
    // The caller hands in the sounds on each call, as in the Show methods below.
    void AnimateTextAfterMoneySpend(int currentCoins, const UiSounds& sounds);
    void ShowNotEnoughText(const UiSounds& sounds);
    void ShowNoAdsAvailablePlayButton(const UiSounds& sounds);
    void ShowNoAdsAvailableAddMoneyButton(const UiSounds& sounds);
};

class MainWindowController : public WindowBaseController {
public:
    MainWindowController(MainWindowView& view, const ScreenContext& context,
                         WindowCommands& windowCommands);
    ~MainWindowController() override;

    void Initialize() override;
    void Open() override;
    void Close() override;
    void Dispose() override;

    bool CheckFirstShowChallengeWindow();
    void SwitchStartButtons();
    void SwitchMainWindows();
    void CheckVariantStartDailyLevels();
    void CheckIfNeedToShowDopMoneyButton();
    void StartCheckDailyMissionReadyByTimer();
    void CheckAllButtonsStateAfterReward();
    // Ends only knockUpdate_; whatever subscriptions_ holds is left as it is.
    void DisposeAll() { knockUpdate_.Dispose(); }

    void OnStartButtonClick();
    void OnStartButtonWithAdsClick();
    void OnBuyEnvironmentButtonClick();
    void OnAddMoneyAdsButtonClick();
    void OnSettingButtonClick();
    void OnOpenMissionsButtonClick();
    void OnLeaveMissionsButtonClick();
    void OnCoinsButtonClick();

    int CounterForDopMoney() const { return counterForDopMoney_; }
    // Answers from the handle itself, so there is no second flag to keep in step with it.
    bool HasReadinessTimer() const { return !knockUpdate_.IsEmpty(); }

private:
    bool NoInternet() const;
    bool MissionsButtonAllowed() const;
    bool BuyEnvironmentAllowed() const;
    Engine::Flow AddMoneyFlow();
    Engine::Flow StartWithAdsFlow();
    Engine::Flow RecheckInternetFlow();

    MainWindowView& view_;
    ScreenContext context_;
    WindowCommands& windowCommands_;
    // Kept apart from subscriptions_ so that DisposeAll can end it on its own.
    Engine::Disposable knockUpdate_;
    Engine::CompositeDisposable subscriptions_;
    // Starts at zero with each controller; CounterForDopMoney lets outside code read it but not
    // change it.
    int counterForDopMoney_ = 0;
    int lastLevel_ = 0;
    bool dailyLevelWindowWasShown_ = false;
    bool busy_ = false;
    // Being shared, a copy taken by a callback or flow stays readable after the controller is
    // gone, which a plain bool member would not.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace UI
