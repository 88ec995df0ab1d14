/*
 * Plays one map to a win, a loss or a time limit and gathers figures about the run. The loop lets
 * the bot act, sets the time scale and steps one frame, while a frame hook counts warriors at
 * intervals and keeps the figures of the fullest one. The limit is in game time, but speed is
 * measured on the wall clock with the counting taken out.
 */
#include "app/scenario/Simulation.h"

#include <algorithm>
#include <chrono>
#include <glm/geometric.hpp>
#include <vector>

#include "app/scenario/ScenarioFile.h"
#include "app/scenario/StateHash.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "game/Enums.h"
#include "game/houses/SelectableBuilding.h"
#include "game/levels/LevelController.h"
#include "game/player/PlayerController.h"

namespace Scenario {
namespace {

double GameTime(const Runner& runner) {
    return runner.World().GetTime().GameTime();
}

}  // namespace

std::optional<BotKind> ParseBotKind(const std::string& name) {
    if (name == "none") return BotKind::None;
    if (name == "greedy") return BotKind::Greedy;
    return std::nullopt;
}

const char* Name(BotKind kind) {
    return kind == BotKind::None ? "none" : "greedy";
}

int AllLivingWarriors(const Runner& runner) {
    return static_cast<int>(CollectWarriors(runner.World()).size());
}

SimulationResult Simulate(const Setup& setup, const std::filesystem::path& assets,
                          const SimulationOptions& options) {
    SimulationResult result;
    Setup started = setup;
    started.start = true;
    Runner runner(started, assets);
    runner.SetSilent(options.silent);
    if (!runner.Open(result.error)) return result;

    GreedyBot bot;
    bot.SetTrace(options.trace);
    const double start = GameTime(runner);
    // Null means the run goes on, and covers a missing level as well as a level in any other
    // state.
    auto decided = [&]() -> const char* {
        const Game::Levels::LevelController* level = runner.Level();
        if (!level) return nullptr;
        const auto state = level->State().Value();
        if (state == Enums::LevelState::Win) return "Win";
        if (state == Enums::LevelState::Lose) return "Lose";
        return nullptr;
    };
    using Clock = std::chrono::steady_clock;
    std::uint64_t lastCount = 0;
    double lastGameTime = start;
    double counting = 0.0;
    Clock::time_point lastWall = Clock::now();
    const Clock::time_point began = lastWall;
    runner.SetFrameHook([&] {
        if (options.countEvery == 0 || runner.Frame() - lastCount < options.countEvery) return;
        const Clock::time_point now = Clock::now();
        const double wall = std::chrono::duration<double>(now - lastWall).count();
        const double game = GameTime(runner) - lastGameTime;
        const int warriors = AllLivingWarriors(runner);
        // On a tie the later interval wins. The rate is game time over wall time: 3 game seconds
        // in 0.5 wall seconds give 6.
        if (warriors >= result.peakWarriors) {
            result.peakWarriors = warriors;
            result.peakRate = wall > 0.0 ? game / wall : 0.0;
            const Engine::PhysicsStats& stats = runner.World().GetPhysics().Stats();
            result.peakColliders = stats.colliders;
            result.peakContacts = stats.contacts;
        }
        lastCount = runner.Frame();
        lastGameTime = GameTime(runner);
        lastWall = Clock::now();
        // The next interval starts after the count, and the time the count took is summed so that
        // wallSeconds can leave it out.
        counting += std::chrono::duration<double>(lastWall - now).count();
    });
    const char* outcome = nullptr;
    // The outcome is asked for first, so a frame that both decides the level and uses up the time
    // is not reported as a timeout.
    while (!(outcome = decided()) && GameTime(runner) - start < options.seconds) {
        if (options.bot == BotKind::Greedy) bot.Update(runner);
        runner.World().GetTime().SetTimeScale(options.timeScale);
        runner.StepFrame();
    }
    // The hook refers to locals of this function, so it is taken off before they go.
    runner.SetFrameHook({});
    result.wallSeconds = std::chrono::duration<double>(Clock::now() - began).count() - counting;
    result.outcome = outcome ? outcome : "Timeout";
    result.gameSeconds = GameTime(runner) - start;
    result.frames = runner.Frame();
    result.gestures = bot.Gestures();
    return result;
}

}  // namespace Scenario
