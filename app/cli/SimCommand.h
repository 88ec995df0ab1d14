#pragma once

#include <string>
#include <vector>

#include "app/cli/Command.h"

namespace Cli {

// Plays maps with a bot for the human side through the pointer input, one JSON line per map
// and seed; with --expect, exits 1 when any run ends otherwise.
class SimCommand : public Command {
public:
    const char* Name() const override { return "sim"; }
    const char* Description() const override {
        return "Play maps with a bot for the human side until they are won or lost";
    }
    void DeclareOptions(OptionSet& options) override;
    int Run(const CommonOptions& common, std::ostream& out, std::ostream& err) override;

private:
    std::vector<std::string> maps_;
    std::vector<std::string> levels_;
    int seeds_ = 1;
    int seed_ = 0;  // 0: seeds 1 to seeds_
    std::string bot_ = "greedy";
    int seconds_ = 300;
    std::string timeScale_ = "1";
    std::string expect_;
    bool trace_ = false;
};

}  // namespace Cli
