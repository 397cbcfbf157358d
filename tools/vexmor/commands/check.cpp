// vexmor check: the profile author's linter, with compiler-style findings.
#include <algorithm>
#include <cstddef>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "profile/profile_image_portable.h"
#include "vexmor/commands/check_ci_formats.h"
#include "vexmor/commands/command_setup.h"
#include "vexmor/commands/commands.h"
#include "vexmor/commands/json_output.h"
#include "vexmor/commands/output_format.h"
#include "vexmor/commands/profile_argument.h"
#include "vexmor/lint/profile_lint.h"
#include "vexmor/text/counted_words.h"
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
std::string CheckText(const CheckedFile& checked) {
    // Messages quote the profile's own text.
    const std::string path = TerminalSafe(checked.path);
    std::string text;
    for (const Finding& finding : checked.findings) {
        text += path;
        if (finding.line != 0) text += ':' + std::to_string(finding.line);
        if (finding.line != 0 && finding.column != 0) text += ':' + std::to_string(finding.column);
        text += std::string(": ") + SeverityName(finding.severity) + ": " + TerminalSafe(finding.message) + " [" +
                finding.code + "]\n";
    }
    const Counts counts = Count(checked.findings);
    if (checked.findings.empty()) return text + path + ": no findings\n";
    return text + path + ": " + Plural(counts.errors, "error") + ", " + Plural(counts.warnings, "warning") + ", " +
           Plural(counts.notes, "note") + '\n';
}

nlohmann::json JsonDocument(const CheckedFile& checked) {
    const std::string& path = checked.path;
    const std::vector<Finding>& findings = checked.findings;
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

// One file, one document, as ever; several, an array of them; none read,
// nothing.
std::string CheckJson(const CheckRun& run) {
    if (run.checked.empty()) return "";
    if (run.named == 1) return JsonText(JsonDocument(run.checked.front()));
    nlohmann::json documents = nlohmann::json::array();
    for (const CheckedFile& checked : run.checked) documents.push_back(JsonDocument(checked));
    return JsonText(documents);
}

// How a format writes: each file's report as soon as the file is checked, or
// one document of every file after the last; made from one of the two.
struct CheckRender {
    using EachFile = std::string (*)(const CheckedFile& checked);
    using WholeRun = std::string (*)(const CheckRun& run);
    // Not explicit: a row of kCheckFormats names the function alone.
    constexpr CheckRender(EachFile render) : eachFile(render) {}
    constexpr CheckRender(WholeRun render) : wholeRun(render) {}
    CheckRender(std::nullptr_t) = delete;
    EachFile eachFile = nullptr;
    WholeRun wholeRun = nullptr;
};

constexpr OutputFormat<CheckRender> kCheckFormats[] = {
    {"text", "", &CheckText},
    {"json", "an array of documents for several files", &CheckJson},
    {"github", "workflow annotations", &GithubAnnotations},
    {"sarif", "one SARIF 2.1.0 log", &SarifLog},
};

// --fail-on's values, in the order --help lists them.
constexpr Severity kFailOnSeverities[] = {Severity::Error, Severity::Warning, Severity::Note};

Severity ParseSeverity(const std::string& name) {
    for (Severity severity : kFailOnSeverities) {
        if (name == SeverityName(severity)) return severity;
    }
    throw std::logic_error("--fail-on " + name + " is no severity");
}

}  // namespace

int RunCheck(const CheckOptions& options) {
    const Severity failOn = ParseSeverity(options.failOn);
    const CheckRender& render = RendererOf(kCheckFormats, options.format);
    CheckRun run{options.profiles.size(), {}};
    int status = kExitOk;
    for (const std::string& profile : options.profiles) {
        const std::shared_ptr<const ProfileImage> image = LoadProfile(profile);
        if (!image) {
            status = kExitUsage;
            continue;
        }
        const CheckedFile& checked = run.checked.emplace_back(CheckedFile{profile, LintProfile(image)});
        if (render.eachFile != nullptr) std::cout << render.eachFile(checked);
        const bool failed = std::any_of(checked.findings.begin(), checked.findings.end(),
                                        [failOn](const Finding& finding) { return finding.severity >= failOn; });
        if (failed && status == kExitOk) status = kExitFindings;
    }
    if (render.wholeRun != nullptr) std::cout << render.wholeRun(run);
    return status;
}

void AddCheckCommand(CLI::App& app, int& status) {
    auto [check, options] = AddCommand(
        app, status, "check",
        "Report what in a profile will not work as its author meant, read as the library reads it", &RunCheck);
    AddProfileArgument(*check, options->profiles);
    AddFormatOption(*check, options->format, kCheckFormats, {.lead = "", .comma = "; ", .last = "; "});
    AddJsonAlias(*check, options->format);
    std::vector<std::string> severities;
    for (Severity severity : kFailOnSeverities) severities.emplace_back(SeverityName(severity));
    check->add_option("--fail-on", options->failOn, "The least severe finding that makes the exit status 1")
        ->check(CLI::IsMember(severities))
        ->capture_default_str();
    check->footer(
        "Exit status, the worst over all files: 0 nothing as severe as --fail-on (warning unless given), 1 "
        "something that severe, 2 a file cannot be read or misuse. Notes say what is worth knowing but no "
        "mistake, such as numbers that the built-in office itself leaves empty.");
}

}  // namespace vexmor::tool
