#include "vexmor/commands/check_ci_formats.h"

#include <nlohmann/json.hpp>
#include <string>

#include "vexmor/commands/check_rules.h"
#include "vexmor/commands/commands.h"
#include "vexmor/commands/json_output.h"
#include "vexmor/config/check_paths.h"
#include "vexmor/lint/rules.h"
#include "vexmor/text/terminal_text.h"
#include "vexmor_build_config.h"

namespace vexmor::tool {
namespace {

// Workflow commands end a value at a line end, and a property also at ',' or
// ':'; those characters travel percent-encoded.
std::string EscapeCommand(const std::string& text, bool property) {
    std::string out;
    for (char c : text) {
        if (c == '%' || c == '\r' || c == '\n' || (property && (c == ':' || c == ','))) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            out += '%';
            out += kHex[static_cast<unsigned char>(c) >> 4];
            out += kHex[static_cast<unsigned char>(c) & 0x0F];
        } else {
            out += c;
        }
    }
    return out;
}

// Relative URIs are read against the folder vexmor ran in.
constexpr const char* kSourceRoot = "SRCROOT";

// How to mend it, and what --fix does about it.
std::string HelpText(const RuleInfo& rule) {
    const std::string fix = FixSentence(rule);
    return std::string(rule.help) + (fix.empty() ? "" : " " + fix);
}

// The rule as --explain tells it, for a code-scanning service's page.
std::string HelpMarkdown(const RuleInfo& rule) {
    return std::string(rule.why) + "\n\nA profile that gives the finding:\n\n```ini\n" + std::string(rule.bad) +
           "```\n\nThe same, mended:\n\n```ini\n" + std::string(rule.good) + "```\n\n" + HelpText(rule);
}

// GitHub calls a note a notice.
const char* GithubLevel(Severity severity) {
    return severity == Severity::Note ? "notice" : SeverityName(severity);
}

}  // namespace

void GithubAnnotations(const CheckedFile& checked, const ReportSink& write) {
    // A CI log is a terminal too: the path and the profile's text arrive
    // terminal-safe, then encoded as the workflow commands want.
    const std::string file = EscapeCommand(TerminalSafe(checked.path), true);
    std::string out;
    for (const Finding& finding : checked.findings) {
        out = std::string("::") + GithubLevel(finding.severity) + " file=" + file;
        if (finding.line != 0) out += ",line=" + std::to_string(finding.line);
        if (finding.line != 0 && finding.column != 0) out += ",col=" + std::to_string(finding.column);
        out += ",title=" + EscapeCommand("vexmor " + finding.code, true) +
               "::" + EscapeCommand(TerminalSafe(finding.message), false) + "\n";
        write(out);
    }
}

std::string SarifLog(const CheckRun& run) {
    nlohmann::json results = nlohmann::json::array();
    for (const CheckedFile& checked : run.checked) {
        const FileUri uri = ProfileUri(checked.path);
        nlohmann::json artifact = {{"uri", uri.uri}};
        if (uri.relative) artifact["uriBaseId"] = kSourceRoot;
        for (const Finding& finding : checked.findings) {
            nlohmann::json location = {{"physicalLocation", {{"artifactLocation", artifact}}}};
            if (finding.line != 0) location["physicalLocation"]["region"] = {{"startLine", finding.line}};
            if (finding.line != 0 && finding.column != 0) {
                nlohmann::json& region = location["physicalLocation"]["region"];
                region["startColumn"] = finding.column;
                // SARIF's end column is the one after the region, as ours is.
                region["endLine"] = finding.line;
                region["endColumn"] = finding.endColumn;
            }
            results.push_back({{"ruleId", finding.code},
                               {"level", SeverityName(finding.severity)},
                               {"message", {{"text", finding.message}}},
                               {"locations", nlohmann::json::array({location})}});
        }
    }
    // Every rule, also those that found nothing: a code-scanning service
    // learns each one once, and closes its alerts when it no longer fires.
    nlohmann::json rules = nlohmann::json::array();
    for (const RuleInfo& rule : AllRules()) {
        nlohmann::json descriptor = {{"id", std::string(rule.code)},
                                     {"shortDescription", {{"text", std::string(rule.summary)}}},
                                     {"fullDescription", {{"text", std::string(rule.why)}}},
                                     {"help", {{"text", HelpText(rule)}, {"markdown", HelpMarkdown(rule)}}},
                                     {"defaultConfiguration", {{"level", SeverityName(rule.severity)}}},
                                     // Whether a mend is safe is measured on each profile: the rule
                                     // says only whether it has one.
                                     {"properties", {{"fix", HasFix(rule)}}}};
        rules.push_back(std::move(descriptor));
    }
    // A file that could not be read or mended is exit status 2: the run did
    // not do all it was asked.
    nlohmann::json invocation = {{"executionSuccessful", run.exitStatus != kExitUsage}, {"exitCode", run.exitStatus}};
    return JsonText(
        {{"$schema", "https://json.schemastore.org/sarif-2.1.0.json"},
         {"version", "2.1.0"},
         {"runs", nlohmann::json::array({{{"tool",
                                           {{"driver",
                                             {{"name", "vexmor"},
                                              {"version", VEXMOR_VERSION},
                                              {"informationUri", "https://www.vexmor.example/"},
                                              {"rules", std::move(rules)}}}}},
                                          {"invocations", nlohmann::json::array({invocation})},
                                          {"originalUriBaseIds", {{kSourceRoot, {{"uri", CurrentFolderUri()}}}}},
                                          // Columns count characters, as the text output's do.
                                          {"columnKind", "unicodeCodePoints"},
                                          {"results", std::move(results)}}})}});
}

}  // namespace vexmor::tool
