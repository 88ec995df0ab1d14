/*
 * Builds a yes/no popup from a layout and runs its opening, closing and button clicks. The view's
 * buttons call two replaceable callbacks, which the controller fills in Initialize and empties in
 * Dispose. Opening sets the texts and starts a scale animation; closing waits for the reverse
 * animation before the view is closed.
 */
#include "ui/windows/exit/ExitGamePopUpController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "ui/layout/UiLayout.h"
#include "ui/widgets/PopupScale.h"
#include "ui/widgets/SimpleButton.h"
#include "ui/windows/base/UiServices.h"
#include "ui/windows/base/UiSounds.h"
#include "ui/windows/base/WindowsContainerController.h"

namespace UI {

ExitGamePopUpView& ExitGamePopUpView::Build(Engine::Resources& resources) {
    UiLayout layout = UiLayout::Build(resources, "ExitGamePopUpView");
    auto& view = layout.Root().AddComponent<ExitGamePopUpView>();
    view.viewContent.Reset(&layout.Content());
    view.animContent.Reset(&layout.Object("animContent"));
    // Static, so the object still exists if a button keeps a reference to it after Build returns.
    static const UiSounds silent;
    for (auto [ref, name] :
         {std::pair{&view.yesButton, "yesButton"}, std::pair{&view.noButton, "noButton"}}) {
        Engine::GameObject& o = layout.Object(name);
        o.AddComponent<ButtonAnimation>();
        ref->Reset(&o.AddComponent<SimpleButton>());
    }
    // The handlers copy this pointer and look up the callback at click time. That lets the
    // controller assign it after Build, and a click while it is empty does nothing.
    ExitGamePopUpView* self = &view;
    view.yesButton->Subscribe(
        [self] {
            if (self->ExitGameClick) self->ExitGameClick();
        },
        "", silent);
    view.noButton->Subscribe(
        [self] {
            if (self->ClosePopUpClick) self->ClosePopUpClick();
        },
        "", silent);
    view.yesText.Reset(&layout.Get<Engine::Text>("yesText"));
    view.noText.Reset(&layout.Get<Engine::Text>("noText"));
    view.exitText.Reset(&layout.Get<Engine::Text>("exitText"));
    layout.Content().SetActive(false);
    return view;
}

Engine::Task<> ExitGamePopUpView::OpenAnimation() {
    // Set first so that growth starts from the hidden scale even if the content was left at full
    // size.
    animContent->GetTransform().SetLocalScale(glm::vec3(kPopupHiddenScale));
    return ScalePopupContent(*animContent, 1.0f, duration, true);
}

Engine::Task<> ExitGamePopUpView::CloseAnimation() {
    return ScalePopupContent(*animContent, kPopupHiddenScale, duration, false);
}

void ExitGamePopUpView::InitLocalization() {
    yesText->text = UiServices::Text("button_yes");
    noText->text = UiServices::Text("button_no");
    exitText->text = UiServices::Text("header_exit", true);
}

ExitGamePopUpController::ExitGamePopUpController(ExitGamePopUpView& view,
                                                 WindowCommands& windowCommands,
                                                 std::function<void()> quit)
    : WindowBaseController(view),
      exitGameView_(view),
      windowCommands_(windowCommands),
      quit_(std::move(quit)) {}

void ExitGamePopUpController::Initialize() {
    // The callbacks capture this, so Dispose must run before the controller goes away if the view
    // can still be clicked.
    exitGameView_.ClosePopUpClick = [this] { OnClosePopUpClick(); };
    exitGameView_.ExitGameClick = [this] { OnExitGameClick(); };
}

void ExitGamePopUpController::Dispose() {
    exitGameView_.ClosePopUpClick = nullptr;
    exitGameView_.ExitGameClick = nullptr;
}

void ExitGamePopUpController::Open() {
    WindowBaseController::Open();
    exitGameView_.InitLocalization();
    // The task is not awaited, so Open returns without waiting for the animation to finish.
    Engine::Task<> opening = exitGameView_.OpenAnimation();
    (void)opening;
}

Engine::Task<> ExitGamePopUpController::CloseAsync() {
    // The view may be destroyed during the animation. After the wait the code touches this local
    // reference alone, not the controller's members, and skips Close if the view is gone.
    Engine::Ref<ExitGamePopUpView> view(&exitGameView_);
    co_await exitGameView_.CloseAnimation();
    if (view) view->Close();
}

void ExitGamePopUpController::OnExitGameClick() {
    if (quit_) quit_();
}

void ExitGamePopUpController::OnClosePopUpClick() {
    // Closing is requested through the window commands instead of calling CloseAsync here; the
    // back key takes the same path.
    windowCommands_.ClosePopup<ExitGamePopUpController>();
}

}  // namespace UI
