/*
 * Shows which map the game would play at each index of the level list or the daily list.
 * ResolveLevels builds a configuration, applies the override file if one is given, sets up a
 * LevelsContainer on it and asks for one index after another through Resolve. The container
 * carries state between lookups, above all its growing list of dropped ids, so the order of the
 * lookups matters. PrintLevels then writes the finished report as text or JSON, and Run reports a
 * set error instead of printing levels.
 */
#include "app/cli/LevelsCommand.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/util/Log.h"
#include "game/levels/LevelMapLoader.h"
#include "game/levels/LevelParams.h"
#include "game/levels/LevelView.h"
#include "game/levels/LevelsContainer.h"
#include "services/config/GameConfigOverrides.h"
#include "services/config/TolvekGameConfig.h"

namespace Cli {
namespace {

using Game::Levels::LevelsContainer;
using Game::Levels::LevelView;

// Applies the override file to config; false (with report.error set) when it is unusable.
bool ApplyOverrides(const std::string& file, Tolvek::TolvekGameConfig& config,
                    LevelsReport& report) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    // An empty file ends up here as well, since inserting a stream buffer that yields no
    // characters sets the fail bit.
    if (!in || !(text << in.rdbuf())) {
        report.error = "cannot read the configuration file " + file;
        return false;
    }
    // The per-key complaints are worth showing whatever the log level.
    Engine::LogCapture log;
    // The capture has to exist before this call, as the complaints about single keys are read from
    // it afterwards.
    const Tolvek::OverridesResult result =
        Tolvek::ApplyGameConfigOverrides(config, text.str(), file);
    // A rejected document sets the error and leaves warnings empty, because the log entries are
    // copied further down.
    if (!result.accepted) {
        report.error = file + " is not a JSON object of remote-configuration keys";
        return false;
    }
    for (const auto& entry : log.Entries())
        if (entry.level >= Engine::LogLevel::Warning) report.warnings.push_back(entry.message);
    return true;
}

// Stand-in maps for every listed id, so only the list rules decide.
void RegisterStandIns(Engine::Resources& resources, const Tolvek::TolvekGameConfig& config) {
    std::vector<std::string> ids;
    std::string ignored;
    if (auto levels = Game::Levels::ParseLevelsWrapper(config.levels, &ignored))
        for (const auto& entry : levels->Levels()) ids.push_back(entry.Id);
    if (auto daily = Game::Levels::ParseDailyLevelsWrapper(config.challenge_levels, &ignored))
        for (const auto& entry : daily->Levels()) ids.push_back(entry.Id);
    for (const std::string& id : ids)
        if (!id.empty())
            resources.RegisterTemplate(
                LevelsContainer::DEFAULT_PATH + id,
                [](Engine::GameObject& root) { root.AddComponent<LevelView>(); });
}

// Looks up one index and records how it was answered. The dropped count is noted first because the
// container's list runs over all lookups: if it held 4 ids before and 6 after, the last 2 belong
// to this index.
ResolvedLevel Resolve(LevelsContainer& container, int index, bool daily) {
    ResolvedLevel level;
    level.index = index;
    const std::size_t droppedBefore = container.DroppedIds().size();
    LevelView* view = nullptr;
    if (daily) {
        view = container.GetDailyLevel(index);
        // Tested after the lookup, so that a list left without entries by it counts as a fallback
        // too.
        level.fallback = !container.DailyLevels() || container.AllDailyLevelsCount() <= 0;
    } else if (index < container.TutorLevelCount()) {
        // Tutorials take the lowest indexes: with 3 of them, index 2 is a tutorial and index 3
        // goes to the regular branch.
        level.tutorial = true;
        view = container.GetTutorLevel(index);
        // One arm of the conditional is a temporary, so the result is one too; binding it to a
        // const reference keeps it alive until the branch ends.
        const auto& entries = container.Levels() ? container.Levels()->Levels()
                                                 : std::vector<Game::Levels::LevelParams>{};
        const auto at = static_cast<std::size_t>(index);
        // A tutorial counts as listed only if the map that came back has the id at its own
        // position. A null view, an index past the entries or a different id marks a fallback.
        level.fallback = !view || at >= entries.size() || entries[at].Id != container.LastLevelId();
    } else {
        view = container.GetCurrentLevel(index);
        level.nextRound = container.IsNextRound();
        level.fallback = !container.Levels() || container.AllLevelsCount() <= 0;
    }
    // Without a view the id stays empty, as LastLevelId would not describe this lookup.
    if (view) level.id = container.LastLevelId();
    const auto& dropped = container.DroppedIds();
    level.dropped.assign(dropped.begin() + static_cast<std::ptrdiff_t>(droppedBefore),
                         dropped.end());
    return level;
}

std::string Join(const std::vector<std::string>& ids) {
    std::string out;
    for (const std::string& id : ids) out += (out.empty() ? "" : ", ") + id;
    return out;
}

}  // namespace

