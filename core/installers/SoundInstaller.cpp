/*
 * Connects the game to its sound and haptics in two parts. ProjectSound owns the devices, log and
 * sound table for the whole run and ties suspension to the application's pause event.
 * GameSceneSound acts as the level source for its SoundsController and watches the game controller
 * with two nested watches, the outer on the level and the inner on that level's state, to play the
 * win and lose music. Both parts end their subscriptions in their destructors.
 */
#include "core/installers/SoundInstaller.h"

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reactive/FrameWatch.h"
#include "engine/util/Log.h"
#include "game/GameController.h"
#include "game/levels/ChangedConstants.h"
#include "game/levels/ILevelInfo.h"
#include "game/levels/LevelsSetting.h"
#include "sound/SoundsManager.h"
#include "sound/SoundsPlacements.h"
#include "support/MonoEventsBroadcaster.h"

namespace Installers {

ProjectSound::ProjectSound(Engine::World& world, Engine::Preferences& prefs,
                           Engine::Resources& resources, SoundOutput output)
    : world_(world), prefs_(prefs), resources_(resources), output_(std::move(output)) {
    log_.SetClock([&world] {
        const auto& time = world.GetTime();
        return Engine::SoundLog::Stamp{time.FrameCount(), time.GameTime(), time.RealTime()};
    });
    if (!output_.logFile.empty() && !log_.MirrorTo(output_.logFile))
        Engine::Log::Error("Cannot write the sound log " + output_.logFile);
    // Device and haptics fall back separately, so a real device can run with recorded haptics.
    if (!output_.device) output_.device = std::make_unique<Engine::RecordingAudioDevice>(log_);
    if (!output_.haptics) output_.haptics = std::make_unique<Engine::RecordingHaptics>(log_);
}

ProjectSound::~ProjectSound() {
    // Ended first, as its callback holds a raw pointer to the device in output_.
    pauseWatch_.Dispose();
    TolvekSound::SoundsManager::ResetStatics();
}

void ProjectSound::InstallBindings(Core::MonoEventsBroadcaster& broadcaster) {
    table_ = TolvekSound::SoundTable::Load(resources_);
    for (const auto& audio : table_.settings->Sounds().Values())
        if (audio)
            for (const auto& entry : audio->audioClip)
                if (entry.audioClip) output_.device->Prepare(*entry.audioClip);
    Engine::GameObject& object = world_.CreateGameObject("SoundsManager");
    object.AddComponent<TolvekSound::SoundsManager>().Construct(prefs_, *output_.device,
                                                                table_.settings, output_.seed);
    vibration_ = std::make_unique<Core::VibrationManager>(*output_.haptics, [] {
        auto* constants = Other::ChangedConstants::Instance();
        // With no constants object, vibration counts as off.
        return constants && constants->VibrationEnable();
    });
    Engine::AudioDevice* device = output_.device.get();
    pauseWatch_ = broadcaster.ApplicationPauseChanged.Subscribe(
        [device](bool paused) { device->SetSuspended(paused); });
}

// controller_ receives this object as its level source while it is still being built; the
// references the source reads are declared earlier and so already set.
GameSceneSound::GameSceneSound(Engine::World& world, Game::GameController& gameController,
                               Game::Levels::LevelsSetting& levelsSetting)
    : world_(world),
      gameController_(gameController),
      levelsSetting_(levelsSetting),
      controller_(world, *this) {}

GameSceneSound::~GameSceneSound() {
    Dispose();
}

void GameSceneSound::Initialize() {
    controller_.Initialize();
    // Until the window manager opens the outcome screens (and plays their sounds), the
    // outcome sounds follow each level's state here, after the controller's own watch has
    // stopped the music.
    outcome_.Add(Engine::ObserveEveryValueChanged(
        world_.Watches(), [this] { return CurrentLevel(); },
        [this](const void* level) {
            // Cleared even when the level is gone, so the old level's state watch does not outlive
            // the change. Clear, unlike Dispose, leaves the container ready for the next watch.
            outcomeState_.Clear();
            if (!level) return;
            outcomeState_.Add(Engine::ObserveEveryValueChanged(
                world_.Watches(), [this] { return CurrentState(); },
                [this](Game::Music::LevelPhase state) {
                    namespace Keys = Other::Constants::SoundsPlacements;
                    if (state == Game::Music::LevelPhase::Win)
                        controller_.PlayMusicOnWin(Keys::OPEN_VICTORY_WINDOW);
                    else if (state == Game::Music::LevelPhase::Lose)
                        controller_.PlayMusicOnLose(Keys::OPEN_LOSE_WINDOW);
                }));
        }));
}

void GameSceneSound::Dispose() {
    // Runs twice when the scene is disposed explicitly, since the destructor calls it again. The
    // inner watch goes before the outer one that refills it.
    outcomeState_.Dispose();
    outcome_.Dispose();
    controller_.Dispose();
}

const void* GameSceneSound::CurrentLevel() const {
    // The address serves only to tell one level from another.
    return gameController_.Level().Value();
}

Game::Music::LevelPhase GameSceneSound::CurrentState() const {
    auto* level = gameController_.Level().Value();
    if (!level) return Game::Music::LevelPhase::Loaded;
    // Goes through the number, so LevelState and LevelPhase must keep the same values for the same
    // states.
    return static_cast<Game::Music::LevelPhase>(static_cast<int>(level->State().Value()));
}

std::string GameSceneSound::EnvironmentName() const {
    auto* environment = levelsSetting_.CurEnvironmentPrefab();
    return environment ? environment->Name() : std::string();
}

}  // namespace Installers
