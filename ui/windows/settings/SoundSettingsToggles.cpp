/*
 * Writes each switch change to the saved constants and, for music and sounds, passes it on to the
 * sound library so the two agree.
 */
#include "ui/windows/settings/SoundSettingsToggles.h"

#include "game/levels/ChangedConstants.h"
#include "sound/SoundsController.h"
#include "sound/SoundsManager.h"

namespace UI::Windows::Settings {

using TolvekSound::SoundsManager;

// Copies the stored values to the library without starting or stopping any music.
void SoundSettingsToggles::SyncToSoundLibrary() {
    SoundsManager::SetIsMusicEnabled(constants_.MusicEnable());
    SoundsManager::SetIsSoundEnabled(constants_.SoundsEnable());
}

void SoundSettingsToggles::OnVibrationButtonClick(bool isOn) {
    // Only stored, as the sound library has no part in vibration.
    constants_.SetVibrationEnable(isOn);
}

void SoundSettingsToggles::OnSoundButtonClick(bool isOn) {
    constants_.SetSoundsEnable(isOn);
    SoundsManager::SetIsSoundEnabled(isOn);
}

void SoundSettingsToggles::OnMusicButtonClick(bool isOn) {
    constants_.SetMusicEnable(isOn);
    // The library is enabled before playback is started below.
    SoundsManager::SetIsMusicEnabled(isOn);
    if (isOn)
        soundsController_.StartPlayBackgroundMusic();
    else
        SoundsManager::Stop(true, false);
}

}  // namespace UI::Windows::Settings
