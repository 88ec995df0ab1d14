#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/scenario/Runner.h"
#include "app/scenario/Timeline.h"

namespace Scenario {

struct HashPoint {
    std::uint64_t frame = 0;
    std::uint64_t hash = 0;
};

// A run as data: how it starts, the raw input by frame, and the state hashes it went through.
struct Replay {
    Setup setup;
    std::uint64_t frames = 0;
    std::uint64_t hashEvery = 60;
    std::vector<InputEvent> events;
    std::vector<HashPoint> hashes;
};

// The document; a map file is written relative to baseDir (the replay's folder).
std::string WriteReplay(const Replay& replay, const std::filesystem::path& baseDir);
// nullopt with the field at fault in error; a map file is resolved against baseDir.
std::optional<Replay> ParseReplay(const std::string& text, const std::filesystem::path& baseDir,
                                  std::string& error);

struct RecordResult {
    std::string error;
    TimelineReport timeline;
    Replay replay;
};

// Runs a scenario and keeps its input and a hash at frame 0, every hashEvery frames and at
// the last frame. onHash and onCheck hear each as it comes.
RecordResult RecordScenario(const ScenarioDocument& scenario, const std::filesystem::path& assets,
                            std::uint64_t hashEvery,
                            const std::function<void(const HashPoint&)>& onHash = {},
                            const std::function<void(const CheckResult&)>& onCheck = {});

struct PlayResult {
    std::string error;
    // The first checkpoint whose hash differs, if any.
    std::optional<HashPoint> mismatch;
    std::uint64_t actualHash = 0;
    int checked = 0;
    bool Passed() const { return error.empty() && !mismatch; }
};

// Runs the replay's input on a fresh game and compares the hashes, stopping at the first
// that differs. onHash hears every checkpoint's actual hash.
PlayResult PlayReplay(const Replay& replay, const std::filesystem::path& assets,
                      const std::function<void(const HashPoint&)>& onHash = {});

}  // namespace Scenario
