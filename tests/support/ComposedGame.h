/*
 * Builds the complete game for a test from a store that already holds saved player data, so the
 * level is chosen through the normal loading path. The constructor starts the app and steps ten
 * frames; the test then moves time on with RunFrames. The ChangedConstants statics are shared by
 * the process, so they are reset at both ends.
 */
#pragma once

#include <memory>
#include <string>

#include "core/GameApp.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferencesStorage.h"
#include "game/levels/ChangedConstants.h"

namespace TestSupport {

// The whole game composed on a fresh world, started at a saved level index with mock services,
// and run for a few frames so the level is loaded.
struct ComposedGame {
    explicit ComposedGame(int levelIndex = 3) {
        Other::ChangedConstants::ResetStatics();
        world = std::make_unique<Engine::World>();
        Core::GameAppOptions options;
        // This store just produces the serialized text; the game gets a second store that reads it
        // back.
        Engine::Preferences seed(std::make_unique<Engine::MemoryPreferencesStorage>());
        // For levelIndex 3 the saved text begins {"LevelIndex":3,"DailyLevelIndex":0.
        seed.SetString("PlayerData", R"({"LevelIndex":)" + std::to_string(levelIndex) +
                                         R"(,"DailyLevelIndex":0,"Money":0,"AmountOfBombs":0,)"
                                         R"("curGameType":0,"curEnvironmentNumber":0})");
        options.preferences = std::make_unique<Engine::Preferences>(
            std::make_unique<Engine::MemoryPreferencesStorage>(seed.Serialize()));
        options.services.providers = Tolvek::ProviderKind::Mock;
        app = std::make_unique<Core::GameApp>(*world, std::move(options));
        app->Start();
        RunFrames(10);
    }
    ~ComposedGame() {
        // The app is built on the world, so it goes first. Both are reset by hand because members
        // would otherwise be freed after the body, and so after ResetStatics.
        app.reset();
        world.reset();
        Other::ChangedConstants::ResetStatics();
    }
    ComposedGame(const ComposedGame&) = delete;
    ComposedGame& operator=(const ComposedGame&) = delete;

    void RunFrames(int frames) { Engine::HeadlessDriver(*world).RunFrames(frames); }

    std::unique_ptr<Engine::World> world;
    std::unique_ptr<Core::GameApp> app;
};

}  // namespace TestSupport
