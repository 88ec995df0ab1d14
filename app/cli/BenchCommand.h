#pragma once

#include <string>

#include "app/cli/Command.h"

namespace Cli {

// sim: the whole game on a crowded four-sided map against the bare trigger kernel at the same
// warrior count, both in game seconds per wall second, and their ratio. ui: wall time per frame
// of the world step plus the UI's render data on a 40-building map, with the screens, with the
// building overlays alone and with no UI at all.
class BenchCommand : public Command {
public:
    const char* Name() const override { return "bench"; }
    const char* Description() const override {
        return "Measure simulation speed: bench sim|special [--seconds S] | bench ui [--frames N]";
    }
    void DeclareOptions(OptionSet& options) override;
    int Run(const CommonOptions& common, std::ostream& out, std::ostream& err) override;

private:
    int RunSpecial(const CommonOptions& common, std::ostream& out, std::ostream& err);
    int RunUi(const CommonOptions& common, std::ostream& out, std::ostream& err);

    std::string what_;
    int seconds_ = 120;
    int frames_ = 1800;
};

}  // namespace Cli
