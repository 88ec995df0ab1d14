#pragma once

#include <string>
#include <string_view>

#include "engine/reactive/Disposable.h"

namespace Engine {
class World;
}

namespace Game::Music {

// The level states the sounds follow (the same values as the game's LevelState).
enum class LevelPhase { Loaded = 0, Started = 1, Win = 2, Lose = 3, Paused = 4 };

// What the controller reads of the game: the current level and its state, and the name of the
// current environment object. The game flow implements it.
class ILevelSource {
public:
    virtual ~ILevelSource() = default;
    // Identity of the current level; nullptr between levels.
    virtual const void* CurrentLevel() const = 0;
    virtual LevelPhase CurrentState() const = 0;
    // Empty when there is no environment.
    virtual std::string EnvironmentName() const = 0;
};

// The game's use of the sound library: the environment's background track, music stopped at
// the outcome, and in-level effects that sound only while the level runs.
class SoundsController {
public:
    SoundsController(Engine::World& world, const ILevelSource& level);
    SoundsController(const SoundsController&) = delete;
    SoundsController& operator=(const SoundsController&) = delete;
    ~SoundsController() { Dispose(); }

    void Initialize();
    void Dispose();

    void PlayMusicInGame(std::string_view place);
    void PlayRandomMusicInGame(std::string_view place);
    // Only in the matching state: stops music and effects, then plays entry 0 alone.
    void PlayMusicOnWin(std::string_view place);
    void PlayMusicOnLose(std::string_view place);
    void StartPlayBackgroundMusic();
    void PlayBackgroundMusic() { StartPlayBackgroundMusic(); }
    void StopMusic();

private:
    void OnLevelChanged();
    bool IsIn(LevelPhase phase) const;

    Engine::World& world_;
    const ILevelSource& level_;
    Engine::Disposable levelChangeDisposable;
    Engine::CompositeDisposable levelEventsDisposable;
    bool isFirstStart = true;
};

}  // namespace Game::Music
