#include "vexmor/lint/suppressions.h"

#include <algorithm>
#include <limits>
#include <string>
#include <unordered_map>

#include "vexmor/lint/fix_safety.h"
#include "vexmor/lint/linter.h"
#include "vexmor/lint/rule_lookup.h"
#include "vexmor/lint/rules.h"
#include "vexmor/text/edit_distance.h"

namespace vexmor::tool {
namespace {

using lint::Shown;

constexpr std::string_view kDirectivePrefix = "vexmor-";
constexpr std::string_view kIgnoreLine = "vexmor-ignore";
constexpr std::string_view kIgnoreFile = "vexmor-ignore-file";

struct NamedCode {
    std::string code;                // as written
    Finding place;                   // where the code stands: a finding's line, columns and range
    const RuleInfo* rule = nullptr;  // null: no rule's code
    bool used = false;
};

struct Directive {
    std::uint32_t line = 0;    // the comment's own
    std::uint32_t target = 0;  // the line it is for; 0 for the whole file, or none followed
    bool wholeFile = false;
    std::vector<NamedCode> codes;
    std::string_view Word() const { return wholeFile ? kIgnoreFile : kIgnoreLine; }
};

bool IsBlank(char c) {
    return lint::IsLineBlank(c);
}

// What a suppression comment says, and what is wrong with the ones that
// say it wrongly.
class CommentReader {
public:
    explicit CommentReader(std::string_view wholeText) {
        const std::vector<lint::RawLine> lines = lint::RawLines(wholeText);
        std::vector<std::size_t> waiting;  // line directives still looking for their line
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto line = static_cast<std::uint32_t>(i + 1);
            const std::string_view text = TrimProfileBlanks(lines[i].text);
            if (text.empty()) continue;
            if (text.front() != ';') {
                for (std::size_t waitingIndex : waiting) directives_[waitingIndex].target = line;
                waiting.clear();
                continue;
            }
            if (Read(lines[i], line) && !directives_.back().wholeFile) waiting.push_back(directives_.size() - 1);
        }
    }

    std::vector<Directive>& Directives() { return directives_; }
    std::vector<Finding>& Problems() { return problems_; }

private:
    // A finding of the comment on `raw` (line `line`), at its bytes [at, end).
    static Finding At(Rule rule, const lint::RawLine& raw, std::uint32_t line, std::size_t at, std::size_t end,
                      std::string message) {
        Finding finding = RuleFinding(rule, line, std::move(message));
        lint::PlaceOnLine(finding, raw,
                          {raw.start + static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(end - at)});
        return finding;
    }
    void Problem(const lint::RawLine& raw, std::uint32_t line, std::size_t at, std::size_t end, std::string message) {
        problems_.push_back(At(Rule::InvalidSuppression, raw, line, at, end, std::move(message)));
    }

    // True when the comment is a directive, said rightly or not, that names
    // codes to suppress.
    bool Read(const lint::RawLine& raw, std::uint32_t line) {
        const std::string_view text = raw.text;
        std::size_t at = text.find(';') + 1;
        while (at < text.size() && IsBlank(text[at])) ++at;
        // The directive and its codes are read in any letter case, as the
        // library reads key names: "; VEXMOR-IGNORE UNKNOWN-KEY" is meant.
        if (Lower(text.substr(at, kDirectivePrefix.size())) != kDirectivePrefix) return false;
        std::size_t end = at;
        while (end < text.size() && !IsBlank(text[end])) ++end;
        const std::string_view written = text.substr(at, end - at);
        const std::string word = Lower(written);
        if (word != kIgnoreLine && word != kIgnoreFile) {
            const bool file = EditDistance(word, kIgnoreFile) < EditDistance(word, kIgnoreLine);
            Problem(raw, line, at, end,
                    Shown(written) + " is no vexmor directive, so the comment suppresses nothing: write " +
                        std::string(file ? kIgnoreFile : kIgnoreLine) + " CODE[,CODE...]");
            return false;
        }
        Directive directive;
        directive.line = line;
        directive.wholeFile = word == kIgnoreFile;
        at = end;
        for (;;) {
            while (at < text.size() && IsBlank(text[at])) ++at;
            std::size_t codeEnd = at;
            while (codeEnd < text.size() && !IsBlank(text[codeEnd]) && text[codeEnd] != ',') ++codeEnd;
            if (codeEnd == at) {
                Problem(raw, line, at, at,
                        std::string(directive.Word()) +
                            (directive.codes.empty() ? " names no code" : " has an empty code") + ": write " +
                            std::string(directive.Word()) + " CODE[,CODE...]");
                break;
            }
            NamedCode named;
            named.code = std::string(text.substr(at, codeEnd - at));
            named.place = At(Rule::InvalidSuppression, raw, line, at, codeEnd, "");
            named.rule = RuleByCode(Lower(named.code));
            directive.codes.push_back(std::move(named));
            at = codeEnd;
            while (at < text.size() && IsBlank(text[at])) ++at;
            // The list ends where no ',' follows a code: the rest is a reason.
            if (at >= text.size() || text[at] != ',') break;
            ++at;
        }
        if (directive.codes.empty()) return false;
        directives_.push_back(std::move(directive));
        return true;
    }

