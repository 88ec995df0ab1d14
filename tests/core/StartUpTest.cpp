/*
 * Boots the whole app on a world driven without a display, with preferences held in memory and
 * mock service providers, and checks which level the stored progress leads to. Launch builds the
 * world, the options and the app, starts it, subscribes to the start signal and runs ten frames;
 * the tests then read what the handler recorded and the state of the current level. One test
 * starts from empty preferences, the other from a serialized player record.
 */
#include <gtest/gtest.h>

#include "core/GameApp.h"
#include "core/installers/GameSceneInstaller.h"
#include "core/installers/ProjectInstaller.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferencesStorage.h"
#include "game/GameController.h"
#include "game/levels/ChangedConstants.h"
#include "game/levels/LevelController.h"
#include "game/signals/GameStartSignal.h"
#include "services/TolvekWrapper.h"
#include "support/SignalBus.h"

namespace Core {
namespace {

// The whole composition on the shipped assets, with the stand-alone services.
struct StartUpFixture : ::testing::Test {
    ~StartUpFixture() override {
        // The app was built on a reference to the world, so it has to go first. The subscription
        // is released later still, with the other members.
        app.reset();
        world.reset();
    }

    void Launch(const std::string& storedText = {}) {
        world = std::make_unique<Engine::World>();
        GameAppOptions options;
        options.preferences = std::make_unique<Engine::Preferences>(
            storedText.empty() ? std::make_unique<Engine::MemoryPreferencesStorage>()
                               : std::make_unique<Engine::MemoryPreferencesStorage>(storedText));
        options.services.providers = Tolvek::ProviderKind::Mock;
        app = std::make_unique<GameApp>(*world, std::move(options));
        app->Start();
        // Subscribed after Start, so fired counts signals raised during the ten frames below. The
        // handler samples the scenes at that moment, as their state may differ once the frames are
        // over.
        signal = app->Project().SignalBus().Subscribe<Game::Signals::GameStartSignal>([this] {
            ++fired;
            splashGoneAtSignal = world->GetSceneByName("Splash") == nullptr;
            activeAtSignal = world->ActiveScene().Name();
        });
        Engine::HeadlessDriver(*world).RunFrames(10);
    }

    // Null while there is no game scene, so tests assert on it before reading the level.
    Game::Levels::LevelController* Level() const {
        return app->GameScene() ? app->GameScene()->GameController().CurrentLevel() : nullptr;
    }

    std::unique_ptr<Engine::World> world;
    std::unique_ptr<GameApp> app;
    Engine::Disposable signal;
    int fired = 0;
    bool splashGoneAtSignal = false;
    std::string activeAtSignal;
};

TEST_F(StartUpFixture, TheStartSignalFiresOnceAfterTheScenesLoadAndTheSplashIsGone) {
    Launch();
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(splashGoneAtSignal);
    EXPECT_EQ(activeAtSignal, "Game");
    ASSERT_NE(world->GetSceneByName("UI"), nullptr);

    // A first-ever start goes straight into the first tutorial level.
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(Level()->GetLevelName(), "3TutorLevel");
    EXPECT_EQ(Level()->State().Value(), Enums::LevelState::Started);
    EXPECT_FALSE(Level()->Buildings().empty());
    EXPECT_FALSE(Level()->Players().empty());
    Engine::HeadlessDriver(*world).RunFrames(600);  // ten seconds of play stay sound
}

TEST_F(StartUpFixture, ALaterStartWaitsOnTheLoadedLevel) {
    // Used only to turn the record into the text form that Launch hands to its own storage.
    Engine::Preferences seed(std::make_unique<Engine::MemoryPreferencesStorage>());
    seed.SetString(
        "PlayerData",
        R"({"LevelIndex":3,"DailyLevelIndex":0,"Money":5,"AmountOfBombs":0,"curGameType":0,"curEnvironmentNumber":0})");
    Launch(seed.Serialize());
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(Level()->GetLevelName(), "LevelView 1");
    EXPECT_EQ(Level()->State().Value(), Enums::LevelState::Loaded);
}

}  // namespace
}  // namespace Core
