#pragma once

#include <string>

#include "app/cli/Command.h"

namespace Cli {

// Runs a scenario file: one JSON line per expectation, then a summary; exits 1 when any fails.
class ScenarioCommand : public Command {
public:
    const char* Name() const override { return "scenario"; }
    const char* Description() const override {
        return "Play a scripted scenario on a map and check its expectations";
    }
    void DeclareOptions(OptionSet& options) override;
    int Run(const CommonOptions& common, std::ostream& out, std::ostream& err) override;

private:
    std::string file_;
    std::string soundLog_;
};

}  // namespace Cli
