#pragma once

#include <iosfwd>

namespace Cli {

class CommandRegistry;

// Parses argv against the registry's subcommands and runs the chosen one; returns the exit
// status. --log-level changes the global log level only when it is given.
int RunCommandLine(const CommandRegistry& registry, int argc, const char* const* argv,
                   std::ostream& out, std::ostream& err);

}  // namespace Cli
