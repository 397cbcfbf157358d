// vexmor matrix: who serves each contact in every country under a profile.
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>

#include "vexmor/commands/command_setup.h"
#include "vexmor/commands/commands.h"
#include "vexmor/commands/profile_argument.h"
#include "vexmor/matrix/contact_matrix.h"
#include "vexmor/text/terminal_text.h"

namespace vexmor::tool {

int RunMatrix(const MatrixOptions& options) {
    const std::shared_ptr<const ProfileImage> image = LoadProfile(options.profile);
    if (!image) return kExitUsage;
    const ContactMatrix built = BuildContactMatrix(options.showPath ? options.profile : "", image);
    const std::string text = options.format == "csv"    ? RenderMatrixCsv(built)
                             : options.format == "html" ? RenderMatrixHtml(built)
                                                        : RenderMatrixText(built);
    if (options.output.empty()) {
        std::cout << text;
        return kExitOk;
    }
    errno = 0;
    std::ofstream out(options.output, std::ios::binary);
    out << text;
    out.close();  // the last of the text is written here, and may fail here
    if (!out) {
        std::cerr << "vexmor: cannot write " << TerminalSafe(options.output) << ": "
                  << (errno != 0 ? std::strerror(errno) : "write failed") << "\n";
        return kExitUsage;
    }
    return kExitOk;
}

void AddMatrixCommand(CLI::App& app, int& status) {
    auto [matrix, options] = AddCommand(
        app, status, "matrix",
        "Show, for all 236 countries, which office serves each of the ten contacts and the web site", &RunMatrix);
    AddProfileArgument(*matrix, options->profile);
    AddFormatOption(*matrix, options->format, "Output format", {"text", "csv", "html"});
    matrix->add_option("-o,--output", options->output, "Write to this file instead of standard output");
    // As git's textconv the path is a temporary file's, new on every run: it
    // would show as a change in every diff.
    matrix->add_flag("!--no-path", options->showPath,
                     "Leave the profile's path out, as git's diff driver wants (textconv)");
}

}  // namespace vexmor::tool
