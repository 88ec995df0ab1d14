/*
 * Records a scenario into a replay file, or plays a replay back and compares the game state with
 * the recording. Run picks Record or Play by the mode word, and both check their arguments before
 * doing any work. State hashes go to out as JSON lines while the run reports them, followed by a
 * closing line with the result. Requests that cannot be carried out end in kExitUsage, while
 * failed checks and differing states end in kExitFindings.
 */
#include "app/cli/ReplayCommand.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "app/scenario/Replay.h"
#include "app/scenario/ScenarioFile.h"
#include "app/scenario/StateHash.h"

namespace Cli {
namespace {

// Shared by Record and Play, so hash lines have the same shape in both and can be compared line by
// line.
void PrintHash(std::ostream& out, const Scenario::HashPoint& point) {
    out << nlohmann::json{{"type", "hash"},
                          {"frame", point.frame},
                          {"hash", Scenario::HashText(point.hash)}}
               .dump()
        << "\n";
}

}  // namespace

// mode and file have no dashes and are therefore given by position, as in "play REPLAY". One
// option set serves both modes; Play does not read the output or the hash interval.
void ReplayCommand::DeclareOptions(OptionSet& options) {
    options.Value("mode", mode_, "record or play");
    options.Value("file", file_, "record: the scenario file; play: the replay file");
    options.Value("-o,--output", output_, "record: the replay file to write");
    options.Value("--every", every_, "record: frames between two state hashes");
}

int ReplayCommand::Run(const CommonOptions& common, std::ostream& out, std::ostream& err) {
    if (mode_ == "record") return Record(common, out, err);
    if (mode_ == "play") return Play(common, out, err);
    err << "marchlines replay: say record SCENARIO -o REPLAY, or play REPLAY\n";
    return kExitUsage;
}

int ReplayCommand::Record(const CommonOptions& common, std::ostream& out, std::ostream& err) {
    if (file_.empty() || output_.empty()) {
        err << "marchlines replay record: name the scenario and the output (-o)\n";
        return kExitUsage;
    }
    // Checked while still signed: the cast to an unsigned type below would turn -1 into a huge
    // interval.
    if (every_ <= 0) {
        err << "marchlines replay record: --every must be at least 1\n";
        return kExitUsage;
    }
    std::string error;
    const auto scenario = Scenario::LoadScenario(file_, error);
    if (!scenario) {
        err << "marchlines replay record: " << error << "\n";
        return kExitUsage;
    }
    // The callbacks write to out as they are called, so hash and check lines may already be
    // printed when an error is reported below.
    const Scenario::RecordResult result = Scenario::RecordScenario(
        *scenario, common.assets, static_cast<std::uint64_t>(every_),
        [&out](const Scenario::HashPoint& p) { PrintHash(out, p); },
        [&out](const Scenario::CheckResult& r) { out << Scenario::CheckLine(r) << "\n"; });
    if (!result.error.empty()) {
        err << "marchlines replay record: " << file_ << ": " << result.error << "\n";
        return kExitUsage;
    }
    // The replay is written relative to its own folder, and Play passes the replay file's folder
    // to ParseReplay, so both sides work from the same base.
    const std::filesystem::path output = output_;
    // Opened after the recording has succeeded, because truncation would otherwise destroy an
    // earlier replay when the scenario fails to run.
    std::ofstream file(output, std::ios::binary | std::ios::trunc);
    file << Scenario::WriteReplay(result.replay, output.parent_path());
    // The flush makes a failed open or write show up here, before the recorded line claims
    // success.
    if (!file.flush()) {
        err << "marchlines replay record: cannot write " << output_ << "\n";
        return kExitUsage;
    }
    out << nlohmann::json{{"type", "recorded"},
                          {"file", output_},
                          {"frames", result.replay.frames},
                          {"events", result.replay.events.size()},
                          {"hashes", result.replay.hashes.size()},
                          {"failed", result.timeline.Failed()}}
               .dump()
        << "\n";
    // Failed checks do not stop the replay from being written; they show in the failed count and
    // the exit status.
    return result.timeline.Passed() ? kExitOk : kExitFindings;
}

int ReplayCommand::Play(const CommonOptions& common, std::ostream& out, std::ostream& err) {
    if (file_.empty()) {
        err << "marchlines replay play: name the replay file\n";
        return kExitUsage;
    }
    const std::filesystem::path path = file_;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // An empty file is reported as unreadable too, since copying no characters sets the fail bit
    // on text.
    if (!in || !(text << in.rdbuf())) {
        err << "marchlines replay play: cannot read " << file_ << "\n";
        return kExitUsage;
    }
    std::string error;
    const auto replay = Scenario::ParseReplay(text.str(), path.parent_path(), error);
    if (!replay) {
        err << "marchlines replay play: " << file_ << ": " << error << "\n";
        return kExitUsage;
    }
    const Scenario::PlayResult result = Scenario::PlayReplay(
        *replay, common.assets, [&out](const Scenario::HashPoint& p) { PrintHash(out, p); });
    if (!result.error.empty()) {
        err << "marchlines replay play: " << file_ << ": " << result.error << "\n";
        return kExitUsage;
    }
    // The mismatch holds the frame and hash from the recording, and actualHash is what this run
    // produced. The JSON line goes to out and a readable message to err.
    if (result.mismatch) {
        out << nlohmann::json{{"type", "mismatch"},
                              {"frame", result.mismatch->frame},
                              {"expected", Scenario::HashText(result.mismatch->hash)},
                              {"actual", Scenario::HashText(result.actualHash)}}
                   .dump()
            << "\n";
        err << "marchlines replay play: the game state differs from the recording at frame "
            << result.mismatch->frame << "\n";
        return kExitFindings;
    }
    // Reached with neither an error nor a mismatch, which is why passed can be a constant here.
    out << nlohmann::json{{"type", "replay"},
                          {"frames", replay->frames},
                          {"checked", result.checked},
                          {"passed", true}}
               .dump()
        << "\n";
    return kExitOk;
}

}  // namespace Cli
