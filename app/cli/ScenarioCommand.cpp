/*
 * Plays one scenario file and reports its checks as JSON lines. Run loads the file, opens a runner
 * on its setup, and lets RunTimeline drive that runner through the steps, with a callback that
 * prints results as they arrive.
 */
#include "app/cli/ScenarioCommand.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "app/scenario/Runner.h"
#include "app/scenario/ScenarioFile.h"
#include "app/scenario/Timeline.h"

namespace Cli {

void ScenarioCommand::DeclareOptions(OptionSet& options) {
    options.Value("file", file_, "Scenario file (JSON)");
    options.Value("--sound-log", soundLog_, "Mirror the sound log to this file (JSON lines)");
}

int ScenarioCommand::Run(const CommonOptions& common, std::ostream& out, std::ostream& err) {
    if (file_.empty()) {
        err << "marchlines scenario: name a scenario file\n";
        return kExitUsage;
    }
    std::string error;
    const auto scenario = Scenario::LoadScenario(file_, error);
    if (!scenario) {
        err << "marchlines scenario: " << error << "\n";
        return kExitUsage;
    }
    Scenario::Runner runner(scenario->setup, common.assets);
    runner.SetSoundLogFile(soundLog_);
    if (!runner.Open(error)) {
        err << "marchlines scenario: " << error << "\n";
        return kExitUsage;
    }
    // Check lines are written during the run, so those made before a timeline error are still in
    // the output.
    const Scenario::TimelineReport report = Scenario::RunTimeline(
        runner, scenario->steps,
        [&out](const Scenario::CheckResult& r) { out << Scenario::CheckLine(r) << "\n"; });
    out << nlohmann::json{{"type", "summary"},
                          {"checks", report.checks.size()},
                          {"failed", report.Failed()},
                          {"frames", runner.Frame()},
                          {"passed", report.Passed()}}
               .dump()
        << "\n";
    // Tested after the summary is printed but before Passed: a timeline that broke off exits with
    // 2, which keeps it apart from failed expectations, which exit with 1.
    if (!report.error.empty()) {
        err << "marchlines scenario: " << file_ << ": " << report.error << "\n";
        return kExitUsage;
    }
    return report.Passed() ? kExitOk : kExitFindings;
}

}  // namespace Cli
