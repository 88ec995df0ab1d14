#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/cli/Command.h"

namespace Cli {

// The subcommands in the order help lists them.
class CommandRegistry {
public:
    void Add(std::unique_ptr<Command> command) { commands_.push_back(std::move(command)); }
    const std::vector<std::unique_ptr<Command>>& Commands() const { return commands_; }
    // nullptr when no command has that name.
    Command* Find(std::string_view name) const;

private:
    std::vector<std::unique_ptr<Command>> commands_;
};

// Every subcommand the program offers.
CommandRegistry BuiltInCommands();

}  // namespace Cli
