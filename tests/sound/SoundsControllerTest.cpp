/*
 * Drives the music controller with a fake level and checks what reaches the recording device.
 * Tests write the fake level's fields directly. A new level or a win is noticed when a frame runs,
 * while the calls for in-level sounds look at the phase at the moment of the call.
 */
#include "engine/backend/headless/HeadlessDriver.h"
#include "sound/SoundsController.h"
#include "tests/sound/SoundFixture.h"

namespace SoundTests {
namespace {

using Game::Music::LevelPhase;
using Strings = std::vector<std::string>;

struct FakeLevel : Game::Music::ILevelSource {
    const void* CurrentLevel() const override { return level; }
    LevelPhase CurrentState() const override { return state; }
    std::string EnvironmentName() const override { return environment; }
    const void* level = nullptr;
    LevelPhase state = LevelPhase::Loaded;
    std::string environment = "env_snow";
};

struct SoundsControllerTest : SoundFixture {
    SoundsControllerTest() {
        settings->sounds.Set("env_green",
                             Entries({{Clip("g1", 10), 0.3f}, {Clip("g2", 10), 0.3f}}));
        settings->sounds.Set("HouseStageUp", Entries({{Clip("up"), 0.5f}}));
        settings->sounds.Set("OpenVictoryWindow", Entries({{Clip("fanfare"), 0.8f}}));
        Create();
        controller.Initialize();
    }
    void Frame() { Engine::HeadlessDriver(world).RunFrames(1); }
    void NewLevel(LevelPhase phase = LevelPhase::Loaded) {
        // A new address stands for a new level. The counter rises first, so levels[0] is not used
        // and a test can load at most seven levels.
        level.level = &levels[++count];
        level.state = phase;
        Frame();
    }

    FakeLevel level;
    int levels[8] = {};
    int count = 0;
    // Declared after level, so it is destroyed before the level source it was given.
    Game::Music::SoundsController controller{world, level};
};

TEST_F(SoundsControllerTest, TheFirstLevelStartsTheTrackTwiceAndEveryLoadAgain) {
    NewLevel();
    EXPECT_EQ(log.Entries().size(), 2u);
    // The fake level names env_snow, yet the key that plays is env_green.
    for (const auto& e : log.Entries()) EXPECT_EQ(e.op + " " + e.key, "loop env_green");
    NewLevel();
    EXPECT_EQ(log.Entries().size(), 3u) << "later loads start it once";
}

TEST_F(SoundsControllerTest, InLevelSoundsPlayOnlyWhileStarted) {
    NewLevel();
    log.Clear();
    controller.PlayMusicInGame("HouseStageUp");
    // No frame runs after this change, so the phase must be read at the call itself. Of the four
    // calls only the two made while Started leave an entry, and with a single clip under the key
    // the random pick is also "up".
    level.state = LevelPhase::Started;
    controller.PlayMusicInGame("HouseStageUp");
    controller.PlayRandomMusicInGame("HouseStageUp");
    level.state = LevelPhase::Paused;
    controller.PlayMusicInGame("HouseStageUp");
    EXPECT_EQ(Ops(), (Strings{"fx play up", "fx play up"}));
}

TEST_F(SoundsControllerTest, WinStopsTheMusicAndTheVictorySoundPlaysAlone) {
    NewLevel(LevelPhase::Started);
    controller.PlayMusicOnWin("OpenVictoryWindow");
    log.Clear();
    level.state = LevelPhase::Win;
    // The controller sees the win during this frame and stops the music. The log is not cleared
    // afterwards, so the next check begins with the same "music stop".
    Frame();
    EXPECT_EQ(Ops(), Strings{"music stop"});
    controller.PlayMusicOnLose("OpenVictoryWindow");  // wrong state: nothing
    controller.PlayMusicOnWin("OpenVictoryWindow");
    // The victory call stops effects and music before its own sound; in the opposite order the
    // fanfare would be cut off.
    EXPECT_EQ(Ops(), (Strings{"music stop", "fx stop", "music stop", "fx play fanfare"}));
}

TEST_F(SoundsControllerTest, OnlyTheSixEnvironmentsPlayAndOthersLeaveTheTrackAlone) {
    for (const char* name :
         {"env_green", "env_snow", "env_lava", "env_mine", "env_jungle", "env_darkmine"}) {
        log.Clear();
        level.environment = name;
        controller.StartPlayBackgroundMusic();
        EXPECT_EQ(log.Entries().size(), 1u) << name;
    }
    log.Clear();
    level.environment = "env_daily";
    controller.StartPlayBackgroundMusic();
    level.environment.clear();
    controller.StartPlayBackgroundMusic();
    // An unknown name and an empty one log nothing, not even a stop, so the track started by the
    // loop above is still playing.
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(device.IsMusicPlaying());
}

TEST_F(SoundsControllerTest, WithMusicOffARestartStartsNoTrack) {
    NewLevel();
    // The switch is off before the second load, which would otherwise log one loop.
    TolvekSound::SoundsManager::SetIsMusicEnabled(false);
    log.Clear();
    NewLevel();
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
}  // namespace SoundTests
