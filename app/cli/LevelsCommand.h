#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/cli/Command.h"

namespace Cli {

struct LevelsOptions {
    // A JSON document of remote-configuration overrides; empty for the built-in defaults.
    std::string configFile;
    int from = 0;
    // How many indexes to resolve; negative means one pass over the list as given.
    int count = -1;
    bool daily = false;
    // Resolve as if every listed map were stored, to check the list rules alone.
    bool assumePresent = false;
};

struct ResolvedLevel {
    int index = 0;
    // Empty when no map at all could be had.
    std::string id;
    bool tutorial = false;
    bool nextRound = false;
    // The catalogue gave its first authored map instead of a listed one.
    bool fallback = false;
    // Entries this lookup dropped as missing before it found a map.
    std::vector<std::string> dropped;
};

struct LevelsReport {
    // Set when the request could not be served at all (unreadable override file, bad range).
    std::string error;
    // Problems with the overrides that the game would also shrug off.
    std::vector<std::string> warnings;
    std::string listSource;
    bool listUsable = false;
    // Entry counts as listed, before any drop.
    int tutorials = 0;
    int regular = 0;
    int dailyCount = 0;
    std::vector<ResolvedLevel> levels;
    std::vector<std::string> dropped;
};

// Resolves progression (or daily) indexes the way the level factory does.
LevelsReport ResolveLevels(const std::filesystem::path& assets, const LevelsOptions& options);

void PrintLevels(const LevelsReport& report, const LevelsOptions& options, bool json,
                 std::ostream& out, std::ostream& err);

class LevelsCommand : public Command {
public:
    const char* Name() const override { return "levels"; }
    const char* Description() const override {
        return "Show which map each progression index plays, as the game resolves it";
    }
    void DeclareOptions(OptionSet& options) override;
    int Run(const CommonOptions& common, std::ostream& out, std::ostream& err) override;

private:
    LevelsOptions options_;
};

}  // namespace Cli
