#include "vexmor/lsp/lsp_command.h"

#include "vexmor/commands/command_setup.h"
#include "vexmor/lsp/server.h"
#include "vexmor/platform/file_streams.h"
#include "vexmor/platform/process_setup.h"

namespace vexmor::tool {

int RunLsp(const LspOptions& options) {
    // A client that closes its end makes a write fail, not the process die.
    PrepareForProtocol();
    lsp::Server server(kStandardInput, kStandardOutput, std::chrono::milliseconds(options.debounceMs),
                       std::chrono::milliseconds(options.progressAfterMs));
    return server.Run();
}

void AddLspCommand(CLI::App& app, int& status) {
    auto [lsp, options] = AddCommand(
        app, status, "lsp", "Serve editors over the Language Server Protocol on standard input and output", &RunLsp);
    lsp->add_flag("--stdio", options->stdio, "Talk on standard input and output (the only way; clients pass it)");
    lsp->add_option("--debounce-ms", options->debounceMs,
                    "Lint a changed document once typing has paused this long (default 200)")
        ->check(CLI::Range(0, 60000));
    lsp->add_option("--progress-after-ms", options->progressAfterMs,
                    "Show the progress of a document's first lint once it has run this long (default " +
                        std::to_string(lsp::kProgressDelay.count()) + ")")
        ->check(CLI::Range(0, 60000));
}

}  // namespace vexmor::tool
