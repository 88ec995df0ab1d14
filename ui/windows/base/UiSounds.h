#pragma once

#include <functional>
#include <string>

namespace UI {

// What the screens ask of the sound library, given in by the composition (tests leave the
// ones they do not watch empty).
struct UiSounds {
    std::function<void(const std::string& key)> playFirst;
    std::function<void(const std::string& key)> playMusicOnWin;
    std::function<void(const std::string& key)> playMusicOnLose;

    void PlayFirst(const std::string& key) const {
        if (playFirst) playFirst(key);
    }
};

}  // namespace UI
