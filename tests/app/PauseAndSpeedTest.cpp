#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/scenario/Replay.h"
#include "app/scenario/Runner.h"
#include "app/scenario/ScenarioFile.h"
#include "app/scenario/Timeline.h"
#include "engine/core/World.h"
#include "game/Enums.h"
#include "game/GameController.h"
#include "game/levels/LevelController.h"

using namespace Scenario;

namespace {

const std::filesystem::path kAssets = MARCHLINES_ASSETS_DIR;
const std::filesystem::path kScenarios = kAssets / ".." / "tests" / "scenarios";

ScenarioDocument Load(const char* name) {
    std::string error;
    auto scenario = LoadScenario(kScenarios / name, error);
    EXPECT_TRUE(scenario) << error;
    return scenario.value_or(ScenarioDocument{});
}

// The hash of every frame that ran on a level that was not paused.
struct HashLog {
    std::vector<std::uint64_t> hashes;
    std::vector<double> gameTimes;
};

HashLog RunWithPause(const ScenarioDocument& scenario, std::size_t pauseBeforeStep,
                     int pauseFrames) {
    HashLog log;
    Runner runner(scenario.setup, kAssets);
    std::string error;
    EXPECT_TRUE(runner.Open(error)) << error;
    runner.SetFrameHook([&] {
        Game::GameController* game = runner.GameController();
        if (game && game->IsLevelPaused()) return;
        log.hashes.push_back(runner.Hash());
        log.gameTimes.push_back(runner.World().GetTime().GameTime());
    });
    const auto split = scenario.steps.begin() + static_cast<std::ptrdiff_t>(pauseBeforeStep);
    EXPECT_TRUE(RunTimeline(runner, {scenario.steps.begin(), split}).Passed());
    if (pauseFrames > 0) {
        Game::GameController* game = runner.GameController();
        EXPECT_TRUE(game->PauseLevel());
        EXPECT_FALSE(game->PauseLevel());  // only from Started
        const double frozenAt = runner.World().GetTime().GameTime();
        runner.StepFrames(static_cast<std::uint64_t>(pauseFrames));
        EXPECT_EQ(runner.World().GetTime().GameTime(), frozenAt);
        EXPECT_EQ(runner.Level()->State().Value(), Enums::LevelState::Paused);
        EXPECT_TRUE(game->ResumeLevel());
        EXPECT_FALSE(game->ResumeLevel());  // only from Paused
    }
    EXPECT_TRUE(RunTimeline(runner, {split, scenario.steps.end()}).Passed());
    return log;
}

struct PauseCase {
    const char* scenario;
    std::size_t pauseBeforeStep;  // a step that only waits, so no finger is down
};

// Spawning ways, growing houses, a tower's cool-down and bullets, a rocket tower's path and a
// computer player all stand still through the pause and go on as if it never happened.
TEST(PauseHold, TenSecondsOfPauseLeaveTheSameHashesAtTheSameGameTime) {
    const PauseCase cases[] = {
        {"tower-shoots-then-falls.json", 3},
        {"rocket-tower-fires.json", 5},
        {"ai-attacks-weakest.json", 3},
        {"spawn-timing.json", 3},
    };
    for (const PauseCase& c : cases) {
        SCOPED_TRACE(c.scenario);
        const ScenarioDocument scenario = Load(c.scenario);
        ASSERT_GT(scenario.steps.size(), c.pauseBeforeStep);
        const HashLog plain = RunWithPause(scenario, c.pauseBeforeStep, 0);
        const HashLog paused = RunWithPause(scenario, c.pauseBeforeStep, 600);
        for (std::size_t i = 0; i < std::min(plain.hashes.size(), paused.hashes.size()); ++i) {
            ASSERT_EQ(paused.gameTimes[i], plain.gameTimes[i]) << "frame " << i;
            ASSERT_EQ(paused.hashes[i], plain.hashes[i]) << "frame " << i;
        }
        EXPECT_EQ(paused.hashes.size(), plain.hashes.size());
    }
}

TEST(PauseHold, ADecidedOrWaitingLevelDoesNotPause) {
    ScenarioDocument scenario = Load("spawn-timing.json");
    scenario.setup.start = false;
    Runner runner(scenario.setup, kAssets);
    std::string error;
    ASSERT_TRUE(runner.Open(error)) << error;
    Game::GameController* game = runner.GameController();
    EXPECT_FALSE(game->PauseLevel());  // Loaded
    EXPECT_EQ(runner.Level()->State().Value(), Enums::LevelState::Loaded);
    EXPECT_EQ(runner.World().GetTime().TimeScale(), 1.0f);
    // A pause ended by a new level gives the clock back.
    game->StartLevel();
    runner.StepFrame();
    ASSERT_TRUE(game->PauseLevel());
    EXPECT_EQ(runner.World().GetTime().TimeScale(), 0.0f);
    game->Restart();
    runner.StepFrame();
    EXPECT_EQ(runner.World().GetTime().TimeScale(), 1.0f);
    EXPECT_FALSE(game->IsLevelPaused());
}

// The fastest game speed is only a larger time scale: its run is as deterministic as 1x.
TEST(GameSpeedRun, ARunAtDoubleSpeedReplaysToItsOwnHashes) {
    ScenarioDocument scenario = Load("ai-attacks-weakest.json");
    scenario.setup.timeScale = 2.0f;
    const RecordResult recorded = RecordScenario(scenario, kAssets, 30);
    ASSERT_EQ(recorded.error, "");
    ASSERT_GE(recorded.replay.hashes.size(), 3u);
    const PlayResult played = PlayReplay(recorded.replay, kAssets);
    EXPECT_TRUE(played.Passed()) << played.error;

    scenario.setup.timeScale = 1.0f;
    const RecordResult atOne = RecordScenario(scenario, kAssets, 30);
    ASSERT_EQ(atOne.error, "");
    // Twice the game time per frame: the same frame shows another state.
    EXPECT_NE(atOne.replay.hashes[2].hash, recorded.replay.hashes[2].hash);
}

}  // namespace
