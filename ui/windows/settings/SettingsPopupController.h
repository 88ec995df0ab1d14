/*
 * Splits the settings popup into a view with its widgets and animations and a controller that
 * links them to the saved settings. The view reports switch changes through three std::function
 * members that the controller fills in, so the view needs no knowledge of where settings are
 * stored. FpsCounter is a separate component, placed on the view's counter text and shown along
 * with the developer mode.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "ui/windows/base/ScreenContext.h"
#include "ui/windows/base/WindowBaseController.h"

namespace Engine {
class Resources;
class Text;
}  // namespace Engine

namespace UI::Windows::Settings {
// Held only by reference below, so its full definition is not needed here.
class SoundSettingsToggles;
}

namespace UI {

class SettingsButton;
class SimpleButton;
class WindowCommands;

// Frames per second over the last half second of real time, while shown.
class FpsCounter : public Engine::Component {
protected:
    void Update() override;

private:
    // Real seconds gathered since the last reading; it is reset together with frames_.
    float elapsed_ = 0.0f;
    int frames_ = 0;
};

class SettingsPopup : public WindowBaseView {
public:
    // The build's pages (set per build in CMake).
    static const char* const kDefaultTermsUrl;
    static const char* const kDefaultPrivacyUrl;

    static SettingsPopup& Build(Engine::Resources& resources);

    // The tap past this many (the seventh) turns the developer mode on; every later tap
    // toggles it.
    static constexpr int kCheatTapThreshold = 6;

    Engine::Ref<Engine::Text> versionText;
    Engine::Ref<Engine::Text> fpsCounter;
    // Copied from the build's default for each view. The click handler reads this member, so a new
    // value takes effect at the next click.
    std::string termOfUseURL = kDefaultTermsUrl;
    std::string privacyPolicyURL = kDefaultPrivacyUrl;
    Engine::Ref<SettingsButton> vibrationButton;
    Engine::Ref<SettingsButton> musicButton;
    Engine::Ref<SettingsButton> soundButton;
    Engine::Ref<SimpleButton> closeButton;
    Engine::Ref<SimpleButton> termOfUse;
    Engine::Ref<SimpleButton> privacyPolicy;
    Engine::Ref<SimpleButton> withdrawConcentButton;
    Engine::Ref<SimpleButton> cheatButton;
    // Shared by OpenAnimation and CloseAnimation, so changing it alters both.
    float duration = 0.25f;
    // The part that is scaled by the animations, separate from the viewContent that is switched on
    // and off.
    Engine::Ref<Engine::GameObject> content;
    Engine::Ref<Engine::Text> settingsText;
    Engine::Ref<Engine::Text> termOfUseText;
    Engine::Ref<Engine::Text> privacyPolicyText;
    Engine::Ref<Engine::Text> withdrawText;

    // Each gets the switch's new state; left empty, the click is ignored.
    std::function<void(bool)> VibrationButtonClick;
    std::function<void(bool)> MusicButtonClick;
    std::function<void(bool)> SoundButtonClick;

    // Call after Build, since it uses the widget refs without testing them.
    void SubscribeButtons(std::function<void()> onCloseButtonCLick, const UiSounds& sounds);
    void UnsubscribeButtons();
    void InitializeVibrationButton(bool isOn);
    void InitializeMusicButton(bool isOn);
    void InitializeSoundButton(bool isOn);
    Engine::Task<> OpenAnimation();
    Engine::Task<> CloseAnimation();
    void InitLocalizationText();
    void OnTermOfUseClick();
    void OnPrivacyPolicyClick();
    void OpenGdpr();
    void CheatCodeEnable();
    int TapCounter() const { return tapCounter_; }

private:
    // Stays within 0 to 7 and is not reset on closing, so taps add up across openings of the same
    // view.
    int tapCounter_ = 0;
};

// The settings popup: music, sounds and vibration, the two pages, withdrawing consent and the
// hidden developer switch.
class SettingsPopupController : public WindowBaseController {
public:
    SettingsPopupController(SettingsPopup& view, const ScreenContext& context,
                            WindowCommands& windowCommands,
                            Windows::Settings::SoundSettingsToggles& soundToggles);

    void Initialize() override;
    void Dispose() override;
    void Open() override;
    void Close() override;
    // Plays the closing animation before closing the view, while Close does so at once.
    Engine::Task<> CloseAsync() override;
    void OnBackKey() override { OnCloseButtonClick(); }

    void OnCloseButtonClick();
    void OnVibrationButtonClick(bool isOn);
    void OnMusicButtonClick(bool isOn);
    void OnSoundButtonClick(bool isOn);

private:
    SettingsPopup& view_;
    ScreenContext context_;
    WindowCommands& windowCommands_;
    // Not owned: the toggles must live at least as long as this controller.
    Windows::Settings::SoundSettingsToggles& soundToggles_;
};

}  // namespace UI
