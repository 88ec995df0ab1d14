#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/scenario/GreedyBot.h"
#include "app/scenario/Runner.h"

namespace Scenario {

enum class BotKind { None, Greedy };

std::optional<BotKind> ParseBotKind(const std::string& name);
const char* Name(BotKind kind);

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
    // The bot's decisions as lines of text, for studying a map; nullptr for none.
    std::ostream* trace = nullptr;
    // No sound output at all instead of the recording one (the benchmark's baseline).
    bool silent = false;
    // The game speed while playing: the player's speed button (1, 1.5, 2).
    float timeScale = 1.0f;
};

// Opens the map, starts it and plays it with the bot until it is won or lost or the time is up.
SimulationResult Simulate(const Setup& setup, const std::filesystem::path& assets,
                          const SimulationOptions& options);

// Living warriors of every side.
int AllLivingWarriors(const Runner& runner);

}  // namespace Scenario
