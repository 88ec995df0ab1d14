/*
 * Builds the pause popup and ties it to the level's pause state. A loss of focus goes through
 * PauseAndOpen, which opens the popup only if the game controller accepted the pause. The resume
 * button ends in OnResumeClick, which resumes the level and then closes the popup. Initialize
 * registers callbacks that hold a raw pointer to the controller, and Dispose removes them, so they
 * must not outlive it.
 */
#include "ui/windows/pause/ResumePopupController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/GameController.h"
#include "game/levels/ChangedConstants.h"
#include "support/MonoEventsBroadcaster.h"
#include "ui/ads/TestAdsOverlay.h"
#include "ui/layout/UiLayout.h"
#include "ui/widgets/SimpleButton.h"
#include "ui/windows/base/UiServices.h"
#include "ui/windows/base/WindowsContainerController.h"

namespace UI {

ResumePopupView& ResumePopupView::Build(Engine::Resources& resources) {
    UiLayout layout = UiLayout::Build(resources, "ResumePopupView");
    auto& view = layout.Root().AddComponent<ResumePopupView>();
    view.viewContent.Reset(&layout.Content());
    Engine::GameObject& button = layout.Object("resumeButton");
    button.AddComponent<ButtonAnimation>();
    view.resumeButton.Reset(&button.AddComponent<SimpleButton>());
    view.resumeText.Reset(&layout.Get<Engine::Text>("resumeText"));
    view.pauseText.Reset(&layout.Get<Engine::Text>("pauseText"));
    // Only the content is switched off, so the popup starts hidden while its root is left alone.
    layout.Content().SetActive(false);
    return view;
}

void ResumePopupView::InitLocalization() {
    resumeText->text = UiServices::Text("button_resume");
    pauseText->text = UiServices::Text("header_pause", true);
}

ResumePopupController::ResumePopupController(ResumePopupView& view, const ScreenContext& context,
                                             WindowCommands& windowCommands)
    : WindowBaseController(view),
      resumeView_(view),
      context_(context),
      windowCommands_(windowCommands) {}

void ResumePopupController::Initialize() {
    resumeView_.resumeButton->Subscribe([this] { OnResumeClick(); }, "ButtonClick",
                                        context_.sounds);
    context_.monoEventsBroadcaster.ApplicationFocusChanged
        .Subscribe([this](bool hasFocus) { OnApplicationFocusChanged(hasFocus); })
        .AddTo(subscriptions_);
}

void ResumePopupController::Dispose() {
    subscriptions_.Clear();
    // The ref may be empty by now, so it is tested before use.
    if (auto* b = resumeView_.resumeButton.Get()) b->UnsubscribeAll();
}

void ResumePopupController::Open() {
    WindowBaseController::Open();
    // Texts are fetched at each opening, so they follow the localization in force at that moment.
    resumeView_.InitLocalization();
}

bool ResumePopupController::PauseAndOpen() {
    // The pause comes first: if it is refused, no popup appears over a level that was not paused.
    if (!context_.gameController.PauseLevel()) return false;
    windowCommands_.OpenPopup<ResumePopupController>();
    return true;
}

void ResumePopupController::OnResumeClick() {
    context_.gameController.ResumeLevel();
    windowCommands_.ClosePopup<ResumePopupController>();
}

void ResumePopupController::OnApplicationFocusChanged(bool hasFocus) {
    // An ad takes the focus itself; its own end brings the level back.
    if (hasFocus || TestAdsOverlay::IsFullScreenShowing() ||
        Other::ChangedConstants::IsAdBreakOpened())
        return;
    // The result can be ignored, since a refused pause shows nothing. Regained focus has already
    // returned above, so the player resumes by hand.
    PauseAndOpen();
}

}  // namespace UI
