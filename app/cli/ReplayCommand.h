#pragma once

#include <string>

#include "app/cli/Command.h"

namespace Cli {

// record: runs a scenario and writes its input and state hashes; play: runs a replay again
// and exits 1 at the first frame whose hash differs.
class ReplayCommand : public Command {
public:
    const char* Name() const override { return "replay"; }
    const char* Description() const override {
        return "Record a scenario's input with state hashes, or play a recording and compare";
    }
    void DeclareOptions(OptionSet& options) override;
    int Run(const CommonOptions& common, std::ostream& out, std::ostream& err) override;

private:
    int Record(const CommonOptions& common, std::ostream& out, std::ostream& err);
    int Play(const CommonOptions& common, std::ostream& out, std::ostream& err);

    std::string mode_;
    std::string file_;
    std::string output_;
    int every_ = 60;
};

}  // namespace Cli
