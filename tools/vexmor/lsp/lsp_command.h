// vexmor lsp: the language server on standard input and output.
#ifndef VEXMOR_TOOLS_LSP_LSP_COMMAND_H
#define VEXMOR_TOOLS_LSP_LSP_COMMAND_H

#include <CLI/CLI.hpp>

#include "vexmor/lsp/work_progress.h"

namespace vexmor::tool {

struct LspOptions {
    int debounceMs = 200;
    int progressAfterMs = static_cast<int>(lsp::kProgressDelay.count());
    bool stdio = false;  // what clients pass; standard input and output are the only channel
};
int RunLsp(const LspOptions& options);

void AddLspCommand(CLI::App& app, int& status);

}  // namespace vexmor::tool

#endif
