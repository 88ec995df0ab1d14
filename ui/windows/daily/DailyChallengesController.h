/*
 * Declares a window's view, which holds references to its objects, texts and buttons and offers
 * methods to switch panels and fill labels, and the controller that works on it. The controller
 * keeps the view and the window commands by reference, next to its own screen context and two
 * disposable timer handles. Its public handlers return nothing, while the longer steps are private
 * members that return Engine::Flow. State that has to outlast a single call sits in two flags and
 * a shared generation counter.
 */
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"
#include "engine/tasks/Task.h"
#include "ui/windows/base/ScreenContext.h"
#include "ui/windows/base/WindowBaseController.h"

namespace Engine {
class GameObject;
class Resources;
class Text;
}  // namespace Engine

namespace UI {

class SimpleButton;
class WindowCommands;

class DailyChallengesView : public WindowBaseView {
public:
    static DailyChallengesView& Build(Engine::Resources& resources);

    Engine::Ref<Engine::GameObject> dailyMissionActive, dailyMissionWait, dailyMissionNoInternet,
        loadingRing;
    Engine::Ref<Engine::Text> timeTextActive, timeTextWait, amountOfBombText, amountOfCoinsText,
        noInternetConnectionText, newMissionInText, completeTheSecretMissionText, getRewardsText,
        acceptButtonText, acceptButtonText_2, dailyMissionsText, noAdsText, noAdsWaitMissionText,
        noAdsUnlockMissionText, unlockAtLevelTextFirst, playNowPerLevelText, playNowText;
    // SimpleButton is only forward declared here, so code that calls through these references must
    // include its full definition.
    Engine::Ref<SimpleButton> acceptDailyChallengeWithoutAds, acceptDailyChallengeWithAds,
        unlockAtLevelPerLevel, unlockNextLevelPerLevelAds, unlockNextLevelByTimerWithAds,
        closeDailyChallengeWindow;

    void ShowDailyMissionActive();
    void ShowDailyMissionWait();
    void ShowDailyMissionNoInternetConnection();
    void ShowDailyMissionActivePerLevelAbTest();
    void HideAllContent();
    void HideAllButtons();
    void ChangeActiveStateOfAcceptButton(bool canShow);
    void ChangeActiveStateOfAcceptButtonAds(bool canShow);
    void ChangeActiveStateOfUnlockAtLevelPerLevel(bool canShow);
    void ChangeActiveStateOfUnlockNextPerLevelAds(bool canShow);
    void ChangeActiveStateOfUnlockNextByTimerAds(bool canShow);
    void ChangeActiveStateOfCloseButton(bool canShow);
    void ChangeActiveStateOfLoadingRing(bool canShow);
    void InitBonusBombsText(int amount);
    void InitBonusCoinsText(int amount);
    // The localised label and the level number, rebuilt each time (never appended twice).
    void InitUnlockLevelButtonText(int level);
    void InitLocalizationText();

private:
    // Takes one flag per panel, so a call states what happens to all three and cannot leave one
    // out by accident.
    void ShowPanels(bool active, bool wait, bool noInternet);
};

// The secret-mission screen: a challenge ready (accept, free or after a video), the wait until
// the next one (timer mode, with its countdown and a skip), the next threshold (level mode), or
// no internet.
class DailyChallengesController : public WindowBaseController {
public:
    DailyChallengesController(DailyChallengesView& view, const ScreenContext& context,
                              WindowCommands& windowCommands);
    ~DailyChallengesController() override;

    void Open() override;
    void Close() override;
    void Initialize() override;
    void Dispose() override;

    void SetDailyChallengeWindowState();
    void SwitchAcceptButtons();
    void CheckDailyLevelStatusByTimer();
    void SetTimeToText();
    void DisposeTimer();

    void OnAcceptDailyChallengeButtonClick();
    void OnAcceptDailyChallengeWithAdsButtonClick();
    void OnAcceptDailyChallengeWithAdsPerLevel();
    void OnSkipTimerButtonClick();
    void OnCloseDailyChallengeButtonClick();

    // Reads the two handles directly instead of keeping a separate flag: with timer_ set and
    // dailyLevelReadyChecker_ empty it is true, and it turns false when both are empty.
    bool HasTimers() const { return !dailyLevelReadyChecker_.IsEmpty() || !timer_.IsEmpty(); }

private:
    // The public click handlers return void, so outside code gets no handle from them with which
    // to wait for one of these flows.
    Engine::Flow OpenFlow();
    Engine::Flow AcceptWithAdFlow();
    Engine::Flow PerLevelFlow();
    Engine::Flow SkipFlow();
    bool Online() const;

    // Held by reference, as is windowCommands_, so both objects must outlive the controller.
    DailyChallengesView& view_;
    ScreenContext context_;
    WindowCommands& windowCommands_;
    Engine::Disposable dailyLevelReadyChecker_;
    Engine::Disposable timer_;
    // Starts true, unlike busy_, so the timer counts as run out until something sets it otherwise.
    bool isTimerOut_ = true;
    bool busy_ = false;
    // Bumped by every Open and Close, so a check that ends after a Close does nothing.
    std::shared_ptr<int> openGeneration_ = std::make_shared<int>(0);
};

}  // namespace UI
