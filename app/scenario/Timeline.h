#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/scenario/ScenarioFile.h"

namespace Scenario {

class Runner;

// The outcome of one check of an expect step. expected and actual are JSON texts.
struct CheckResult {
    std::size_t step = 0;
    std::uint64_t frame = 0;
    std::string subject;
    std::string field;
    std::string expected;
    std::string actual;
    bool passed = false;
};

struct TimelineReport {
    // Set when the timeline could not go on (a building the map lacks, a point off screen).
    std::string error;
    std::vector<CheckResult> checks;
    int Failed() const;
    bool Passed() const { return error.empty() && Failed() == 0; }
};

// Runs the steps on an open runner, telling onCheck each result as it comes.
TimelineReport RunTimeline(Runner& runner, const std::vector<Step>& steps,
                           const std::function<void(const CheckResult&)>& onCheck = {});

// One expectation against the runner's current state.
CheckResult Evaluate(const Runner& runner, const Check& check);

// {"type": "expect", ...} on one line.
std::string CheckLine(const CheckResult& result);

}  // namespace Scenario
