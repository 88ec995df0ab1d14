/*
 * Drives the sound library from the level's progress. Initialize watches for a new level, and each
 * new level replaces the watch on its state, which starts the background track on Loaded and stops
 * it on Win or Lose. The in-level and outcome sounds are requested from outside and check the
 * phase first, so a mistimed request is dropped, not queued.
 */
#include "sound/SoundsController.h"

#include <algorithm>
#include <array>

#include "engine/core/World.h"
#include "engine/reactive/FrameWatch.h"
#include "sound/SoundsManager.h"
#include "sound/SoundsPlacements.h"

namespace Game::Music {
namespace {

namespace Keys = Other::Constants::SoundsPlacements;

constexpr std::array<std::string_view, 6> kEnvironments = {Keys::ENV_GREEN,  Keys::ENV_SNOW,
                                                           Keys::ENV_LAVA,   Keys::ENV_MINE,
                                                           Keys::ENV_JUNGLE, Keys::ENV_DARKMINE};

}  // namespace

SoundsController::SoundsController(Engine::World& world, const ILevelSource& level)
    : world_(world), level_(level) {}

void SoundsController::Initialize() {
    levelChangeDisposable = Engine::ObserveEveryValueChanged(
        world_.Watches(), [this] { return level_.CurrentLevel(); },
        [this](const void* level) {
            // A null level is ignored, so the old state watch stays until the next level or
            // Dispose.
            if (level) OnLevelChanged();
        });
}

void SoundsController::Dispose() {
    levelEventsDisposable.Dispose();
    levelChangeDisposable.Dispose();
}

void SoundsController::OnLevelChanged() {
    // Without this the previous level's watch would run beside the new one, and both would react
    // to the same state.
    levelEventsDisposable.Clear();
    // The first level starts its track at once; for later ones the start is left to the Loaded
    // state below. Dispose does not reset the flag.
    if (isFirstStart) {
        StartPlayBackgroundMusic();
        isFirstStart = false;
    }
    levelEventsDisposable.Add(Engine::ObserveEveryValueChanged(
        world_.Watches(), [this] { return level_.CurrentState(); },
        [this](LevelPhase state) {
            if (state == LevelPhase::Loaded)
                StartPlayBackgroundMusic();
            else if (state == LevelPhase::Win || state == LevelPhase::Lose)
                TolvekSound::SoundsManager::Stop(true, false);
        }));
}

bool SoundsController::IsIn(LevelPhase phase) const {
    // The level is tested first, so the state is not read between levels.
    return level_.CurrentLevel() && level_.CurrentState() == phase;
}

void SoundsController::PlayMusicInGame(std::string_view place) {
    if (IsIn(LevelPhase::Started)) TolvekSound::SoundsManager::PlayFirst(place);
}

void SoundsController::PlayRandomMusicInGame(std::string_view place) {
    if (IsIn(LevelPhase::Started)) TolvekSound::SoundsManager::PlayRandom(place);
}

void SoundsController::PlayMusicOnWin(std::string_view place) {
    if (!IsIn(LevelPhase::Win)) return;
    // Stopping comes before playing, or it would cut off the new sound as well.
    TolvekSound::SoundsManager::Stop(true, true);
    TolvekSound::SoundsManager::PlayFirst(place);
}

void SoundsController::PlayMusicOnLose(std::string_view place) {
    if (!IsIn(LevelPhase::Lose)) return;
    TolvekSound::SoundsManager::Stop(true, true);
    TolvekSound::SoundsManager::PlayFirst(place);
}

void SoundsController::StartPlayBackgroundMusic() {
    const std::string name = level_.EnvironmentName();
    // An unlisted name starts nothing and leaves what is playing alone.
    if (std::find(kEnvironments.begin(), kEnvironments.end(), name) != kEnvironments.end())
        TolvekSound::SoundsManager::PlayRandomBackGround(Keys::ENV_GREEN);
}

void SoundsController::StopMusic() {
    TolvekSound::SoundsManager::Stop(true, false);
}

}  // namespace Game::Music
