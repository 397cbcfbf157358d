// The tool's commands; each registers itself as a CLI11 subcommand.
#ifndef VEXMOR_TOOLS_COMMANDS_H
#define VEXMOR_TOOLS_COMMANDS_H

#include <CLI/CLI.hpp>

namespace vexmor::tool {

// Exit codes shared by every command.
inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_FINDINGS = 1;
inline constexpr int EXIT_USAGE = 2;

// Each Add* registers a subcommand whose callback stores its exit code in `status`.
void AddCountriesCommands(CLI::App& app, int& status);
void AddMatrixCommand(CLI::App& app, int& status);
void AddShowCommand(CLI::App& app, int& status);
void AddCheckCommand(CLI::App& app, int& status);
void AddDiffCommand(CLI::App& app, int& status);

}  // namespace vexmor::tool

#endif
