#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/scenario/Runner.h"

namespace Scenario {

enum class BotKind { None, Greedy };

std::optional<BotKind> ParseBotKind(const std::string& name);
const char* Name(BotKind kind);

// Plays the human side through the pointer input. Every interval seconds of game time it
// draws, from each own house with a free way, a way to the weakest enemy or neutral building
// (lowest level, then nearest). The game refuses a blocked way on its own; the bot then tries
// the next target.
class GreedyBot {
public:
    explicit GreedyBot(double interval = 1.0) : interval_(interval) {}
    // Call once between frames; steps the frames its gestures take.
    void Update(Runner& runner);
    int Gestures() const { return gestures_; }

private:
    void Connect(Runner& runner, glm::vec2 from, glm::vec2 to);

    double interval_;
    double nextAction_ = 0.0;
    int gestures_ = 0;
};

struct SimulationResult {
    // Set when the run could not be set up.
    std::string error;
    // "Win", "Lose", or "Timeout" when the time ran out first.
    std::string outcome;
    double gameSeconds = 0.0;
    std::uint64_t frames = 0;
    int gestures = 0;
    // Wall time of the frame loop, warrior counts left out.
    double wallSeconds = 0.0;
    // With countEvery: the most warriors seen at once, and game seconds per wall second over
    // the counting interval that ended there.
    int peakWarriors = 0;
    double peakRate = 0.0;
    // Enabled colliders and trigger contacts of the physics step at the peak.
    int peakColliders = 0;
    int peakContacts = 0;
};

struct SimulationOptions {
    BotKind bot = BotKind::Greedy;
    // Game seconds after which the run stops undecided.
    double seconds = 300.0;
    // Frames between two warrior counts; 0 counts none.
    std::uint64_t countEvery = 0;
};

// Opens the map, starts it and plays it with the bot until it is won or lost or the time is up.
SimulationResult Simulate(const Setup& setup, const std::filesystem::path& assets,
                          const SimulationOptions& options);

// Living warriors of every side.
int AllLivingWarriors(const Runner& runner);

}  // namespace Scenario
