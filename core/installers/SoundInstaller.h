#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/HapticsDevice.h"
#include "engine/audio/SoundLog.h"
#include "engine/reactive/Disposable.h"
#include "game/houses/GameServices.h"
#include "sound/SoundTable.h"
#include "sound/SoundsController.h"
#include "sound/VibrationManager.h"

namespace Engine {
class Preferences;
class Resources;
class World;
}  // namespace Engine
namespace Core {
class MonoEventsBroadcaster;
}
namespace Game {
class GameController;
}
namespace Game::Levels {
class LevelsSetting;
}

namespace Installers {

// Where sound and haptics go. Without a device the game records (the headless default).
struct SoundOutput {
    std::unique_ptr<Engine::AudioDevice> device;
    std::unique_ptr<Engine::HapticsDevice> haptics;
    // Mirror of the recording, as JSON lines; empty for none.
    std::string logFile;
    uint64_t seed = 0x5EED50D1;
};

// The run-long half: output, table, the sound library's instance and the vibration manager.
class ProjectSound {
public:
    ProjectSound(Engine::World& world, Engine::Preferences& prefs, Engine::Resources& resources,
                 SoundOutput output);
    ProjectSound(const ProjectSound&) = delete;
    ProjectSound& operator=(const ProjectSound&) = delete;
    ~ProjectSound();

    // After the runtime flags and the broadcaster exist.
    void InstallBindings(Core::MonoEventsBroadcaster& broadcaster);

    Engine::AudioDevice& Device() const { return *output_.device; }
    Engine::SoundLog& Log() { return log_; }
    Core::VibrationManager& Vibration() { return *vibration_; }

private:
    Engine::World& world_;
    Engine::Preferences& prefs_;
    Engine::Resources& resources_;
    SoundOutput output_;
    Engine::SoundLog log_;
    TolvekSound::SoundTable table_;
    std::unique_ptr<Core::VibrationManager> vibration_;
    Engine::Disposable pauseWatch_;
};

// The game scene's half: SoundsController over the game controller, and the sound service the
// map's buildings receive.
class GameSceneSound final : public Game::IGameSounds, private Game::Music::ILevelSource {
public:
    GameSceneSound(Engine::World& world, Game::GameController& gameController,
                   Game::Levels::LevelsSetting& levelsSetting);
    ~GameSceneSound() override;

    void Initialize();
    void Dispose();
    Game::Music::SoundsController& Controller() { return controller_; }
    // The window manager plays the outcome sounds when its screens open; the level-state
    // stand-in stops.
    void LeaveOutcomesToScreens() {
        outcomeState_.Dispose();
        outcome_.Dispose();
    }

    void PlayMusicInGame(const std::string& key) override { controller_.PlayMusicInGame(key); }
    void PlayRandomMusicInGame(const std::string& key) override {
        controller_.PlayRandomMusicInGame(key);
    }

private:
    const void* CurrentLevel() const override;
    Game::Music::LevelPhase CurrentState() const override;
    std::string EnvironmentName() const override;

    Engine::World& world_;
    Game::GameController& gameController_;
    Game::Levels::LevelsSetting& levelsSetting_;
    Game::Music::SoundsController controller_;
    Engine::CompositeDisposable outcome_;
    Engine::CompositeDisposable outcomeState_;
};

}  // namespace Installers
