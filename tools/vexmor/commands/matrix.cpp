// vexmor matrix: who serves each contact in every country under a profile.
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>

#include "vexmor/commands/commands.h"
#include "vexmor/commands/profile_argument.h"
#include "vexmor/matrix/contact_matrix.h"

namespace vexmor::tool {

int RunMatrix(const MatrixOptions& options) {
    const std::shared_ptr<const ProfileImage> image = LoadProfile(options.profile);
    if (!image) return kExitUsage;
    const ContactMatrix built = BuildContactMatrix(options.profile, image);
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
        std::cerr << "vexmor: cannot write " << options.output << ": "
                  << (errno != 0 ? std::strerror(errno) : "write failed") << "\n";
        return kExitUsage;
    }
    return kExitOk;
}

void AddMatrixCommand(CLI::App& app, int& status) {
    auto options = std::make_shared<MatrixOptions>();
    auto* matrix = app.add_subcommand(
        "matrix", "Show, for all 236 countries, which office serves each of the ten contacts and the web site");
    matrix->add_option("PROFILE", options->profile, "Profile (INI) file to read; - for standard input")->required();
    matrix->add_option("--format", options->format, "Output format")
        ->check(CLI::IsMember({"text", "csv", "html"}))
        ->capture_default_str();
    matrix->add_option("-o,--output", options->output, "Write to this file instead of standard output");
    matrix->callback([&status, options] { status = RunMatrix(*options); });
}

}  // namespace vexmor::tool
