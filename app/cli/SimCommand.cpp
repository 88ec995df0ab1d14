/*
 * Plays maps with a bot and prints one JSON line per map and seed. Run checks the options first,
 * then gathers the map list, falling back to the maps in the Levels folder, and calls
 * Scenario::Simulate for each pair. With --expect the outcomes are compared along the way, but the
 * exit status is decided after the last run.
 */
#include "app/cli/SimCommand.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <ostream>
#include <system_error>

#include "app/scenario/Simulation.h"

namespace Cli {
namespace {

// A missing or unreadable folder sets ec and yields an empty range, so the result is an empty
// list, which Run reports.
std::vector<std::string> ShippedMaps(const std::filesystem::path& assets) {
    std::vector<std::string> maps;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(assets / "Levels", ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            maps.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting keeps the output order the same from one machine to
    // the next.
    std::sort(maps.begin(), maps.end());
    return maps;
}

}  // namespace

void SimCommand::DeclareOptions(OptionSet& options) {
    options.Values("--map", maps_, "Level id to play (repeatable); default every shipped map");
    options.Values("--level", levels_, "The same as --map");
    options.Value("--seeds", seeds_, "Runs per map, with seeds 1 to N");
    options.Value("--seed", seed_, "One run per map with this seed (instead of --seeds)");
    options.Value("--bot", bot_, "The human side's bot: none or greedy");
    options.Value("--seconds", seconds_, "Game seconds before a run stops undecided");
    options.Value("--time-scale", timeScale_,
                  "Game speed while playing (1, 1.5, 2 as the speed button offers)");
    options.Value("--expect", expect_, "win or lose: exit 1 when any run ends otherwise");
    options.Flag("--trace", trace_, "Print the bot's decisions to stderr");
}

int SimCommand::Run(const CommonOptions& common, std::ostream& out, std::ostream& err) {
    const auto bot = Scenario::ParseBotKind(bot_);
    if (!bot) {
        err << "marchlines sim: --bot must be none or greedy\n";
        return kExitUsage;
    }
    char* end = nullptr;
    // The scale arrives as text because OptionSet has no floating-point target. An end pointer
    // still at the start means no number was read, and a leftover character rejects input such as
    // 2x. The negated range test also refuses NaN, for which both comparisons are false.
    const double timeScale = std::strtod(timeScale_.c_str(), &end);
    if (end == timeScale_.c_str() || *end != '\0' || !(timeScale > 0.0 && timeScale <= 10.0)) {
        err << "marchlines sim: --time-scale must be above 0 and at most 10\n";
        return kExitUsage;
    }
    if (seeds_ < 1 || seconds_ < 1 || seed_ < 0) {
        err << "marchlines sim: --seeds and --seconds must be at least 1, --seed at least 0\n";
        return kExitUsage;
    }
    if (!expect_.empty() && expect_ != "win" && expect_ != "lose") {
        err << "marchlines sim: --expect must be win or lose\n";
        return kExitUsage;
    }
    // Translated to the spelling of the simulation's outcomes, since the comparison below is
    // case-sensitive. Empty means nothing is expected.
    const std::string wanted = expect_ == "win" ? "Win" : expect_ == "lose" ? "Lose" : "";
    std::vector<std::string> maps = maps_;
    // Maps from --level follow those from --map, whatever their order on the command line.
    // Repeated names are kept and played again.
    maps.insert(maps.end(), levels_.begin(), levels_.end());
    if (maps.empty()) maps = ShippedMaps(common.assets);
    if (maps.empty()) {
        err << "marchlines sim: no maps under " << (common.assets / "Levels").string() << "\n";
        return kExitUsage;
    }

    Scenario::SimulationOptions options;
    options.bot = *bot;
    options.seconds = seconds_;
    options.timeScale = static_cast<float>(timeScale);
    // Goes to err so that out stays pure JSON lines.
    if (trace_) options.trace = &err;
    bool met = true;
    for (const std::string& map : maps) {
        // With --seed 7 both bounds are 7 and one run is played; with --seeds 3 the loop covers 1,
        // 2 and 3. A seed of 0 counts as not given.
        const int first = seed_ > 0 ? seed_ : 1;
        const int last = seed_ > 0 ? seed_ : seeds_;
        for (int seed = first; seed <= last; ++seed) {
            Scenario::Setup setup;
            setup.map = map;
            setup.seed = static_cast<std::uint64_t>(seed);
            const Scenario::SimulationResult result =
                Scenario::Simulate(setup, common.assets, options);
            // One failed simulation ends the whole batch; lines already printed stay.
            if (!result.error.empty()) {
                err << "marchlines sim: " << map << ": " << result.error << "\n";
                return kExitUsage;
            }
            nlohmann::json line = {{"type", "sim"},
                                   {"map", map},
                                   {"seed", seed},
                                   {"bot", Scenario::Name(*bot)},
                                   {"timeScale", timeScale},
                                   {"outcome", result.outcome},
                                   {"gameSeconds", result.gameSeconds},
                                   {"frames", result.frames},
                                   {"gestures", result.gestures}};
            if (!wanted.empty()) {
                line["passed"] = result.outcome == wanted;
                // An undecided run also misses the expectation, since it equals neither word. The
                // loop goes on, so the remaining maps are still reported.
                met = met && result.outcome == wanted;
            }
            out << line.dump() << "\n";
        }
    }
    return met ? kExitOk : kExitFindings;
}

}  // namespace Cli
