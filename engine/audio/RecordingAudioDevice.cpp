/*
 * Imitates an audio output without sound: it logs operations and tracks which one-shots would
 * still be playing. Expired voices are pruned on demand against the log's clock, so no per-frame
 * update is needed.
 */
#include "engine/audio/RecordingAudioDevice.h"

#include <algorithm>

namespace Engine {

std::string_view HapticPatternName(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::Selection:
            return "selection";
        case HapticPattern::Success:
            return "success";
        case HapticPattern::Warning:
            return "warning";
        case HapticPattern::Failure:
            return "failure";
        case HapticPattern::HeavyImpact:
            return "heavy";
    }
    // Reached only by a value outside the enumerators.
    return "unknown";
}

// Const because PlayingOneShots calls it; voices_ is mutable for that reason.
void RecordingAudioDevice::Prune() const {
    const double now = log_.Now().realTime;
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [now](const Voice& v) { return v.end <= now; }),
                  voices_.end());
}

int RecordingAudioDevice::PlayingOneShots() const {
    Prune();
    return static_cast<int>(voices_.size());
}

bool RecordingAudioDevice::PlayOneShot(const AudioClip& clip, float volume, const SoundCue& cue) {
    // Finished voices must go first, or they would count against both limits below.
    Prune();
    const auto copies = std::count_if(voices_.begin(), voices_.end(),
                                      [&](const Voice& v) { return v.clip == &clip; });
    // With a limit of 4 copies, a fifth overlapping play of one clip is logged as a drop.
    if (suspended_ || static_cast<int>(voices_.size()) >= kOneShotVoices ||
        copies >= kCopiesPerClip) {
        log_.Add("fx", "drop", cue.key, cue.index, clip.Name(), volume);
        return false;
    }
    // A clip of 22050 samples at 44100 Hz started at 10.0 ends at 10.5, and is pruned once the
    // clock reads 10.5.
    voices_.push_back({&clip, log_.Now().realTime + clip.Length()});
    log_.Add("fx", "play", cue.key, cue.index, clip.Name(), volume);
    return true;
}

void RecordingAudioDevice::PlayMusic(const AudioClip& clip, float volume, const SoundCue& cue) {
    music_ = &clip;
    musicPaused_ = false;
    log_.Add("music", "loop", cue.key, cue.index, clip.Name(), volume);
}

void RecordingAudioDevice::StopMusic() {
    music_ = nullptr;
    musicPaused_ = false;
    log_.Add("music", "stop");
}

void RecordingAudioDevice::StopEffects() {
    voices_.clear();
    log_.Add("fx", "stop");
}

void RecordingAudioDevice::PauseMusic() {
    // Without a track the flag stays false, though the call is still logged.
    if (music_) musicPaused_ = true;
    log_.Add("music", "pause");
}

void RecordingAudioDevice::UnpauseMusic() {
    musicPaused_ = false;
    log_.Add("music", "unpause");
}

void RecordingHaptics::Play(HapticPattern pattern) {
    log_.Add("haptic", "play", HapticPatternName(pattern));
}

}  // namespace Engine
