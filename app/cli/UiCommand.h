#pragma once

#include <string>

#include "app/cli/Command.h"

namespace Cli {

// Runs a UI script headless through the whole composition (see docs/ui.md).
class UiCommand : public Command {
public:
    const char* Name() const override { return "ui"; }
    const char* Description() const override {
        return "Drive the screens from a UI script and check what they show";
    }
    void DeclareOptions(OptionSet& options) override;
    int Run(const CommonOptions& common, std::ostream& out, std::ostream& err) override;

private:
    std::string file_;
    bool dump_ = false;
};

}  // namespace Cli
