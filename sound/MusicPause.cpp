/*
 * Forwards both calls straight to the static SoundsManager, keeping no pause state here.
 */
#include "sound/MusicPause.h"

#include "sound/SoundsManager.h"

namespace Other::Extensions {

void PauseBackGroundMusic() {
    TolvekSound::SoundsManager::PauseBackGround();
}

void UnPauseBackGroundMusic() {
    TolvekSound::SoundsManager::UnpauseBackGround();
}

}  // namespace Other::Extensions
