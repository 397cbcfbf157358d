// vexmor check: the profile author's linter, with compiler-style findings.
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "profile/reader/profile_image.h"
#include "profile/reader/profile_syntax.h"
#include "vexmor/commands/check_ci_formats.h"
#include "vexmor/commands/check_fix.h"
#include "vexmor/commands/check_rules.h"
#include "vexmor/commands/color_choice.h"
#include "vexmor/commands/command_setup.h"
#include "vexmor/commands/commands.h"
#include "vexmor/commands/json_output.h"
#include "vexmor/commands/output_format.h"
#include "vexmor/commands/profile_argument.h"
#include "vexmor/commands/report_output.h"
#include "vexmor/config/check_config.h"
#include "vexmor/config/check_paths.h"
#include "vexmor/lint/fix_safety.h"
#include "vexmor/lint/profile_fix.h"
#include "vexmor/lint/profile_lint.h"
#include "vexmor/lint/rule_lookup.h"
#include "vexmor/lint/suppressions.h"
#include "vexmor/text/counted_words.h"
#include "vexmor/text/terminal_color.h"
#include "vexmor/text/terminal_text.h"

namespace vexmor::tool {
namespace {

struct Counts {
    std::size_t errors = 0;
    std::size_t warnings = 0;
    std::size_t notes = 0;
    std::size_t safeFixes = 0;    // findings --fix mends: their mends change no answer
    std::size_t unsafeFixes = 0;  // and those whose mends change answers: --unsafe-fixes only
};

Counts Count(const std::vector<Finding>& findings) {
    Counts counts;
    for (const Finding& finding : findings) {
        switch (finding.severity) {
            case Severity::Error: ++counts.errors; break;
            case Severity::Warning: ++counts.warnings; break;
            case Severity::Note: ++counts.notes; break;
        }
        if (IsFixable(finding, false)) {
            ++counts.safeFixes;
        } else if (IsFixable(finding, true)) {
            ++counts.unsafeFixes;
        }
    }
    return counts;
}

// "2 can be mended with --fix (1 more with --unsafe-fixes: its mend changes
// answers)", or "". A file --fix leaves as it is is promised no mend: why it
// leaves it is said instead.
std::string FixableLine(const std::string& path, const Counts& counts, const CheckedFile& checked) {
    if (counts.safeFixes == 0 && counts.unsafeFixes == 0) return "";
    std::string line = path + ": ";
    const std::string mended =
        Plural(counts.safeFixes + counts.unsafeFixes, "finding") + " with a mend --fix will not make";
    if (!checked.fixLeavesText.empty()) return line + mended + ", as the file " + checked.fixLeavesText + '\n';
    if (!checked.fixCannotWrite.empty()) return line + mended + ": " + checked.fixCannotWrite + '\n';
    if (counts.safeFixes != 0) line += Plural(counts.safeFixes, "finding") + " can be mended with --fix";
    if (counts.unsafeFixes != 0) {
        const std::string why = counts.unsafeFixes == 1 ? ": its mend changes answers" : ": their mends change answers";
        line += counts.safeFixes != 0
                    ? " (" + std::to_string(counts.unsafeFixes) + " more with --unsafe-fixes" + why + ")"
                    : Plural(counts.unsafeFixes, "finding") + " can be mended with --fix --unsafe-fixes" + why;
    }
    return line + '\n';
}

Hue HueOf(Severity severity) {
    switch (severity) {
        case Severity::Error: return Hue::Red;
        case Severity::Warning: return Hue::Yellow;
        case Severity::Note: break;
    }
    return Hue::Cyan;
}

// FILE:LINE:COLUMN: warning: message [code], as compilers write it, the
// severity in its color when `color`; a finding on the profile as a whole has
// no line, one on a whole line no column.
void CheckText(const CheckedFile& checked, bool color, const ReportSink& write) {
    // Messages quote the profile's own text.
    const std::string path = TerminalSafe(checked.path);
    if (checked.fixed != 0) write(path + ": mended " + Plural(checked.fixed, "finding") + '\n');
    std::string text;
    for (const Finding& finding : checked.findings) {
        text = path;
        if (finding.line != 0) text += ':' + std::to_string(finding.line);
        if (finding.line != 0 && finding.column != 0) text += ':' + std::to_string(finding.column);
        text += ": " + Colored(SeverityName(finding.severity), HueOf(finding.severity), color) + ": " +
                TerminalSafe(finding.message) + " [" + finding.code + "]\n";
        write(text);
    }
    const Counts counts = Count(checked.findings);
    if (checked.findings.empty()) {
        write(path + ": no findings\n");
        return;
    }
    write(FixableLine(path, counts, checked) + path + ": " + Plural(counts.errors, "error") + ", " +
          Plural(counts.warnings, "warning") + ", " + Plural(counts.notes, "note") + '\n');
}

nlohmann::json JsonSummary(const Counts& counts, std::size_t findings, const std::size_t* fixed) {
    nlohmann::json summary = {
        {"errors", counts.errors}, {"warnings", counts.warnings}, {"notes", counts.notes}, {"findings", findings}};
    if (fixed != nullptr) summary["fixed"] = *fixed;
    return summary;
}

nlohmann::json JsonFile(const CheckedFile& checked, const Counts& counts) {
    const std::string& path = checked.path;
    const std::vector<Finding>& findings = checked.findings;
    nlohmann::json list = nlohmann::json::array();
    for (const Finding& finding : findings) {
        nlohmann::json item = {{"file", path},
                               {"line", finding.line != 0 ? nlohmann::json(finding.line) : nullptr},
                               {"column", finding.column != 0 ? nlohmann::json(finding.column) : nullptr},
                               {"endColumn", finding.column != 0 ? nlohmann::json(finding.endColumn) : nullptr},
                               {"severity", SeverityName(finding.severity)},
                               {"code", finding.code},
                               {"message", finding.message}};
        // Every country concerned, where the message names only a few.
        if (!finding.countries.empty()) item["countries"] = finding.countries;
        if (!finding.fix.empty()) item["fix"] = FixClassName(finding.fixClass);
        list.push_back(std::move(item));
    }
    return {{"file", path},
            {"findings", std::move(list)},
            {"summary", JsonSummary(counts, findings.size(), checked.fixing ? &checked.fixed : nullptr)}};
}

// One shape however many files were named: each file read, in its order, and
// the summary over all of them; a file that could not be read is on standard
// error and in the exit status only.
std::string CheckJson(const CheckRun& run) {
    nlohmann::json files = nlohmann::json::array();
    Counts total;
    std::size_t findings = 0;
    std::size_t fixed = 0;
    bool fixing = false;
    for (const CheckedFile& checked : run.checked) {
        const Counts counts = Count(checked.findings);
        files.push_back(JsonFile(checked, counts));
        total.errors += counts.errors;
        total.warnings += counts.warnings;
        total.notes += counts.notes;
        findings += checked.findings.size();
        fixed += checked.fixed;
        fixing = fixing || checked.fixing;
    }
    return JsonText(
        {{"files", std::move(files)}, {"summary", JsonSummary(total, findings, fixing ? &fixed : nullptr)}});
}

// Annotations are read by a CI service, never colored.
void GithubFile(const CheckedFile& checked, bool /*color*/, const ReportSink& write) {
    GithubAnnotations(checked, write);
}

// How a format writes: each file's report as soon as the file is checked, or
// one document of every file after the last; made from one of the two.
struct CheckRender {
    using EachFile = void (*)(const CheckedFile& checked, bool color, const ReportSink& write);
    using WholeRun = std::string (*)(const CheckRun& run);
    // Not explicit: a row of kCheckFormats names the function alone.
    constexpr CheckRender(EachFile render) : eachFile(render) {}
    constexpr CheckRender(WholeRun render) : wholeRun(render) {}
    CheckRender(std::nullptr_t) = delete;
    EachFile eachFile = nullptr;
    WholeRun wholeRun = nullptr;
};

constexpr OutputFormat<CheckRender> kCheckFormats[] = {
    {"text", "", ToTerminal::Yes, &CheckText},
    {"json", "{files, summary}, for one file or many", ToTerminal::Yes, &CheckJson},
    {"github", "workflow annotations", ToTerminal::Yes, &GithubFile},
    {"sarif", "one SARIF 2.1.0 log", ToTerminal::Yes, &SarifLog},
};

// Says why on standard error; the exit status of misuse.
int Misuse(const std::string& why) {
    std::cerr << "vexmor: " << why << '\n';
    return kExitUsage;
}

// --list-rules and --explain: the rules' own documentation, no profile read.
int RunRuleDocs(const CheckOptions& options) {
    if (!options.profiles.empty())
        return Misuse("--list-rules and --explain read no profile; name the profiles without them");
    if (options.listRules && !options.explain.empty()) return Misuse("--list-rules and --explain go one at a time");
    if (options.fix || options.diff || options.unsafeFixes || !options.select.empty() || !options.ignore.empty() ||
        !options.config.empty() || !options.failOn.empty() || options.quiet)
        return Misuse("--list-rules and --explain take no option but --format and -o");
    if (options.format != "text" && options.format != "json")
        return Misuse("--list-rules and --explain write text or json, not " + options.format);
    const bool json = options.format == "json";
    const RuleInfo* explained = options.listRules ? nullptr : RuleNamed(options.explain);
    if (!options.listRules && explained == nullptr) return Misuse(TerminalSafe(UnknownRuleMessage(options.explain)));
    const std::string text = options.listRules
                                 ? (json ? RuleListJson() : RuleListText())
                                 : (json ? ExplainRuleJson(explained->code) : ExplainRuleText(explained->code));
    return WriteReport(options.output, text) ? kExitOk : kExitUsage;
}

// --select and --ignore as rules; nothing after saying which code is none.
std::optional<std::vector<Rule>> RulesOf(const std::vector<std::string>& codes, const char* option) {
    std::vector<Rule> rules;
    for (const std::string& code : codes) {
        const RuleInfo* rule = RuleNamed(code);
        if (rule == nullptr) {
            Misuse(std::string(option) + ": " +
                   (TrimProfileBlanks(code).empty() ? "an empty code between commas; write CODE[,CODE...]"
                                                    : TerminalSafe(UnknownRuleMessage(code))));
            return std::nullopt;
        }
        rules.push_back(rule->rule);
    }
    return rules;
}

// What the command line says of the rules and the exit status: each of these
// given overrides the configuration file's.
struct CommandLineSettings {
    RuleChoice rules;
    std::optional<Severity> failOn;
};

struct FileSettings {
    RuleSelection selection;
    Severity failOn = Severity::Warning;
};

FileSettings SettingsFor(const CommandLineSettings& given, const CheckConfig* config, const std::string& profile) {
    FileSettings settings;
    settings.selection = SelectionFor(given.rules, config, profile);
    settings.failOn = given.failOn                          ? *given.failOn
                      : config != nullptr && config->failOn ? *config->failOn
                                                            : Severity::Warning;
    return settings;
}

// Each configuration file loaded once, however many profiles it serves; a
// file that cannot be read or understood is nothing, said once.
class ConfigFiles {
public:
    explicit ConfigFiles(const std::string& named) : named_(named) {}

