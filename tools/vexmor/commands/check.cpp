// vexmor check: the profile author's linter, with compiler-style findings.
#include <algorithm>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "profile/profile_image_portable.h"
#include "vexmor/commands/check_ci_formats.h"
#include "vexmor/commands/command_setup.h"
#include "vexmor/commands/commands.h"
#include "vexmor/commands/json_output.h"
#include "vexmor/commands/profile_argument.h"
#include "vexmor/lint/profile_lint.h"
#include "vexmor/text/plural.h"
#include "vexmor/text/terminal_text.h"

namespace vexmor::tool {
namespace {

struct Counts {
    std::size_t errors = 0;
    std::size_t warnings = 0;
    std::size_t notes = 0;
};

Counts Count(const std::vector<Finding>& findings) {
    Counts counts;
    for (const Finding& finding : findings) {
        switch (finding.severity) {
            case Severity::Error: ++counts.errors; break;
            case Severity::Warning: ++counts.warnings; break;
            case Severity::Note: ++counts.notes; break;
        }
    }
    return counts;
}

// FILE:LINE:COLUMN: warning: message [code], as compilers write it; a finding
// on the profile as a whole has no line, one on a whole line no column.
void PrintText(const std::string& rawPath, const std::vector<Finding>& findings) {
    // Messages quote the profile's own text.
    const std::string path = TerminalSafe(rawPath);
    for (const Finding& finding : findings) {
        std::cout << path;
        if (finding.line != 0) std::cout << ':' << finding.line;
        if (finding.line != 0 && finding.column != 0) std::cout << ':' << finding.column;
        std::cout << ": " << SeverityName(finding.severity) << ": " << TerminalSafe(finding.message) << " ["
                  << finding.code << "]\n";
    }
    const Counts counts = Count(findings);
    if (findings.empty()) {
        std::cout << path << ": no findings\n";
    } else {
        std::cout << path << ": " << Plural(counts.errors, "error") << ", " << Plural(counts.warnings, "warning")
                  << ", " << Plural(counts.notes, "note") << '\n';
    }
}

nlohmann::json JsonDocument(const std::string& path, const std::vector<Finding>& findings) {
    nlohmann::json list = nlohmann::json::array();
    for (const Finding& finding : findings) {
        nlohmann::json item = {{"file", path},
                               {"line", finding.line != 0 ? nlohmann::json(finding.line) : nullptr},
                               {"column", finding.column != 0 ? nlohmann::json(finding.column) : nullptr},
                               {"severity", SeverityName(finding.severity)},
                               {"code", finding.code},
                               {"message", finding.message}};
        // Every country concerned, where the message names only a few.
        if (!finding.countries.empty()) item["countries"] = finding.countries;
        list.push_back(std::move(item));
    }
    const Counts counts = Count(findings);
    return {{"file", path},
            {"findings", std::move(list)},
            {"summary",
             {{"errors", counts.errors},
              {"warnings", counts.warnings},
              {"notes", counts.notes},
              {"findings", findings.size()}}}};
}

Severity ParseSeverity(const std::string& name) {
    if (name == "error") return Severity::Error;
    if (name == "note") return Severity::Note;
    return Severity::Warning;
}

}  // namespace

int RunCheck(const CheckOptions& options) {
    const Severity failOn = ParseSeverity(options.failOn);
    nlohmann::json documents = nlohmann::json::array();
    std::vector<std::pair<std::string, std::vector<Finding>>> checked;
    int status = kExitOk;
    for (const std::string& profile : options.profiles) {
        const std::shared_ptr<const ProfileImage> image = LoadProfile(profile);
        if (!image) {
            status = kExitUsage;
            continue;
        }
        const std::vector<Finding> findings = LintProfile(image);
        if (options.format == "json") {
            documents.push_back(JsonDocument(profile, findings));
        } else if (options.format == "github") {
            std::cout << GithubAnnotations(profile, findings);
        } else if (options.format == "sarif") {
            checked.emplace_back(profile, findings);
        } else {
            PrintText(profile, findings);
        }
        const bool failed = std::any_of(findings.begin(), findings.end(),
                                        [failOn](const Finding& finding) { return finding.severity >= failOn; });
        if (failed && status == kExitOk) status = kExitFindings;
    }
    if (options.format == "sarif") {
        std::cout << JsonText(SarifLog(checked));
    }
    if (options.format == "json" && !documents.empty()) {
        // One file, one document, as ever; several, an array of them.
        const nlohmann::json& out = documents.size() == 1 && options.profiles.size() == 1 ? documents[0] : documents;
        std::cout << JsonText(out);
    }
    return status;
}

void AddCheckCommand(CLI::App& app, int& status) {
    auto [check, options] = AddCommand(
        app, status, "check",
        "Report what in a profile will not work as its author meant, read as the library reads it", &RunCheck);
    AddProfileArgument(*check, options->profiles);
    AddFormatOption(*check, options->format,
                    "text; json (an array of documents for several files); github (workflow annotations); "
                    "sarif (one SARIF 2.1.0 log)",
                    {"text", "json", "github", "sarif"});
    AddJsonAlias(*check, options->format);
    check->add_option("--fail-on", options->failOn, "The least severe finding that makes the exit status 1")
        ->check(CLI::IsMember({"error", "warning", "note"}))
        ->capture_default_str();
    check->footer(
        "Exit status, the worst over all files: 0 nothing as severe as --fail-on (warning unless given), 1 "
        "something that severe, 2 a file cannot be read or misuse. Notes say what is worth knowing but no "
        "mistake, such as numbers that the built-in office itself leaves empty.");
}

}  // namespace vexmor::tool
