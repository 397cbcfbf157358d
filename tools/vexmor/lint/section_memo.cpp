// An analysis made from the last one's findings: a section is found again
// when its bytes and its place are the same; its findings then move with it,
// by as many lines and bytes as the edits above it made.
#include "vexmor/lint/section_memo.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "vexmor/lint/linter.h"
#include "vexmor/lint/section_spans.h"

namespace vexmor::tool {

struct MemoSection {
    std::size_t hash = 0;  // of the section's bytes
    std::string place;
    ProfileTextRange span;
    std::uint32_t line = 0;   // the line its span starts on
    std::uint32_t first = 0;  // its findings in State::findings
    std::uint32_t count = 0;
};

struct SectionMemo::State {
    std::shared_ptr<const ProfileImage> image;  // the text the findings stand in
    bool utf16WithoutBom = false;
    std::vector<MemoSection> sections;
    std::unordered_multimap<std::size_t, std::uint32_t> byHash;
    std::vector<Finding> findings;  // by section, and then as the rules made them
    std::vector<Rule> rules;        // each finding's
    std::size_t kept = 0;
    std::size_t checked = 0;
};

SectionMemo::SectionMemo() = default;
SectionMemo::~SectionMemo() = default;
SectionMemo::SectionMemo(SectionMemo&&) noexcept = default;
SectionMemo& SectionMemo::operator=(SectionMemo&&) noexcept = default;

std::size_t SectionMemo::KeptSections() const {
    return state_ ? state_->kept : 0;
}

std::size_t SectionMemo::CheckedSections() const {
    return state_ ? state_->checked : 0;
}

class SectionMemoAccess {
public:
    static std::unique_ptr<SectionMemo::State>& StateOf(SectionMemo& memo) { return memo.state_; }
};

namespace {

// What a Section rule knows of a section beyond its text: what the library
// makes of it, whether it is the first of its name (the keys above the
// first header are the first of the empty name), and the name its office is
// listed with, which messages give.
std::string PlaceOf(const model::ProfileModel& model, const ProfileSection& section) {
    const ProfileImage& image = model.Image();
    std::string place;
    place += static_cast<char>('0' + static_cast<int>(model.RoleOf(section)));
    place += image.FindSection(image.Text(section.name)) == &section ? 'F' : '-';
    if (const model::Office* office = model.OfficeReadFrom(section)) place += office->name;
    return place;
}

// `finding` as it stands in a text whose edits moved it by `bytes` and `lines`.
void Move(Finding& finding, std::int64_t bytes, std::int64_t lines) {
    finding.line = static_cast<std::uint32_t>(finding.line + lines);
    finding.range.offset = static_cast<std::uint32_t>(finding.range.offset + bytes);
    for (TextEdit& edit : finding.fix) edit.offset = static_cast<std::uint32_t>(edit.offset + bytes);
    finding.fixClass = FixClass::Unmeasured;
    finding.fixChanges.clear();
}

}  // namespace

std::vector<Finding> LintProfile(const model::ProfileModel& model, SectionMemo& memo, const std::atomic<bool>* stop) {
    const ProfileImage& image = model.Image();
    const std::string_view text = image.WholeText();
    const std::vector<ProfileTextRange> spans = lint::SectionSpans(image);
    const std::size_t count = spans.size();
    std::unique_ptr<SectionMemo::State>& stored = SectionMemoAccess::StateOf(memo);
    auto now = std::make_unique<SectionMemo::State>();
    now->image = model.SharedImage();
    now->utf16WithoutBom = LooksLikeUtf16WithoutBom(text);
    SectionMemo::State* const before =
        stored && stored->utf16WithoutBom == now->utf16WithoutBom ? stored.get() : nullptr;

    // Each section found again, or to be looked at.
    now->sections.resize(count);
    std::vector<std::int64_t> from(count, -1);
    std::vector<bool> checked(count, true);
    for (std::size_t i = 0; i < count; ++i) {
        MemoSection& section = now->sections[i];
        const std::string_view bytes = image.Text(spans[i]);
        section.hash = std::hash<std::string_view>{}(bytes);
        section.place = PlaceOf(model, image.Sections()[i]);
        section.span = spans[i];
        section.line = image.LineOfOffset(spans[i].offset);
        if (before == nullptr) continue;
        const auto [begin, end] = before->byHash.equal_range(section.hash);
        for (auto candidate = begin; candidate != end; ++candidate) {
            const MemoSection& was = before->sections[candidate->second];
            if (was.place != section.place || before->image->Text(was.span) != bytes) continue;
            from[i] = candidate->second;
            checked[i] = false;
            break;
        }
    }

    std::vector<Rule> freshRules;
    std::vector<Finding> fresh =
        lint::ProfileLinter(model, &checked).Collect(RuleScope::Answers, RuleReach::Section, freshRules, stop);
    // Every rule has run before the last version's findings are taken: a
    // run that stops early leaves `memo` as it was.
    std::vector<Rule> wholeRules;
    std::vector<Finding> whole =
        lint::ProfileLinter(model).Collect(RuleScope::Answers, RuleReach::Profile, wholeRules, stop);
    if (stop != nullptr && stop->load(std::memory_order_relaxed)) return {};

    // The fresh findings of each section, in the order made; those about a
    // section found again are the ones it keeps.
    std::vector<std::vector<std::uint32_t>> freshOf(count);
    for (std::uint32_t i = 0; i < fresh.size(); ++i) freshOf[lint::SpanAt(spans, fresh[i].range.offset)].push_back(i);

    // Where each section of the last version went first: a second section
    // of the same bytes and place copies the first's findings.
    std::vector<std::int64_t> movedTo(before != nullptr ? before->sections.size() : 0, -1);
    for (std::size_t i = 0; i < count; ++i) {
        MemoSection& section = now->sections[i];
        section.first = static_cast<std::uint32_t>(now->findings.size());
        if (from[i] < 0) {
            for (const std::uint32_t f : freshOf[i]) {
                now->findings.push_back(std::move(fresh[f]));
                now->rules.push_back(freshRules[f]);
            }
            ++now->checked;
        } else {
            const auto j = static_cast<std::size_t>(from[i]);
            const bool copy = movedTo[j] >= 0;
            const MemoSection& source =
                copy ? now->sections[static_cast<std::size_t>(movedTo[j])] : before->sections[j];
            std::vector<Finding>& findings = copy ? now->findings : before->findings;
            std::vector<Rule>& rules = copy ? now->rules : before->rules;
            const std::int64_t bytes = static_cast<std::int64_t>(section.span.offset) - source.span.offset;
            const std::int64_t lines = static_cast<std::int64_t>(section.line) - source.line;
            if (!copy) movedTo[j] = static_cast<std::int64_t>(i);
            for (std::uint32_t k = source.first; k < source.first + source.count; ++k) {
                Finding made = copy ? findings[k] : std::move(findings[k]);
                now->findings.push_back(std::move(made));
                Move(now->findings.back(), bytes, lines);
                now->rules.push_back(rules[k]);
            }
            ++now->kept;
        }
        section.count = static_cast<std::uint32_t>(now->findings.size()) - section.first;
        now->byHash.emplace(section.hash, static_cast<std::uint32_t>(i));
    }

    std::vector<Finding> findings = now->findings;
    std::vector<Rule> rules = now->rules;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        findings.push_back(std::move(whole[i]));
        rules.push_back(wholeRules[i]);
    }
    lint::SortByPlace(findings, rules, true);
    stored = std::move(now);
    return findings;
}

}  // namespace vexmor::tool
