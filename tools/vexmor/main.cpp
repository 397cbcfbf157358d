// vexmor: the command line for people who write and check profile files.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "vexmor/commands/commands.h"
#include "vexmor/commands/output_format.h"
#include "vexmor/lsp/lsp_command.h"
#include "vexmor/platform/process_setup.h"
#include "vexmor/text/edit_distance.h"
#include "vexmor/text/terminal_text.h"
#include "vexmor_build_config.h"

namespace {

// The subcommand a mistyped one was probably meant to be, or "".
std::string ClosestSubcommand(const CLI::App& app, const std::string& typed) {
    std::string best;
    std::size_t bestDistance = 3;  // more than two slips is no suggestion
    for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; })) {
        const std::size_t distance = vexmor::tool::EditDistance(vexmor::tool::Lower(typed), command->get_name());
        if (distance < bestDistance) {
            bestDistance = distance;
            best = command->get_name();
        }
    }
    return best;
}

// Standard output as written, all of it: a full disk or a closed pipe must not
// pass for success.
bool FlushStandardOutput() {
    std::cout.flush();
    // The failed write's reason is the last one set: fflush retries what is
    // left in the buffer and fails the same way.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout) && std::cout.good()) return true;
    std::cerr << "vexmor: write error: " << (errno != 0 ? std::strerror(errno) : "standard output failed") << '\n';
    return false;
}

}  // namespace

int main(int argc, char** systemArgv) {
    vexmor::tool::PrepareStandardStreams();
    // UTF-8 words on every system, whatever code page Windows reads them in.
    const std::vector<std::string> words = vexmor::tool::CommandLineWords(argc, systemArgv);
    std::vector<const char*> argv;
    for (const std::string& word : words) argv.push_back(word.c_str());
    argc = static_cast<int>(words.size());
    argv.push_back(nullptr);
    CLI::App app{"vexmor: what the VEXMOR library answers for each country", "vexmor"};
    app.set_version_flag("--version", "vexmor " VEXMOR_VERSION);
    // Options start with '-' on every system: "/x" is a path, never an option
    // (CLI11 takes it for one when built for Windows). Commands inherit it.
    app.allow_windows_style_options(false);
    app.require_subcommand(1);
    int status = vexmor::tool::kExitOk;
    vexmor::tool::AddCountriesCommands(app, status);
    vexmor::tool::AddShowCommand(app, status);
    vexmor::tool::AddMatrixCommand(app, status);
    vexmor::tool::AddCheckCommand(app, status);
    vexmor::tool::AddDiffCommand(app, status);
    vexmor::tool::AddMapCommand(app, status);
    vexmor::tool::AddLspCommand(app, status);
    // Asked before CLI11 parses, so that no --help lists it: the build's bash
    // completion and the tests read the format rows from here.
    if (argc == 2 && std::string_view(argv[1]) == "--format-rows") {
        vexmor::tool::WriteFormatRows(std::cout);
        return FlushStandardOutput() ? vexmor::tool::kExitOk : vexmor::tool::kExitUsage;
    }
    try {
        app.parse(argc, argv.data());
    } catch (const CLI::ParseError& error) {
        // --help and --version are answers; everything else is misuse, said
        // with our prefix. CLI11's own exit codes (100 and up) become 2.
        if (error.get_exit_code() == 0) {
            app.exit(error);
            return FlushStandardOutput() ? vexmor::tool::kExitOk : vexmor::tool::kExitUsage;
        }
        const std::string first = argc > 1 ? argv[1] : "";
        if (app.get_subcommands().empty() && !first.empty() && first.front() != '-') {
            // A first word that is no command: say so, with the likely one.
            const std::string suggestion = ClosestSubcommand(app, first);
            std::cerr << "vexmor: '" << vexmor::tool::TerminalSafe(first) << "' is not a vexmor command"
                      << (suggestion.empty() ? "" : "; did you mean '" + suggestion + "'?") << '\n';
        } else {
            // CLI11 quotes the argument it refused. It checks for missing
            // arguments before unknown ones, but an unknown option is the
            // slip to mend first: `check --frob` is not about PROFILE.
            const std::vector<std::string> unknown = app.remaining(true);
            const bool missing = dynamic_cast<const CLI::RequiredError*>(&error) != nullptr;
            const std::string why = missing && !unknown.empty() ? CLI::ExtrasError(unknown).what() : error.what();
            std::cerr << "vexmor: " << vexmor::tool::TerminalSafe(why) << '\n';
        }
        // The help of the command that was used, where there is one.
        const std::vector<CLI::App*> used = app.get_subcommands();
        if (used.empty()) {
            std::cerr << "Run 'vexmor --help' for the commands.\n";
        } else {
            std::cerr << "Run 'vexmor " << used.front()->get_name() << " --help' for its options.\n";
        }
        return vexmor::tool::kExitUsage;
    } catch (const std::exception& error) {
        std::cerr << "vexmor: " << vexmor::tool::TerminalSafe(error.what()) << '\n';
        return vexmor::tool::kExitUsage;
    }
    if (!FlushStandardOutput()) return vexmor::tool::kExitUsage;
    return status;
}
