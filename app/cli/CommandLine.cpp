/*
 * Turns the program's arguments into a call of one registered command. Each command declares its
 * options into an OptionSet, Bind hands them to the CLI11 parser, and parsing writes the values
 * straight into the commands' own fields. The log level and the assets path are applied after
 * parsing, before the chosen command runs. Parse failures and exceptions from Run both end as
 * kExitUsage.
 */
#include "app/cli/CommandLine.h"

#include <CLI/CLI.hpp>
#include <exception>
#include <map>
#include <ostream>
#include <type_traits>

#include "app/cli/CommandRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/util/Log.h"

namespace Cli {
namespace {

// The keys must match the names accepted by the --log-level check, since the lookup uses at(),
// which throws for an unknown name.
const std::map<std::string, Engine::LogLevel>& LogLevels() {
    static const std::map<std::string, Engine::LogLevel> levels = {
        {"debug", Engine::LogLevel::Debug},
        {"info", Engine::LogLevel::Info},
        {"warning", Engine::LogLevel::Warning},
        {"error", Engine::LogLevel::Error},
        {"off", Engine::LogLevel::Off}};
    return levels;
}

// The target's type picks the form: bool becomes a flag, the others take values. CLI11 treats a
// name without dashes, such as "what", as positional. The default shown in help is the target's
// value at this moment.
void Bind(CLI::App& sub, const OptionSet::Option& option) {
    std::visit(
        [&](auto* target) {
            using T = std::remove_pointer_t<decltype(target)>;
            if constexpr (std::is_same_v<T, bool>)
                sub.add_flag(option.name, *target, option.description);
            else
                sub.add_option(option.name, *target, option.description)->capture_default_str();
        },
        option.target);
}

}  // namespace

int RunCommandLine(const CommandRegistry& registry, int argc, const char* const* argv,
                   std::ostream& out, std::ostream& err) {
    CLI::App app{"Marchlines developer tools", "marchlines"};
    app.require_subcommand(1);
    // The shared options may also follow the subcommand's name.
    app.fallthrough();

    CommonOptions common;
    std::string assets = Engine::Resources::DefaultRoot().string();
    std::string logLevel;
    app.add_option("--assets", assets, "Assets folder")->capture_default_str();
    app.add_option("--log-level", logLevel, "Log messages at or above this level to stderr")
        ->check(CLI::IsMember({"debug", "info", "warning", "error", "off"}));
    app.add_flag("--json", common.json, "One JSON object per output line");

    std::vector<std::pair<CLI::App*, Command*>> subcommands;
    for (const auto& command : registry.Commands()) {
        CLI::App* sub = app.add_subcommand(command->Name(), command->Description());
        // The set may die after each turn, because the parser keeps references to the targets
        // inside the command and not to the set.
        OptionSet options;
        command->DeclareOptions(options);
        for (const auto& option : options.Options()) Bind(*sub, option);
        subcommands.emplace_back(sub, command.get());
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Asking for help also arrives as a ParseError, with code 0; the library's other codes are
        // folded into kExitUsage.
        const int code = app.exit(e, out, err);
        return code == 0 ? kExitOk : kExitUsage;
    }

    if (!logLevel.empty()) Engine::Log::SetLevel(LogLevels().at(logLevel));
    common.assets = assets;
    for (const auto& [sub, command] : subcommands) {
        if (!sub->parsed()) continue;
        try {
            return command->Run(common, out, err);
        } catch (const std::exception& e) {
            err << "marchlines " << command->Name() << ": " << e.what() << "\n";
            return kExitUsage;
        }
    }
    return kExitUsage;
}

}  // namespace Cli
