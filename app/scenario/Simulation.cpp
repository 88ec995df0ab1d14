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

// Frames a drag takes; the game picks the target while the finger moves.
constexpr std::uint64_t kDragFrames = 4;
// Targets tried per house and action before it waits for the next one.
constexpr int kTriesPerHouse = 3;

bool IsHuman(const Game::Houses::Building& building) {
    const Game::Player::PlayerController* owner = building.OwnerPtr();
    return owner && owner->PlayerType() == Enums::PlayerType::Player;
}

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

void GreedyBot::Connect(Runner& runner, glm::vec2 from, glm::vec2 to) {
    runner.Push(InputEvent::Type::Down, from);
    runner.StepFrame();
    for (std::uint64_t f = 1; f <= kDragFrames; ++f) {
        const float t = static_cast<float>(f) / static_cast<float>(kDragFrames);
        runner.Push(InputEvent::Type::Move, from + (to - from) * t);
        runner.StepFrame();
    }
    // The finger rests on the target for a frame before it lifts.
    runner.Push(InputEvent::Type::Move, to);
    runner.StepFrame();
    runner.Push(InputEvent::Type::Up, to);
    runner.StepFrame();
    ++gestures_;
}

void GreedyBot::Update(Runner& runner) {
    const double now = GameTime(runner);
    if (now < nextAction_) return;
    nextAction_ = now + interval_;

    Game::Levels::LevelController* level = runner.Level();
    if (!level || level->State().Value() != Enums::LevelState::Started) return;

    // Copied: gestures step frames, and the level's list may change meanwhile.
    std::vector<Game::Houses::Building*> buildings;
    for (auto* b : level->Buildings())
        if (b) buildings.push_back(b);

    for (Game::Houses::Building* own : buildings) {
        auto* house = dynamic_cast<Game::Houses::SelectableBuilding*>(own);
        if (!house || !house->IsExist() || !IsHuman(*house)) continue;
        for (int tries = 0; tries < kTriesPerHouse; ++tries) {
            const int freeWays = house->FreeWaysCount().Value();
            if (freeWays <= 0 || !IsHuman(*house)) break;
            const glm::vec3 at = house->GetTransform().Position();
            std::vector<Game::Houses::Building*> targets;
            for (Game::Houses::Building* b : buildings)
                if (b != house && b->IsExist() && b->OwnerPtr() && !IsHuman(*b))
                    targets.push_back(b);
            // Skip the ones tried already this action.
            if (static_cast<std::size_t>(tries) >= targets.size()) break;
            std::stable_sort(targets.begin(), targets.end(), [&](auto* a, auto* b) {
                const int la = a->HouseLevel().Value(), lb = b->HouseLevel().Value();
                if (la != lb) return la < lb;
                return glm::distance(a->GetTransform().Position(), at) <
                       glm::distance(b->GetTransform().Position(), at);
            });
            Game::Houses::Building* target = targets[static_cast<std::size_t>(tries)];
            const auto from = runner.ScreenPoint(runner.AimPoint(*house));
            const auto to = runner.ScreenPoint(runner.AimPoint(*target));
            if (!from || !to) continue;
            Connect(runner, *from, *to);
            // The buildings live as long as the level; once it is decided, nothing is left to do.
            if (runner.Level() != level || level->State().Value() != Enums::LevelState::Started)
                return;
            if (house->FreeWaysCount().Value() < freeWays) break;
        }
    }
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
    if (!runner.Open(result.error)) return result;

    GreedyBot bot;
    const double start = GameTime(runner);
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
        counting += std::chrono::duration<double>(lastWall - now).count();
    });
    const char* outcome = nullptr;
    while (!(outcome = decided()) && GameTime(runner) - start < options.seconds) {
        if (options.bot == BotKind::Greedy) bot.Update(runner);
        runner.StepFrame();
    }
    runner.SetFrameHook({});
    result.wallSeconds = std::chrono::duration<double>(Clock::now() - began).count() - counting;
    result.outcome = outcome ? outcome : "Timeout";
    result.gameSeconds = GameTime(runner) - start;
    result.frames = runner.Frame();
    result.gestures = bot.Gestures();
    return result;
}

}  // namespace Scenario
