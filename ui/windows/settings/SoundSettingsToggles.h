#pragma once

namespace Other {
class ChangedConstants;
}
namespace Game::Music {
class SoundsController;
}

namespace UI::Windows::Settings {

// What the settings popup's music, sound and vibration toggles do, and how the stored settings
// reach the sound library at UI composition.
class SoundSettingsToggles {
public:
    SoundSettingsToggles(Other::ChangedConstants& constants,
                         Game::Music::SoundsController& soundsController)
        : constants_(constants), soundsController_(soundsController) {}

    // The library's switches take the stored "Music" and "Sounds".
    void SyncToSoundLibrary();
    void OnVibrationButtonClick(bool isOn);
    void OnSoundButtonClick(bool isOn);
    // Starts the environment's track when switched on, stops the music when off.
    void OnMusicButtonClick(bool isOn);

private:
    Other::ChangedConstants& constants_;
    Game::Music::SoundsController& soundsController_;
};

}  // namespace UI::Windows::Settings
