/*
 * Checks the level maps in the assets folder and prints what is wrong with them. CheckMaps lists
 * the maps and gathers problems into a report, PrintCheckMaps turns that report into text or JSON
 * lines, and Run joins the two and derives the exit status from Passed. Printing touches no files,
 * so the report carries everything the output needs.
 */
#include "app/cli/CheckMapsCommand.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <ostream>

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/levels/LevelMapLoader.h"
#include "game/levels/LevelsContainer.h"

namespace Cli {

CheckMapsReport CheckMaps(const std::filesystem::path& assets) {
    CheckMapsReport report;
    Engine::World world;
    const Engine::Resources resources(world, assets);
    std::string folder = Game::Levels::LevelsContainer::DEFAULT_PATH;
    // List gets the folder name without the last character of DEFAULT_PATH, which must therefore
    // not be empty.
    folder.pop_back();
    const std::vector<std::string> maps = resources.List(folder);
    // An empty check must not pass for a clean one.
    if (maps.empty()) {
        report.error = fmt::format("no level map found under {}", (assets / folder).string());
        return report;
    }
    for (const std::string& path : maps) {
        ++report.maps;
        const auto file = resources.FilePath(path);
        // Problems name the file on disk when there is one and fall back to the resource path
        // otherwise.
        const std::string name = file ? file->string() : path;
        const auto errors = Game::Levels::CheckLevelMapResource(resources, path);
        // The comparison adds 0 or 1, so a map with three problems raises brokenMaps by one and
        // problems by three.
        report.brokenMaps += !errors.empty();
        for (const auto& error : errors)
            report.problems.push_back({name, error.path, error.message});
    }
    return report;
}

void PrintCheckMaps(const CheckMapsReport& report, bool json, std::ostream& out) {
    if (json) {
        for (const MapProblem& problem : report.problems)
            out << nlohmann::json{{"type", "problem"},
                                  {"file", problem.file},
                                  {"path", problem.path},
                                  {"message", problem.message}}
                       .dump()
                << "\n";
        nlohmann::json summary = {{"type", "summary"},
                                  {"passed", report.Passed()},
                                  {"maps", report.maps},
                                  {"brokenMaps", report.brokenMaps},
                                  {"problems", report.problems.size()}};
        if (!report.error.empty()) summary["error"] = report.error;
        out << summary.dump() << "\n";
        return;
    }
    for (const MapProblem& problem : report.problems) {
        if (problem.path.empty())
            out << fmt::format("{}: {}\n", problem.file, problem.message);
        else
            out << fmt::format("{}: {}: {}\n", problem.file, problem.path, problem.message);
    }
    // The error has to be tested first: when no map was found problems is empty too, and the next
    // branch would report all valid.
    if (!report.error.empty())
        out << "check-maps failed: " << report.error << "\n";
    else if (report.problems.empty())
        out << fmt::format("checked {} maps: all valid\n", report.maps);
    else
        out << fmt::format("checked {} maps: {} problems in {} maps\n", report.maps,
                           report.problems.size(), report.brokenMaps);
}

int CheckMapsCommand::Run(const CommonOptions& common, std::ostream& out, std::ostream&) {
    const CheckMapsReport report = CheckMaps(common.assets);
    PrintCheckMaps(report, common.json, out);
    // Finding no maps also ends in kExitFindings, because Passed needs an empty error as well as
    // no problems.
    return report.Passed() ? kExitOk : kExitFindings;
}

}  // namespace Cli