    std::vector<Directive> directives_;
    std::vector<Finding> problems_;
};

bool IsAboutSuppressions(const RuleInfo& rule) {
    return rule.rule == Rule::UnusedSuppression || rule.rule == Rule::InvalidSuppression;
}

// Whether a directive's codes take `finding`: marks the codes that do.
bool Suppresses(Directive& directive, const Finding& finding) {
    if (!directive.wholeFile && (finding.line == 0 || directive.target != finding.line)) return false;
    bool suppressed = false;
    for (NamedCode& named : directive.codes) {
        if (named.rule == nullptr || named.rule->code != finding.code) continue;
        named.used = true;
        suppressed = true;
    }
    return suppressed;
}

Finding Unused(const Directive& directive, const NamedCode& named) {
    std::string why;
    if (directive.wholeFile) {
        why = "the profile has no " + std::string(named.rule->code) + " finding";
    } else if (directive.target == 0) {
        why = "no line follows it";
    } else {
        why = "line " + std::to_string(directive.target) + " has no " + std::string(named.rule->code) + " finding";
    }
    Finding finding =
        RuleFinding(Rule::UnusedSuppression, directive.line,
                    std::string(directive.Word()) + " " + named.code + " suppresses nothing: " + why + "; remove it");
    finding.column = named.place.column;
    finding.endColumn = named.place.endColumn;
    finding.range = named.place.range;
    return finding;
}

Finding UnknownCode(const Directive& directive, const NamedCode& named) {
    const std::string closest = NearRuleCode(named.code);
    Finding finding =
        RuleFinding(Rule::InvalidSuppression, directive.line,
                    std::string(directive.Word()) + " names " + Shown(named.code) +
                        ", which is no rule's code, so it suppresses nothing" +
                        (closest.empty() ? "; see 'vexmor check --list-rules'" : ": did you mean " + closest + "?"));
    finding.column = named.place.column;
    finding.endColumn = named.place.endColumn;
    finding.range = named.place.range;
    return finding;
}

}  // namespace

std::vector<Finding> ApplySuppressions(std::string_view wholeText, std::vector<Finding> findings,
                                       const RuleSelection& selection) {
    CommentReader comments(wholeText);
    std::vector<Directive>& directives = comments.Directives();
    // The directives that may take a finding: the file-wide ones, and those
    // for its line, found by the line rather than by asking every directive.
    std::vector<Directive*> fileWide;
    std::unordered_multimap<std::uint32_t, Directive*> forLine;
    for (Directive& directive : directives) {
        if (directive.wholeFile) {
            fileWide.push_back(&directive);
        } else if (directive.target != 0) {
            forLine.emplace(directive.target, &directive);
        }
    }
    auto suppressed = [&](const Finding& finding) {
        bool any = false;
        for (Directive* directive : fileWide) any = Suppresses(*directive, finding) || any;
        if (finding.line == 0) return any;
        const auto [first, last] = forLine.equal_range(finding.line);
        for (auto at = first; at != last; ++at) any = Suppresses(*at->second, finding) || any;
        return any;
    };
    std::vector<Finding> kept;
    for (Finding& finding : findings) {
        if (selection.Has(finding.code) && !suppressed(finding)) kept.push_back(std::move(finding));
    }

    // What the comments themselves get wrong, itself suppressed only file-wide:
    // a line directive is never for a comment line.
    std::vector<Finding> about = std::move(comments.Problems());
    for (const Directive& directive : directives) {
        for (const NamedCode& named : directive.codes) {
            if (named.rule == nullptr) {
                about.push_back(UnknownCode(directive, named));
            } else if (!named.used && selection.Has(named.rule->rule) &&
                       !(directive.wholeFile && IsAboutSuppressions(*named.rule))) {
                about.push_back(Unused(directive, named));
            }
        }
    }
    for (Finding& finding : about) {
        if (selection.Has(finding.code) && !suppressed(finding)) kept.push_back(std::move(finding));
    }
    // A file-wide suppression of these findings that took none suppresses nothing either.
    for (const Directive& directive : directives) {
        if (!directive.wholeFile) continue;
        for (const NamedCode& named : directive.codes) {
            if (named.rule != nullptr && IsAboutSuppressions(*named.rule) && !named.used &&
                selection.Has(named.rule->rule) && selection.Has(Rule::UnusedSuppression)) {
                kept.push_back(Unused(directive, named));
            }
        }
    }
    std::stable_sort(kept.begin(), kept.end(), [](const Finding& a, const Finding& b) {
        constexpr std::uint32_t kLast = std::numeric_limits<std::uint32_t>::max();
        return (a.line == 0 ? kLast : a.line) < (b.line == 0 ? kLast : b.line);
    });
    return kept;
}

std::vector<Finding> CheckProfile(const model::ProfileModel& model, const RuleSelection& selection,
                                  const std::atomic<bool>* stop) {
    std::vector<Finding> findings = ApplySuppressions(model.Image().WholeText(), LintProfile(model, stop), selection);
    // Measuring reads the profile again per mend: not for findings no one keeps.
    if (stop == nullptr || !stop->load(std::memory_order_relaxed)) MeasureFixes(model, findings);
    return findings;
}

std::vector<Finding> CheckProfile(const model::ProfileModel& model, const RuleSelection& selection, SectionMemo& memo,
                                  const std::atomic<bool>* stop) {
    std::vector<Finding> findings =
        ApplySuppressions(model.Image().WholeText(), LintProfile(model, memo, stop), selection);
    if (stop == nullptr || !stop->load(std::memory_order_relaxed)) MeasureFixes(model, findings);
    return findings;
}

}  // namespace vexmor::tool
