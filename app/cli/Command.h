#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

namespace Cli {

// Options every subcommand shares.
struct CommonOptions {
    std::filesystem::path assets;
    // One JSON object per output line instead of plain text.
    bool json = false;
};

// Exit statuses of every subcommand.
enum ExitStatus : int { kExitOk = 0, kExitFindings = 1, kExitUsage = 2 };

// The options a subcommand declares. Kept free of the command-line library so commands stay
// cheap to compile and the parser lives in one file.
class OptionSet {
public:
    using Target = std::variant<bool*, int*, std::string*, std::vector<std::string>*>;
    struct Option {
        std::string name;  // "--from"
        std::string description;
        Target target;
    };

    void Flag(std::string name, bool& target, std::string description) {
        options_.push_back({std::move(name), std::move(description), &target});
    }
    void Value(std::string name, int& target, std::string description) {
        options_.push_back({std::move(name), std::move(description), &target});
    }
    void Value(std::string name, std::string& target, std::string description) {
        options_.push_back({std::move(name), std::move(description), &target});
    }
    // May be given more than once.
    void Values(std::string name, std::vector<std::string>& target, std::string description) {
        options_.push_back({std::move(name), std::move(description), &target});
    }
    const std::vector<Option>& Options() const { return options_; }

private:
    std::vector<Option> options_;
};

// A subcommand of the marchlines program.
class Command {
public:
    virtual ~Command() = default;
    virtual const char* Name() const = 0;
    virtual const char* Description() const = 0;
    // Binds the command's own options; their targets must outlive parsing and Run.
    virtual void DeclareOptions(OptionSet& options) = 0;
    // Returns an ExitStatus; results go to out, problems with the request to err.
    virtual int Run(const CommonOptions& common, std::ostream& out, std::ostream& err) = 0;
};

}  // namespace Cli
