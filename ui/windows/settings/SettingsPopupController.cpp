/*
 * Builds the settings popup, animates it and routes its clicks. Build finds the widgets by their
 * layout names, and Initialize then connects them and loads the saved switch states. A click on a
 * switch passes from the button through the view's std::function to the controller, and on to
 * SoundSettingsToggles, which stores the value. The page links, consent withdrawal and developer
 * switch are handled in the view itself. Closing goes through the window commands, with CloseAsync
 * running the animation before the view is closed.
 */
#include "ui/windows/settings/SettingsPopupController.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/util/Log.h"
#include "engine/util/OpenUrl.h"
#include "game/levels/ChangedConstants.h"
#include "services/TolvekWrapper.h"
#include "services/gdpr/GDPRManager.h"
#include "services/sdk/Vornik.h"
#include "ui/layout/UiLayout.h"
#include "ui/widgets/PopupScale.h"
#include "ui/widgets/SettingsButton.h"
#include "ui/widgets/SimpleButton.h"
#include "ui/windows/base/UiServices.h"
#include "ui/windows/base/WindowsContainerController.h"
#include "ui/windows/settings/SoundSettingsToggles.h"

namespace UI {

// Both addresses come from macros the build must define, or this file does not compile.
const char* const SettingsPopup::kDefaultTermsUrl = MARCHLINES_TERMS_URL;
const char* const SettingsPopup::kDefaultPrivacyUrl = MARCHLINES_PRIVACY_URL;

void FpsCounter::Update() {
    // Unscaled time keeps the reading in real seconds even when game time is slowed or stopped.
    elapsed_ += GetWorld().GetTime().UnscaledDeltaTime();
    ++frames_;
    // Past this line elapsed_ is at least 0.5, so the division below cannot be by zero.
    if (elapsed_ < 0.5f) return;
    if (auto* text = GetGameObject().GetComponent<Engine::Text>()) {
        char buffer[32];
        // Divides by the time really gathered, not by a fixed half second: 30 frames in 0.6 s give
        // "50 FPS".
        std::snprintf(buffer, sizeof buffer, "%.0f FPS", frames_ / elapsed_);
        text->text = buffer;
    }
    // Both counters restart together, even if no text was found, so frames and time cover the same
    // span.
    elapsed_ = 0.0f;
    frames_ = 0;
}

SettingsPopup& SettingsPopup::Build(Engine::Resources& resources) {
    UiLayout layout = UiLayout::Build(resources, "SettingsPopup");
    auto& view = layout.Root().AddComponent<SettingsPopup>();
    view.viewContent.Reset(&layout.Content());
    view.content.Reset(&layout.Object("content"));
    // Each pair ties a view field to its layout object, so renaming an object in the layout means
    // changing the string here too.
    for (auto [ref, name] :
         {std::pair{&view.closeButton, "closeButton"}, std::pair{&view.termOfUse, "termOfUse"},
          std::pair{&view.privacyPolicy, "privacyPolicy"},
          std::pair{&view.withdrawConcentButton, "withdrawConcentButton"},
          std::pair{&view.cheatButton, "cheatButton"}}) {
        Engine::GameObject& o = layout.Object(name);
        // The cheat button alone gets no press animation.
        if (ref != &view.cheatButton) o.AddComponent<ButtonAnimation>();
        ref->Reset(&o.AddComponent<SimpleButton>());
    }
    for (auto [ref, name] :
         {std::pair{&view.vibrationButton, "vibration"}, std::pair{&view.musicButton, "music"},
          std::pair{&view.soundButton, "sound"}}) {
        // The three parts of a switch share a prefix: "music" finds "musicButton", "musicIcon" and
        // "musicText". A new switch has to follow the same pattern.
        const std::string base(name);
        Engine::GameObject& o = layout.Object(base + "Button");
        o.AddComponent<ButtonAnimation>();
        auto& toggle = o.AddComponent<SettingsButton>();
        toggle.curButton.Reset(&layout.Get<Engine::Button>(base + "Button"));
        toggle.buttonIcon.Reset(&layout.Get<Engine::Image>(base + "Icon"));
        toggle.buttonText.Reset(&layout.Get<Engine::Text>(base + "Text"));
        // Bind comes after the button, icon and text are set, so it finds all three in place.
        toggle.Bind();
        ref->Reset(&toggle);
    }
    view.versionText.Reset(&layout.Get<Engine::Text>("versionText"));
    view.fpsCounter.Reset(&layout.Get<Engine::Text>("fpsCounter"));
    // The counter sits on the same object as the text, because its Update looks for the text on
    // its own object.
    layout.Object("fpsCounter").AddComponent<FpsCounter>();
    view.settingsText.Reset(&layout.Get<Engine::Text>("settingsText"));
    view.termOfUseText.Reset(&layout.Get<Engine::Text>("termOfUseText"));
    view.privacyPolicyText.Reset(&layout.Get<Engine::Text>("privacyPolicyText"));
    view.withdrawText.Reset(&layout.Get<Engine::Text>("withdrawText"));
    layout.Content().SetActive(false);
    return view;
}

void SettingsPopup::SubscribeButtons(std::function<void()> onCloseButtonCLick,
                                     const UiSounds& sounds) {
    closeButton->Subscribe(std::move(onCloseButtonCLick), "CloseWindow", sounds);
    termOfUse->Subscribe([this] { OnTermOfUseClick(); }, "ButtonClick", sounds);
    privacyPolicy->Subscribe([this] { OnPrivacyPolicyClick(); }, "ButtonClick", sounds);
    withdrawConcentButton->Subscribe([this] { OpenGdpr(); }, "ButtonClick", sounds);
    cheatButton->Subscribe([this] { CheatCodeEnable(); }, "", sounds);
    // The std::function is looked up at click time, so it may be assigned after this call. The
    // test matters because calling an empty one throws.
    vibrationButton->AddClickEvent([this](bool on) {
        if (VibrationButtonClick) VibrationButtonClick(on);
    });
    musicButton->AddClickEvent([this](bool on) {
        if (MusicButtonClick) MusicButtonClick(on);
    });
    soundButton->AddClickEvent([this](bool on) {
        if (SoundButtonClick) SoundButtonClick(on);
    });
}

void SettingsPopup::UnsubscribeButtons() {
    // Refs may be empty if the widgets are already gone, so each is tested before its handlers are
    // dropped.
    for (SimpleButton* b : {closeButton.Get(), termOfUse.Get(), privacyPolicy.Get(),
                            withdrawConcentButton.Get(), cheatButton.Get()})
        if (b) b->UnsubscribeAll();
    for (SettingsButton* t : {vibrationButton.Get(), musicButton.Get(), soundButton.Get()})
        if (t) t->AddClickEvent({});
}

void SettingsPopup::InitializeVibrationButton(bool isOn) {
    vibrationButton->InitStartState(isOn);
}
void SettingsPopup::InitializeMusicButton(bool isOn) {
    musicButton->InitStartState(isOn);
}
void SettingsPopup::InitializeSoundButton(bool isOn) {
    soundButton->InitStartState(isOn);
}

Engine::Task<> SettingsPopup::OpenAnimation() {
    std::optional<bool> applicable;
    // With no manager the optional stays empty, the same as when the manager has no answer yet.
    if (auto gdpr = Tolvek::TolvekWrapper::GdprManager()) applicable = gdpr->IsGdprApplicable();
    // Unknown counts as not applicable: nothing to withdraw.
    withdrawConcentButton->GetGameObject().SetActive(applicable.value_or(false));
    // Shrinks the content first, so the growth to full scale starts from the hidden size whatever
    // scale the last run left.
    content->GetTransform().SetLocalScale(glm::vec3(kPopupHiddenScale));
    return ScalePopupContent(*content, 1.0f, duration, true);
}

Engine::Task<> SettingsPopup::CloseAnimation() {
    // Only scales the content down; closing the view afterwards is up to CloseAsync.
    return ScalePopupContent(*content, kPopupHiddenScale, duration, false);
}

void SettingsPopup::InitLocalizationText() {
    settingsText->text = UiServices::Text("settings", true);
    termOfUseText->text = UiServices::Text("settings_terms");
    privacyPolicyText->text = UiServices::Text("settings_privacy");
    withdrawText->text = UiServices::Text("settings_withdraw");
    // These labels belong to the switches, so Build must have filled buttonText before this runs.
    musicButton->buttonText->text = UiServices::Text("settings_music");
    soundButton->buttonText->text = UiServices::Text("settings_sounds");
    vibrationButton->buttonText->text = UiServices::Text("settings_vibration");
}

void SettingsPopup::OnTermOfUseClick() {
    // A failure is only logged; the popup stays as it is.
    if (!Engine::OpenUrl(termOfUseURL))
        Engine::Log::Warning("settings: could not open the terms page");
}

void SettingsPopup::OnPrivacyPolicyClick() {
    if (!Engine::OpenUrl(privacyPolicyURL))
        Engine::Log::Warning("settings: could not open the privacy page");
}

void SettingsPopup::OpenGdpr() {
    if (auto gdpr = Tolvek::TolvekWrapper::GdprManager()) gdpr->RevokeGdprConsent();
}

void SettingsPopup::CheatCodeEnable() {
    // Counts up to 7, then swings between 6 and 7. Taps one to six give 1 to 6 (off), the seventh
    // gives 7 (on), the eighth goes back to 6 (off) and the ninth to 7 again.
    tapCounter_ += tapCounter_ <= kCheatTapThreshold ? 1 : -1;
    const bool on = tapCounter_ > kCheatTapThreshold;
    Other::ChangedConstants::SetCheatCode(on);
    fpsCounter->GetGameObject().SetActive(on);
    // When on, shows the SDK version and the remote config segment joined by a dot, so "1.2" and 3
    // would read "1.2.3"; when off, the text is cleared.
    versionText->text = on ? VornikSdk::Vornik::runtimeInfo().version + "." +
                                 std::to_string(VornikSdk::Vornik::remoteConfigSegment())
                           : std::string();
}

SettingsPopupController::SettingsPopupController(
    SettingsPopup& view, const ScreenContext& context, WindowCommands& windowCommands,
    Windows::Settings::SoundSettingsToggles& soundToggles)
    : WindowBaseController(view),
      view_(view),
      context_(context),
      windowCommands_(windowCommands),
      soundToggles_(soundToggles) {}

void SettingsPopupController::Initialize() {
    view_.VibrationButtonClick = [this](bool on) { OnVibrationButtonClick(on); };
    view_.MusicButtonClick = [this](bool on) { OnMusicButtonClick(on); };
    view_.SoundButtonClick = [this](bool on) { OnSoundButtonClick(on); };
    // The close handler is passed in because closing needs the window commands, which the view
    // does not have.
    view_.SubscribeButtons([this] { OnCloseButtonClick(); }, context_.sounds);
    // Without an instance the switches keep the state they were built with; the sound library is
    // still synced below, from the toggles' own reference.
    if (Other::ChangedConstants* c = Other::ChangedConstants::Instance()) {
        view_.InitializeVibrationButton(c->VibrationEnable());
        view_.InitializeMusicButton(c->MusicEnable());
        view_.InitializeSoundButton(c->SoundsEnable());
    }
    soundToggles_.SyncToSoundLibrary();
}

void SettingsPopupController::Dispose() {
    view_.UnsubscribeButtons();
}

void SettingsPopupController::Open() {
    WindowBaseController::Open();
    view_.InitLocalizationText();
    // The task is not awaited, so Open returns without waiting for the popup to reach full size.
    Engine::Task<> opening = view_.OpenAnimation();
    (void)opening;
}

void SettingsPopupController::Close() {
    WindowBaseController::Close();
}

Engine::Task<> SettingsPopupController::CloseAsync() {
    // Taken before the wait, so that after it the code uses only this local ref and no member of
    // the controller. If the view has gone during the animation, the ref is empty and Close is
    // skipped.
    Engine::Ref<SettingsPopup> view(&view_);
    co_await view_.CloseAnimation();
    if (view) view->Close();
}

void SettingsPopupController::OnCloseButtonClick() {
    // Goes through the window commands rather than calling Close directly, so the container
    // carries out the closing.
    windowCommands_.ClosePopup<SettingsPopupController>();
}

void SettingsPopupController::OnVibrationButtonClick(bool isOn) {
    // The controller keeps no copy of the value; storing and applying it is left to the toggles.
    soundToggles_.OnVibrationButtonClick(isOn);
}

void SettingsPopupController::OnMusicButtonClick(bool isOn) {
    soundToggles_.OnMusicButtonClick(isOn);
}

void SettingsPopupController::OnSoundButtonClick(bool isOn) {
    soundToggles_.OnSoundButtonClick(isOn);
}

}  // namespace UI
