#include <iostream>

#include "app/cli/CommandLine.h"
#include "app/cli/CommandRegistry.h"
#include "engine/util/Log.h"

int main(int argc, char** argv) {
    // The commands report what they find themselves; the log adds only real failures.
    Engine::Log::SetLevel(Engine::LogLevel::Error);
    const Cli::CommandRegistry registry = Cli::BuiltInCommands();
    return Cli::RunCommandLine(registry, argc, argv, std::cout, std::cerr);
}
