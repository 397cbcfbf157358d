// vexmor check: the profile author's linter, with compiler-style findings.
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "profile/profile_image.h"
#include "vexmor/commands.h"
#include "vexmor/profile_argument.h"
#include "vexmor/profile_lint.h"

namespace vexmor::tool {
namespace {

struct Counts {
    std::size_t errors = 0;
    std::size_t warnings = 0;
};

Counts Count(const std::vector<Finding>& findings) {
    Counts counts;
    for (const Finding& finding : findings) ++(finding.severity == Severity::Error ? counts.errors : counts.warnings);
    return counts;
}

std::string Plural(std::size_t count, const char* word) {
    return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

// FILE:LINE: warning: message [code], as compilers write it; a finding on the
// profile as a whole has no line.
void PrintText(const std::string& path, const std::vector<Finding>& findings) {
    for (const Finding& finding : findings) {
        std::cout << path;
        if (finding.line != 0) std::cout << ':' << finding.line;
        std::cout << ": " << SeverityName(finding.severity) << ": " << finding.message << " [" << finding.code << "]\n";
    }
    const Counts counts = Count(findings);
    if (findings.empty()) {
        std::cout << path << ": no findings\n";
    } else {
        std::cout << path << ": " << Plural(counts.errors, "error") << ", " << Plural(counts.warnings, "warning")
                  << '\n';
    }
}

void PrintJson(const std::string& path, const std::vector<Finding>& findings) {
    nlohmann::json list = nlohmann::json::array();
    for (const Finding& finding : findings) {
        list.push_back({{"file", path},
                        {"line", finding.line != 0 ? nlohmann::json(finding.line) : nullptr},
                        {"severity", SeverityName(finding.severity)},
                        {"code", finding.code},
                        {"message", finding.message}});
    }
    const Counts counts = Count(findings);
    const nlohmann::json document = {
        {"file", path},
        {"findings", std::move(list)},
        {"summary", {{"errors", counts.errors}, {"warnings", counts.warnings}, {"findings", findings.size()}}}};
    // Profile texts are 8-bit bytes in any code page, not necessarily UTF-8.
    std::cout << document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace

void AddCheckCommand(CLI::App& app, int& status) {
    struct Options {
        std::string profile;
        bool json = false;
    };
    auto options = std::make_shared<Options>();
    auto* check = app.add_subcommand(
        "check", "Report what in a profile will not work as its author meant, read as the library reads it");
    check->add_option("PROFILE", options->profile, "Profile (INI) file to check; - for standard input")->required();
    check->add_flag("--json", options->json, "Print the findings as JSON");
    check->footer("Exit status: 0 no findings, 1 findings, 2 the file cannot be read or misuse.");
    check->callback([&status, options] {
        const std::shared_ptr<const ProfileImage> image = LoadProfile(options->profile);
        if (!image) {
            status = EXIT_USAGE;
            return;
        }
        const std::vector<Finding> findings = LintProfile(image);
        if (options->json) {
            PrintJson(options->profile, findings);
        } else {
            PrintText(options->profile, findings);
        }
        status = findings.empty() ? EXIT_OK : EXIT_FINDINGS;
    });
}

}  // namespace vexmor::tool
