// How each command is put on the command line: its options live as long as
// the callback that runs it, and the callback's answer is the exit status.
#ifndef VEXMOR_TOOLS_COMMANDS_COMMAND_SETUP_H
#define VEXMOR_TOOLS_COMMANDS_COMMAND_SETUP_H

#include <CLI/CLI.hpp>
#include <memory>
#include <string>
#include <utility>

namespace vexmor::tool {

// A subcommand of `app` that runs run(*options) into `status`; the caller
// adds the options' arguments to the command returned.
template <typename Options>
std::pair<CLI::App*, std::shared_ptr<Options>> AddCommand(CLI::App& app, int& status, const std::string& name,
                                                          const std::string& description, int (*run)(const Options&)) {
    auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand(name, description);
    command->callback([&status, options, run] { status = run(*options); });
    return {command, options};
}

// --json, kept for the scripts written before --format came: the same as
// --format json. Added after --format, whose value its callback then replaces;
// a --format that names another format as well is refused rather than
// overruled, as neither choice says it is the later one.
inline void AddJsonAlias(CLI::App& command, std::string& format) {
    const CLI::Option* formatOption = command.get_option("--format");
    command.add_flag_callback(
        "--json",
        [&format, formatOption] {
            if (formatOption->count() != 0 && format != "json") {
                throw CLI::ValidationError("--json and --format " + format +
                                           " conflict: --json means --format json; give one of them");
            }
            format = "json";
        },
        "The same as --format json");
}

// -o FILE: where the report goes instead of standard output (WriteReport).
// An empty path names no file, and is refused rather than taken for standard
// output, which is "-".
inline CLI::Option* AddOutputOption(CLI::App& command, std::string& output) {
    return command
        .add_option("-o,--output", output,
                    "Write to this file instead of standard output: replaced whole, never a file being read")
        ->type_name("FILE")
        ->check(
            [](const std::string& path) {
                return path.empty() ? std::string("an empty path names no file; give a file, or - for standard output")
                                    : std::string();
            },
            "FILE");
}

// -q: no report at all, as diff -q and grep -q; errors still go to standard
// error. A file for the report (-o) says the opposite, and is refused with it.
inline void AddQuietOption(CLI::App& command, bool& quiet, CLI::Option* output) {
    command.add_flag("-q,--quiet", quiet, "Print nothing but errors: the exit status says the rest")->excludes(output);
}

}  // namespace vexmor::tool

#endif
