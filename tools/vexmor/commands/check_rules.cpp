#include "vexmor/commands/check_rules.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "vexmor/commands/json_output.h"
#include "vexmor/lint/rules.h"
#include "vexmor/text/terminal_text.h"

namespace vexmor::tool {
namespace {

// Explanations are wrapped for an 80-column terminal.
constexpr std::size_t kWidth = 78;
constexpr std::string_view kIndent = "  ";

// `text` broken into indented lines of at most kWidth columns, at blanks.
std::string Wrapped(std::string_view text) {
    std::string out;
    std::string line;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        const std::string_view word = text.substr(0, blank);
        text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
        if (!line.empty() && kIndent.size() + line.size() + 1 + word.size() > kWidth) {
            out += std::string(kIndent) + line + '\n';
            line.clear();
        }
        line += (line.empty() ? "" : " ") + std::string(word);
    }
    if (!line.empty()) out += std::string(kIndent) + line + '\n';
    return out;
}

// A profile excerpt, its lines indented and terminal-safe (the examples of
// the byte rules hold NUL bytes and escapes).
std::string Excerpt(std::string_view profile) {
    if (profile.empty()) return std::string(kIndent) + "(an empty file)\n";
    std::string out;
    while (!profile.empty()) {
        const std::size_t end = profile.find('\n');
        const std::string_view line = profile.substr(0, end);
        out += (line.empty() ? "" : std::string(kIndent) + TerminalSafe(line)) + '\n';
        profile = end == std::string_view::npos ? std::string_view() : profile.substr(end + 1);
    }
    return out;
}

const RuleInfo& RuleNamed(std::string_view code) {
    return *RuleByCode(code);
}

nlohmann::json RuleJson(const RuleInfo& rule) {
    nlohmann::json json = {{"code", std::string(rule.code)},
                           {"severity", SeverityName(rule.severity)},
                           {"summary", std::string(rule.summary)},
                           {"why", std::string(rule.why)},
                           {"bad", std::string(rule.bad)},
                           {"good", std::string(rule.good)},
                           {"help", std::string(rule.help)},
                           {"fix", HasFix(rule)},
                           {"fixes", HasFix(rule) ? nlohmann::json(FixSentence(rule)) : nlohmann::json(nullptr)}};
    // Only where a rule is not run: a build that runs them all lists what it always did.
    if (!RuleAvailable(rule)) json["available"] = false;
    return json;
}

}  // namespace

bool HasFix(const RuleInfo& rule) {
    return rule.fix != FixKind::None;
}

// Whether a mend is safe is measured on each profile, so the rule says only
// what the mend writes and how --fix decides.
std::string FixSentence(const RuleInfo& rule) {
    if (!HasFix(rule)) return "";
    return "Its mend " + std::string(rule.fixes) +
           ". vexmor check --fix makes it where it changes no answer for any country, as measured on the "
           "profile; where it changes some, only --fix --unsafe-fixes makes it, and the editor's quick fix "
           "says what it changes.";
}

std::string RuleListText() {
    const std::string codeHeading = "CODE";
    const std::string severityHeading = "SEVERITY";
    const std::string fixHeading = "FIX";
    std::size_t codeWidth = codeHeading.size();
    for (const RuleInfo& rule : AllRules()) codeWidth = std::max(codeWidth, rule.code.size());
    const std::size_t severityWidth = std::max(severityHeading.size(), std::string_view("warning").size());
    const std::size_t fixWidth = fixHeading.size();
    auto row = [&](std::string_view code, std::string_view severity, std::string_view fix, std::string_view summary) {
        std::string line(code);
        line.resize(codeWidth + 2, ' ');
        line += severity;
        line.resize(codeWidth + 2 + severityWidth + 2, ' ');
        line += fix;
        line.resize(codeWidth + 2 + severityWidth + 2 + fixWidth + 2, ' ');
        return line + std::string(summary) + '\n';
    };
    std::string out = row(codeHeading, severityHeading, fixHeading, "SUMMARY");
    for (const RuleInfo& rule : AllRules())
        out += row(rule.code, SeverityName(rule.severity), HasFix(rule) ? "yes" : "", rule.summary);
    if (const std::vector<std::string_view> unavailable = UnavailableRuleCodes(); !unavailable.empty())
        out += "\n" + Wrapped(UnavailableNote(unavailable));
    return out;
}

std::string RuleListJson() {
    nlohmann::json rules = nlohmann::json::array();
    for (const RuleInfo& rule : AllRules()) rules.push_back(RuleJson(rule));
    return JsonText(rules);
}

std::string ExplainRuleText(std::string_view code) {
    const RuleInfo& rule = RuleNamed(code);
    std::string out = std::string(rule.code) + " (" + SeverityName(rule.severity) + ")\n" + Wrapped(rule.summary);
    if (!RuleAvailable(rule)) out += Wrapped("This rule is " + std::string(kUnavailableReason) + ".");
    out += "\nWhy it matters\n" + Wrapped(rule.why);
    out += "\nA profile that gives the finding\n" + Excerpt(rule.bad);
    out += "\nThe same, mended\n" + Excerpt(rule.good);
    out += "\nHow to mend it\n" + Wrapped(rule.help);
    if (HasFix(rule)) out += Wrapped(FixSentence(rule));
    return out;
}

std::string ExplainRuleJson(std::string_view code) {
    return JsonText(RuleJson(RuleNamed(code)));
}

}  // namespace vexmor::tool
