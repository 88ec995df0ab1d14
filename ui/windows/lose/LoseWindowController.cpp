/*
 * Runs the screen shown after a lost level: the view builds and animates the widgets, while the
 * controller decides which buttons appear and what they start. Initialize must run before Open,
 * because the view receives its click handlers and sounds there. Open fills the texts, sets up
 * both buttons, reports the loss and then shows the window. Each button leads to a coroutine that
 * uses busy_ to keep a second click out and alive_ to notice that the controller was destroyed
 * during an ad.
 */
#include "ui/windows/lose/LoseWindowController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "game/GameController.h"
#include "game/levels/ChangedConstants.h"
#include "game/levels/ILevelInfo.h"
#include "game/levels/PlayerDataProvider.h"
#include "services/ads/TolvekApp.h"
#include "services/analytics/ITolvekAnalitics.h"
#include "services/config/TolvekGameConfig.h"
#include "support/MonoEventsBroadcaster.h"
#include "support/other/Extensions.h"
#include "ui/layout/UiLayout.h"
#include "ui/widgets/NoAdsText.h"
#include "ui/widgets/SimpleButton.h"
#include "ui/windows/base/UiServices.h"
#include "ui/windows/hud/HudController.h"

namespace UI {

using Other::ChangedConstants;

LoseWindowView& LoseWindowView::Build(Engine::Resources& resources) {
    UiLayout layout = UiLayout::Build(resources, "LoseWindowView");
    auto& v = layout.Root().AddComponent<LoseWindowView>();
    v.viewContent.Reset(&layout.Content());
    // The layout supplies the objects by name; the click behaviour is attached here and the refs
    // point at the new components.
    for (auto [ref, name] : {std::pair{&v.restartButton, "restartButton"},
                             std::pair{&v.speedUpButton, "speedUpButton"}}) {
        Engine::GameObject& o = layout.Object(name);
        o.AddComponent<ButtonAnimation>();
        ref->Reset(&o.AddComponent<SimpleButton>());
    }
    v.tryAgainText.Reset(&layout.Get<Engine::Text>("tryAgainText"));
    v.speedBoost.Reset(&layout.Get<Engine::Text>("speedBoost"));
    v.failedText.Reset(&layout.Get<Engine::Text>("failedText"));
    v.noAdsText.Reset(&layout.Get<Engine::Text>("noAdsText"));
    layout.Content().SetActive(false);
    return v;
}

void LoseWindowView::SubscribeButtons(std::function<void()> restart, std::function<void()> speedUp,
                                      const UiSounds& sounds) {
    // Only the address is kept, so the sounds must live as long as the view can show the no-ads
    // message.
    sounds_ = &sounds;
    restartButton->Subscribe(std::move(restart), "ButtonClick", sounds);
    speedUpButton->Subscribe(std::move(speedUp), "ButtonClick", sounds);
    restartButtonImage.Reset(restartButton->GetGameObject().GetComponent<Engine::Image>());
}

void LoseWindowView::UnSubscribeButtons() {
    for (auto* b : {restartButton.Get(), speedUpButton.Get()})
        if (b) b->UnsubscribeAll();
}

void LoseWindowView::InitLocalizationText() {
    tryAgainText->text = UiServices::Text("button_again", true);
    noAdsText->text = UiServices::Text("notification_noads", true);
    failedText->text = UiServices::Text("header_failed", true);
    speedBoost->text = "2X " + UiServices::Text("button_2x_boost", true);
}

// Hides the restart button and reveals it through a delayed call. A positive delay ends in a scale
// animation, while zero or less simply switches the button on.
void LoseWindowView::CheckToShowRestartButton(float delay) {
    restartButton->GetGameObject().SetActive(false);
    // A call left from an earlier opening could otherwise reveal the button too early.
    if (restartDelay_) restartDelay_.Kill();
    // The callback may fire after the view is gone, so it tests this ref before touching a widget.
    Engine::Ref<LoseWindowView> self(this);
    restartDelay_ = GetWorld().Tweens().DelayedCall(
        delay,
        [self, delay] {
            if (!self || self->Destroyed()) return;
            if (delay > 0.0f) {
                if (self->restartButtonImage) self->restartButtonImage->color = {1, 1, 1, 0};
                Other::Extensions::ShowButtonFromScale(*self->restartButton);
            } else {
                // Full alpha is set explicitly because the delayed branch clears the same image.
                if (self->restartButtonImage) self->restartButtonImage->color = {1, 1, 1, 1};
                self->restartButton->GetGameObject().SetActive(true);
            }
        },
        true, this);
}

// Showing is animated, hiding is immediate.
void LoseWindowView::ChangeStateOfAdsButton(bool canShow) {
    if (canShow)
        Other::Extensions::ShowButtonFromScale(*speedUpButton);
    else
        speedUpButton->GetGameObject().SetActive(false);
}

void LoseWindowView::ShowRestartButton() {
    restartButton->GetGameObject().SetActive(true);
}

void LoseWindowView::HideButtonsOnAdsClick() {
    restartButton->GetGameObject().SetActive(false);
    speedUpButton->GetGameObject().SetActive(false);
}

void LoseWindowView::ShowNoAdsText() {
    ShowNoAdsTextOn(*noAdsText, sounds_);
}

LoseWindowController::LoseWindowController(LoseWindowView& view, const ScreenContext& context)
    : WindowBaseController(view), view_(view), context_(context) {}

// Suspended flows hold their own copy of this pointer, so they can still read the lowered flag
// once the controller is gone.
LoseWindowController::~LoseWindowController() {
    *alive_ = false;
    Dispose();
}

void LoseWindowController::Initialize() {
    view_.SubscribeButtons([this] { OnRestartButtonClick(); }, [this] { OnSpeedUpButtonClick(); },
                           context_.sounds);
    // After quitting no click may reach this controller, so the button handlers go together with
    // the subscriptions.
    context_.monoEventsBroadcaster.ApplicationQuit
        .Subscribe([this](Engine::Unit) {
            subscriptions_.Clear();
            view_.UnSubscribeButtons();
        })
        .AddTo(subscriptions_);
}

void LoseWindowController::Dispose() {
    subscriptions_.Clear();
}

void LoseWindowController::Open() {
    // A flow that restarts the level leaves busy_ set, so the next loss has to release it here.
    busy_ = false;
    context_.hudController.CloseHud();
    view_.InitLocalizationText();
    view_.CheckToShowRestartButton(
        static_cast<float>(UiServices::Config().delay_restart_button_on_loose_screen));
    CheckAdsButtonAvailable();
    SendLevelEndEvents();
    view_.Open();
}

// Offers the boost if the config enables it, the level is past the configured one and no speed-up
// is active. With a setting of 5, LevelIndex 4 still hides the button and LevelIndex 5 shows it.
void LoseWindowController::CheckAdsButtonAvailable() {
    const auto& config = UiServices::Config();
    const auto* c = ChangedConstants::Instance();
    if (config.show_boost_button_on_fail_screen <= 0 ||
        config.show_xgold_button_first_level >= context_.playerDataProvider.LevelIndex() + 1 ||
        (c && c->IsSpeedUpActive())) {
        view_.ChangeStateOfAdsButton(false);
        return;
    }
    // Reported on each pass that shows the button, so coming back from an unrewarded video counts
    // as a new offer.
    if (auto* a = UiServices::Analytics())
        a->trackRewardedOffer(Tolvek::AdsPlacements::AD_REWARDED_BOOST_ON_FAIL);
    view_.ChangeStateOfAdsButton(true);
}

// Sends one failure event, for a normal level or a daily one. Numbers go out counted from one: a
// daily index of 2 puts "3_" in front of the level name. Without analytics or a level nothing is
// sent.
void LoseWindowController::SendLevelEndEvents() {
    auto* a = UiServices::Analytics();
    auto* level = context_.gameController.Level().Value();
    if (!a || !level) return;
    const auto* c = ChangedConstants::Instance();
    const bool boost = c && c->IsSpeedUpActive();
    const std::string name = context_.gameController.GetLevelName();
    if (!ChangedConstants::IsDailyChallengeLevel())
        a->trackLevelFailed(name, level->LevelIndex() + 1, 0,
                            boost ? R"({"fail_type": "normal_fail","boost": true})"
                                  : R"({"fail_type": "normal_fail","boost": false})");
    else
        a->trackLevelExtraFailed(std::to_string(level->DailyLevelIndex() + 1) + "_" + name,
                                 boost ? 1 : 0);
}

void LoseWindowController::OnRestartButtonClick() {
    if (busy_) return;
    RestartFlow();
}

Engine::Flow LoseWindowController::RestartFlow() {
    // This copy outlives the controller, so it is what the coroutine may read first after waiting.
    auto alive = alive_;
    busy_ = true;
    const auto& config = UiServices::Config();
    auto* level = context_.gameController.Level().Value();
    // With show_inter_after_level at 3, the ad appears from LevelIndex 2 onwards.
    if (level && level->LevelIndex() >= config.show_inter_after_level - 1) {
        co_await Tolvek::TolvekApp::ShowInterstitial(
            Tolvek::AdsPlacements::AD_INTERSTITIAL_LEVEL_RESTART);
        if (!*alive) co_return;
    }
    // Allows the boost offer again for the new attempt. If the config or level number rules it
    // out, the flag keeps its value.
    if (auto* c = ChangedConstants::Instance())
        if (config.show_boost_button_on_level_screen > 0 &&
            config.show_boost_button_first_level > 0 &&
            context_.gameController.GetCurrentLevelNumber() >= config.show_boost_button_first_level)
            c->SetCanShowSpeedUpBoost(true);
    // Open closed the HUD, so it has to return before the level restarts.
    context_.hudController.OpenHud();
    context_.gameController.Restart();
}

void LoseWindowController::OnSpeedUpButtonClick() {
    if (busy_) return;
    // Without a ready video busy_ stays clear, so both buttons remain usable.
    if (!UiServices::IsRewardedReady(Tolvek::AdsPlacements::AD_REWARDED_BOOST_ON_FAIL)) {
        view_.ShowNoAdsText();
        return;
    }
    SpeedUpFlow();
}

Engine::Flow LoseWindowController::SpeedUpFlow() {
    auto alive = alive_;
    busy_ = true;
    view_.HideButtonsOnAdsClick();
    const bool earned =
        co_await Tolvek::TolvekApp::ShowRewarded(Tolvek::AdsPlacements::AD_REWARDED_BOOST_ON_FAIL);
    if (!*alive) co_return;
    if (earned) {
        context_.hudController.OpenHud();
        // Set before the restart so that the new attempt begins with the boost on.
        if (auto* c = ChangedConstants::Instance()) c->SetIsSpeedUpActive(true);
        context_.gameController.RestartAndPlay();
        co_return;
    }
    // No reward was earned: unlock the screen and bring back the buttons hidden for the video,
    // with the boost offer going through its full check again.
    busy_ = false;
    view_.ShowRestartButton();
    CheckAdsButtonAvailable();
}

}  // namespace UI
