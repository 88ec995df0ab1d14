/*
 * Plays a UI script from a JSON file and maps the outcome to an exit code: usage for an unusable
 * file, findings for a failed run.
 */
#include "app/cli/UiCommand.h"

#include <fstream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "app/scenario/UiScript.h"

namespace Cli {

void UiCommand::DeclareOptions(OptionSet& options) {
    options.Value("file", file_, "UI script (JSON)");
    options.Flag("--dump", dump_, "Print the widget tree after the script");
}

int UiCommand::Run(const CommonOptions& common, std::ostream& out, std::ostream& err) {
    if (file_.empty()) {
        err << "marchlines ui: name a UI script\n";
        return kExitUsage;
    }
    std::ifstream in(file_);
    // With exceptions off, bad text gives a discarded value that the next check catches.
    nlohmann::json script = nlohmann::json::parse(in, nullptr, false);
    if (!in || script.is_discarded() || !script.is_object()) {
        err << "marchlines ui: " << file_ << ": not a JSON object\n";
        return kExitUsage;
    }
    Scenario::UiScript runner(script, common.assets, file_);
    std::string error;
    const bool ok = runner.Run(out, error);
    // Comes before the verdict, so a failed script still shows its tree.
    if (dump_) runner.Dump(out);
    if (!ok) err << "marchlines ui: " << error << "\n";
    return ok ? kExitOk : kExitFindings;
}

}  // namespace Cli