    // The configuration for `profile`: null for none; false when it is broken.
    bool For(const std::string& profile, const CheckConfig*& config) {
        const std::optional<std::filesystem::path> file =
            named_.empty() ? FindCheckConfig(profile) : std::optional<std::filesystem::path>(PathOfUtf8(named_));
        config = nullptr;
        if (!file) return true;
        auto [loaded, fresh] = loaded_.try_emplace(file->string());
        if (fresh) loaded->second = Load(*file);
        if (!loaded->second) return false;
        config = &*loaded->second;
        return true;
    }

private:
    // Nothing, said on standard error, when the file cannot be read or understood.
    static std::optional<CheckConfig> Load(const std::filesystem::path& file) {
        std::string text;
        std::variant<CheckConfig, ConfigProblem> read = ReadCheckConfig(file, text);
        if (auto* config = std::get_if<CheckConfig>(&read)) return std::move(*config);
        std::cerr << ConfigProblemText(file, std::get<ConfigProblem>(read)) << '\n';
        return std::nullopt;
    }

    std::string named_;
    std::map<std::string, std::optional<CheckConfig>> loaded_;
};

}  // namespace

int RunCheck(const CheckOptions& options) {
    if (options.listRules || !options.explain.empty()) return RunRuleDocs(options);
    const bool fixing = options.fix || options.diff;
    if (options.unsafeFixes && !fixing) return Misuse("--unsafe-fixes goes with --fix or --diff");
    if (options.diff && options.format != "text") return Misuse("--diff writes a unified diff, and takes no --format");
    CommandLineSettings given;
    if (!options.select.empty() && !(given.rules.select = RulesOf(options.select, "--select"))) return kExitUsage;
    if (!options.ignore.empty() && !(given.rules.ignore = RulesOf(options.ignore, "--ignore"))) return kExitUsage;
    if (!options.failOn.empty()) given.failOn = SeverityNamed(options.failOn);
    ConfigFiles configs(options.config);
    // Said once, as a note and not a finding: the exit status is the findings'.
    if (const std::vector<std::string_view> unavailable = UnavailableRuleCodes(); !unavailable.empty())
        std::cerr << "vexmor: note: " << UnavailableNote(unavailable) << '\n';

    const CheckRender* render = RendererFor(kCheckFormats, options.format, options.output);
    if (render == nullptr) return kExitUsage;
    const bool color = UseColor(options.color, options.output);
    // Standard output gets each file's report as it comes; a file named by -o
    // gets the whole report once, after the last.
    const bool toStandardOutput = options.output.empty() || options.output == "-";
    // Each profile's configuration read first, so that -o over one of them, as
    // over a profile, is refused before --fix mends anything.
    struct Configured {
        bool usable = true;
        const CheckConfig* config = nullptr;
    };
    std::vector<Configured> configured(options.profiles.size());
    for (std::size_t i = 0; i < options.profiles.size(); ++i)
        configured[i].usable = configs.For(options.profiles[i], configured[i].config);
    if (!OutputSparesInputs(options.output, options.profiles)) return kExitUsage;
    std::string report;
    const ReportSink emit = [&](std::string_view text) {
        if (options.quiet) return;
        if (toStandardOutput) {
            std::cout << text;
        } else {
            report += text;
        }
    };
    CheckRun run{{}, kExitOk};
    int& status = run.exitStatus;
    bool anyChange = false;
    for (std::size_t i = 0; i < options.profiles.size(); ++i) {
        const std::string& profile = options.profiles[i];
        if (!configured[i].usable) {
            status = kExitUsage;
            continue;
        }
        const FileSettings settings = SettingsFor(given, configured[i].config, profile);
        CheckedFile checked{profile, {}, options.fix && !options.diff, 0, {}, {}};
        if (fixing) {
            std::optional<FixOutcome> outcome = FixProfileFile(
                profile, settings.selection, {.write = !options.diff, .unsafe = options.unsafeFixes, .color = color});
            if (!outcome) {
                status = kExitUsage;
                continue;
            }
            if (options.diff) {
                emit(outcome->diff);
                anyChange = anyChange || outcome->changed;
                continue;
            }
            checked.findings = std::move(outcome->remaining);
            checked.fixed = outcome->fixed;
        } else {
            std::optional<ProfileBytes> bytes = ReadProfileFile(profile);
            if (!bytes) {
                status = kExitUsage;
                continue;
            }
            checked.fixLeavesText = WhyFixLeavesText(bytes->View());
            checked.fixCannotWrite = WhyFixCannotWrite(profile);
            checked.findings = CheckProfile(*ProfileModelOf(std::move(*bytes)), settings.selection);
        }
        CheckedFile& kept = run.checked.emplace_back(std::move(checked));
        if (render->eachFile != nullptr) render->eachFile(kept, color, emit);
        const bool failed = std::any_of(kept.findings.begin(), kept.findings.end(),
                                        [&](const Finding& finding) { return finding.severity >= settings.failOn; });
        if (failed && status == kExitOk) status = kExitFindings;
        // A format that has written the file's report needs its findings no more.
        if (render->eachFile != nullptr) kept.findings = {};
    }
    // --diff answers whether anything would change, as diff does.
    if (options.diff && anyChange && status == kExitOk) status = kExitFindings;
    if (render->wholeRun != nullptr && !options.diff) emit(render->wholeRun(run));
    if (!toStandardOutput && !options.quiet && !WriteReport(options.output, report)) return kExitUsage;
    return status;
}

void AddCheckCommand(CLI::App& app, int& status) {
    auto [check, options] = AddCommand(
        app, status, "check",
        "Report what in a profile will not work as its author meant, read as the library reads it", &RunCheck);
    CLI::Option* profiles = AddProfileArgument(*check, options->profiles);
    AddFormatOption(*check, options->format, kCheckFormats, {.lead = "", .comma = "; ", .last = "; "});
    AddJsonAlias(*check, options->format);
    AddQuietOption(*check, options->quiet, AddOutputOption(*check, options->output));
    AddColorOption(*check, options->color);
    std::vector<std::string> severities;
    for (Severity severity : kFailOnSeverities) severities.emplace_back(SeverityName(severity));
    check->add_option("--fail-on", options->failOn, "The least severe finding that makes the exit status 1")
        ->check(CLI::IsMember(severities))
        ->default_str("warning");
    check->add_option("--select", options->select, "Report only these rules (codes separated by ',')")
        ->delimiter(',')
        ->type_name("CODE,...");
    check->add_option("--ignore", options->ignore, "Report none of these rules (codes separated by ',')")
        ->delimiter(',')
        ->type_name("CODE,...");
    check
        ->add_option("--config", options->config,
                     "Read this vexmor.toml instead of the one found from each profile's folder upward")
        ->type_name("FILE");
    check->add_flag("--fix", options->fix,
                    "Make the mends that change no answer for any country, write each profile back (never a "
                    "read-only one, nor one with other names), then report what remains");
    check->add_flag("--diff", options->diff,
                    "Show what --fix would change as a unified diff, and write nothing (exit status 1 when it would "
                    "change something)");
    check->add_flag("--unsafe-fixes", options->unsafeFixes,
                    "With --fix or --diff, also make the mends that change answers (a misspelt key read at last)");
    // Rule documentation reads no profile: once either is given, PROFILE is no longer required.
    check->add_flag("--list-rules", options->listRules, "List every rule: code, severity, fix and summary")
        ->each([profiles](const std::string&) { profiles->required(false); });
    check
        ->add_option("--explain", options->explain,
                     "Explain a rule: why it matters, a profile that gives its finding and one that does not, and "
                     "how to mend it")
        ->type_name("CODE")
        ->each([profiles](const std::string&) { profiles->required(false); });
    check->footer(
        "Exit status, the worst over all files: 0 nothing as severe as --fail-on (warning unless given), 1 "
        "something that severe, 2 a file cannot be read or misuse. Notes say what is worth knowing but no "
        "mistake, such as numbers that the built-in office itself leaves empty. A profile's comments "
        "'; vexmor-ignore CODE,...' (the next line) and '; vexmor-ignore-file CODE,...' suppress findings; "
        "vexmor.toml sets select, ignore, fail-on and [per-file-ignores].");
}

}  // namespace vexmor::tool