// Returns early with error set when the request cannot be served, so callers must test error
// before reading the levels. A list that cannot be used is no such error; it shows in listUsable.
LevelsReport ResolveLevels(const std::filesystem::path& assets, const LevelsOptions& options) {
    LevelsReport report;
    if (options.from < 0) {
        report.error = "--from must not be negative";
        return report;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(assets, ec)) {
        report.error = "no assets folder at " + assets.string();
        return report;
    }
    Tolvek::TolvekGameConfig config;
    if (!options.configFile.empty() && !ApplyOverrides(options.configFile, config, report))
        return report;
    // The source is judged by comparing the chosen list with its default, not by whether a file
    // was given. An override file that leaves this list alone is still reported as built-in
    // defaults.
    const bool ownList = options.daily ? config.challenge_levels !=
                                             Tolvek::TolvekGameConfig::DefaultChallengeLevels()
                                       : config.levels != Tolvek::TolvekGameConfig::DefaultLevels();
    report.listSource = ownList ? options.configFile : "built-in defaults";

    Engine::World world;
    Engine::Resources resources(world, assets);
    Game::Levels::RegisterLevelMapLoader(resources);
    if (options.assumePresent) RegisterStandIns(resources, config);
    LevelsContainer container = LevelsContainer::FromResources(resources, [&config] {
        return std::optional<Game::Levels::LevelListTexts>(
            {config.levels, config.challenge_levels});
    });
    container.LoadLevels(false);
    // The counts and usability are read before the first lookup, because lookups can drop entries.
    report.tutorials = container.TutorLevelCount();
    report.regular = container.AllLevelsCount();
    report.dailyCount = container.AllDailyLevelsCount();
    report.listUsable =
        options.daily ? container.DailyLevels().has_value() : container.Levels().has_value();

    // A negative count means one pass: 3 tutorials and 10 regular levels give 13 indexes, and an
    // empty list still gives 1. The pass starts at from, so a later start runs past the end of the
    // list.
    int count = options.count;
    if (count < 0)
        count = std::max(1, options.daily ? report.dailyCount : report.tutorials + report.regular);
    // The last index is from + count - 1. Comparing by subtraction avoids overflowing int in the
    // test itself: with from at the largest int, a count of 1 passes and 2 is refused. A count of
    // 0 resolves nothing.
    if (count > 0 && count - 1 > std::numeric_limits<int>::max() - options.from) {
        report.error = "--from plus --count goes past the largest index";
        return report;
    }
    for (int i = 0; i < count; ++i)
        report.levels.push_back(Resolve(container, options.from + i, options.daily));
    // Holds the drops of the whole run, while each level lists just its own.
    report.dropped = container.DroppedIds();
    return report;
}

void PrintLevels(const LevelsReport& report, const LevelsOptions& options, bool json,
                 std::ostream& out, std::ostream& err) {
    // Warnings go to err in both formats, so the JSON lines on out stay parseable.
    for (const std::string& warning : report.warnings) err << "warning: " << warning << "\n";
    const char* kind = options.daily ? "daily" : "regular";
    if (json) {
        out << nlohmann::json{{"type", "list"},
                              {"daily", options.daily},
                              {"source", report.listSource},
                              {"usable", report.listUsable},
                              {"tutorials", report.tutorials},
                              {"regular", report.regular},
                              {"dailyLevels", report.dailyCount}}
                   .dump()
            << "\n";
        for (const ResolvedLevel& level : report.levels)
            out << nlohmann::json{{"type", "level"},
                                  {"index", level.index},
                                  {"id", level.id},
                                  {"kind", level.tutorial ? "tutorial" : kind},
                                  {"nextRound", level.nextRound},
                                  {"fallback", level.fallback},
                                  {"dropped", level.dropped}}
                       .dump()
                << "\n";
        out << nlohmann::json{{"type", "summary"},
                              {"resolved", report.levels.size()},
                              {"dropped", report.dropped}}
                   .dump()
            << "\n";
        return;
    }

    if (options.daily)
        out << fmt::format("daily list ({}): {} entries\n", report.listSource, report.dailyCount);
    else
        out << fmt::format("level list ({}): {} tutorial + {} regular entries\n", report.listSource,
                           report.tutorials, report.regular);
    if (!report.listUsable)
        out << "the list is unusable: every index plays the first authored map\n";
    for (const ResolvedLevel& level : report.levels) {
        // Index, id and kind are separated by tabs; the marks for next round and fallback follow
        // the kind after a space.
        std::string line =
            fmt::format("{}\t{}\t{}", level.index, level.id.empty() ? "(no map)" : level.id,
                        level.tutorial ? "tutorial" : kind);
        if (level.nextRound) line += " next-round";
        if (level.fallback) line += " fallback";
        if (!level.dropped.empty()) line += "\tskipped missing: " + Join(level.dropped);
        out << line << "\n";
    }
    out << fmt::format("resolved {} indexes; ", report.levels.size());
    if (report.dropped.empty())
        out << "no listed map was missing\n";
    else
        out << fmt::format("dropped {} listed maps as missing\n", report.dropped.size());
}

void LevelsCommand::DeclareOptions(OptionSet& options) {
    // The fields are bound by reference, so options_ is a member that lives through parsing until
    // Run reads it. Its initial values serve as the defaults.
    options.Value("--config", options_.configFile,
                  "JSON document of remote-configuration overrides");
    options.Value("--from", options_.from, "First index to resolve");
    options.Value("--count", options_.count,
                  "How many indexes to resolve (negative: one pass over the list)");
    options.Flag("--daily", options_.daily, "Resolve daily-challenge indexes instead");
    options.Flag("--assume-present", options_.assumePresent,
                 "Resolve as if every listed map were stored");
}

int LevelsCommand::Run(const CommonOptions& common, std::ostream& out, std::ostream& err) {
    const LevelsReport report = ResolveLevels(common.assets, options_);
    if (!report.error.empty()) {
        err << "marchlines levels: " << report.error << "\n";
        return kExitUsage;
    }
    PrintLevels(report, options_, common.json, out, err);
    return kExitOk;
}

}  // namespace Cli
