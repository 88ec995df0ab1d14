#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/cli/Command.h"

namespace Cli {

struct MapProblem {
    std::string file;
    // JSON pointer of the field; empty when the whole file is at fault.
    std::string path;
    std::string message;
};

struct CheckMapsReport {
    // Set when there was nothing to check (no Levels folder, no map in it).
    std::string error;
    int maps = 0;
    int brokenMaps = 0;
    std::vector<MapProblem> problems;
    bool Passed() const { return error.empty() && problems.empty(); }
};

// Checks every map under <assets>/Levels.
CheckMapsReport CheckMaps(const std::filesystem::path& assets);

void PrintCheckMaps(const CheckMapsReport& report, bool json, std::ostream& out);

class CheckMapsCommand : public Command {
public:
    const char* Name() const override { return "check-maps"; }
    const char* Description() const override {
        return "Check every level map and report each problem with its file and field";
    }
    void DeclareOptions(OptionSet&) override {}
    int Run(const CommonOptions& common, std::ostream& out, std::ostream& err) override;
};

}  // namespace Cli
