#pragma once

#include <string>
#include <vector>

#include "app/cli/Command.h"

namespace Cli {

// The sound table and its clips: `sync` brings the table in step with its key list (and
// writes it), `report` measures every clip, `render KEY FILE [INDEX]` writes one entry as WAV.
class SoundsCommand final : public Command {
public:
    const char* Name() const override { return "sounds"; }
    const char* Description() const override {
        return "Sound table: sync | report | render KEY OUT.wav [INDEX]";
    }
    void DeclareOptions(OptionSet& options) override;
    int Run(const CommonOptions& common, std::ostream& out, std::ostream& err) override;

private:
    std::vector<std::string> args_;
    bool check_ = false;
};

}  // namespace Cli
