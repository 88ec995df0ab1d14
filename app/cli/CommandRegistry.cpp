/*
 * Builds the list of built-in subcommands and looks one up by name. A new command needs both its
 * include and its Add call here before Find can return it.
 */
#include "app/cli/CommandRegistry.h"

#include "app/cli/BenchCommand.h"
#include "app/cli/CheckMapsCommand.h"
#include "app/cli/LevelsCommand.h"
#include "app/cli/SoundsCommand.h"
#include "app/cli/ReplayCommand.h"
#include "app/cli/ScenarioCommand.h"
#include "app/cli/SimCommand.h"
#include "app/cli/UiCommand.h"

namespace Cli {

Command* CommandRegistry::Find(std::string_view name) const {
    // Compares whole names by content, so a prefix does not match; of two equal names the first
    // added wins. The registry keeps ownership of the command returned.
    for (const auto& command : commands_)
        if (name == command->Name()) return command.get();
    return nullptr;
}

// Listed by hand: self-registering objects in a static library are dropped by the linker.
CommandRegistry BuiltInCommands() {
    CommandRegistry registry;
    registry.Add(std::make_unique<LevelsCommand>());
    registry.Add(std::make_unique<CheckMapsCommand>());
    registry.Add(std::make_unique<ScenarioCommand>());
    registry.Add(std::make_unique<ReplayCommand>());
    registry.Add(std::make_unique<SimCommand>());
    registry.Add(std::make_unique<BenchCommand>());
    registry.Add(std::make_unique<SoundsCommand>());
    registry.Add(std::make_unique<UiCommand>());
    return registry;
}

}  // namespace Cli
