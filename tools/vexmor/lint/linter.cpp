// What the rules' checks share: the offices and web addresses the library
// reads, the earliest contact of a group, an office section a slip away,
// where a ';' comment seems meant, and the appended section of a mend.
#include "vexmor/lint/linter.h"

#include <algorithm>
#include <tuple>

#include "vexmor/lint/office_numbers.h"
#include "vexmor/lint/section_spans.h"
#include "vexmor/text/edit_distance.h"

namespace vexmor::tool::lint {
namespace {

// "[OfficeBerlin]]": the name runs to the last ']', so it is "OfficeBerlin]".
bool ExtraClosingBrackets(std::string_view name, std::string_view wanted) {
    std::string_view meant = name;
    while (meant.ends_with(']')) meant.remove_suffix(1);
    // The size must have shrunk: a name equal to `wanted` with no bracket to drop is not this
    // slip.
    return meant.size() < name.size() && SameName(meant, wanted);
}

}  // namespace

// The bare prefix is no office, as a name must follow it, and "Offices" is ruled out by name
// because it too begins with "Office".
bool IsOfficeSectionName(std::string_view name) {
    const std::string_view prefix = kOfficeSectionPrefix;
    return name.size() > prefix.size() && SameName(name.substr(0, prefix.size()), prefix) &&
           !SameName(name, kOfficesSection);
}

// Sorts indices rather than the findings, because `rules` runs parallel to them and is looked up
// by the original index. `rules` itself is not reordered, so afterwards it no longer matches
// `findings` place by place.
void SortByPlace(std::vector<Finding>& findings, const std::vector<Rule>& rules, bool wholeProfileLast) {
    const auto key = [&](std::size_t i) {
        const Finding& finding = findings[i];
        return std::tuple(wholeProfileLast && finding.line == 0, finding.line, finding.column, rules[i]);
    };
    std::vector<std::size_t> order(findings.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
    std::vector<Finding> sorted;
    sorted.reserve(findings.size());
    for (const std::size_t i : order) sorted.push_back(std::move(findings[i]));
    findings = std::move(sorted);
}

std::vector<Finding> ProfileLinter::Collect(RuleScope scope, std::optional<RuleReach> reach, std::vector<Rule>& rules,
                                            const std::atomic<bool>* stop) {
    // `rules` may already hold entries of the caller's, so this linter's findings are counted from
    // here.
    const std::size_t before = rules.size();
    for (const RuleDefinition* rule : RuleDefinitions()) {
        if (stop != nullptr && stop->load(std::memory_order_relaxed)) break;
        // Text rules run in either case, Answers rules only when the answers were asked for.
        const bool runs = rule->scope == RuleScope::Text || (scope == RuleScope::Answers && rule->scope == scope);
        if (!runs || rule->check == nullptr || (reach && rule->reach != *reach)) continue;
        rule->check(*this);
        // Fills a slot for each finding the check just added: if the findings grew from 2 to 5,
        // the three new slots get this rule. A check that added none leaves the size as it is.
        rules.resize(before + findings_.size(), rule->info.rule);
    }
    // Hands the findings over and leaves the member without them, which is why a linter collects
    // only once.
    return std::move(findings_);
}

std::vector<Finding> ProfileLinter::Run(RuleScope scope, const std::atomic<bool>* stop) {
    std::vector<Rule> rules;
    std::vector<Finding> findings = Collect(scope, std::nullopt, rules, stop);
    // By line and on a line by column, the findings on the profile as a
    // whole last when the answers are checked too.
    SortByPlace(findings, rules, scope == RuleScope::Answers);
    return findings;
}

std::vector<const model::Office*> ProfileLinter::ReadOfficesOf(const model::ProfileModel& model) const {
    std::vector<const model::Office*> offices;
    for (const model::Office& office : model.Offices()) {
        if (!office.IsRepeat() && Checks(office.section)) offices.push_back(&office);
    }
    return offices;
}

std::vector<const ProfileEntry*> ProfileLinter::ReadWebSitesOf(const model::ProfileModel& model) const {
    std::vector<const ProfileEntry*> read;
    if (!Checks(model.WebSitesWalk().section)) return read;
    for (const model::WebSiteKey& key : model.WebSiteKeys()) {
        // A key is read when the list found for its name is its own line; a repeat has the first
        // line's list, and a name too long to ask for has none.
        if (key.list == key.key) read.push_back(key.key);
    }
    return read;
}

std::vector<RawLine> ProfileLinter::Lines() const {
    if (checked_ == nullptr) return RawLines(image_.WholeText());
    std::vector<RawLine> lines;
    const std::vector<ProfileTextRange> spans = SectionSpans(image_);
    for (const ProfileSection* section : sections_) {
        // A section's place in the parse, taken from its address, picks its span as it picks its
        // flag in Checks.
        const ProfileTextRange span = spans[static_cast<std::size_t>(section - image_.Sections().data())];
        for (RawLine line : RawLines(image_.Text(span))) {
            // The lines were split from the section's text alone, so their offsets are moved to
            // count from the start of the whole text.
            line.start += span.offset;
            lines.push_back(line);
        }
    }
    return lines;
}

const ProfileEntry* ProfileLinter::FirstContact(const model::Office& office, int group) const {
    const ProfileEntry* first = nullptr;
    for (int slot = 0; slot < kOfficeKeyCount; ++slot) {
        const OfficeKeyInfo& key = kOfficeKeys[static_cast<std::size_t>(slot)];
        if (key.group != group || (key.kind != OfficeKeyKind::Number && key.kind != OfficeKeyKind::Address)) continue;
        const ProfileEntry* entry = office.read[static_cast<std::size_t>(slot)];
        // Also drops a slot the office does not fill, whose entry is null, before Line needs the
        // entry.
        if (Value(entry).empty()) continue;
        if (first == nullptr || Line(*entry) < Line(*first)) first = entry;
    }
    return first;
}

std::string ProfileLinter::SimilarOfficeSection(const std::string& wanted) const {
    const std::size_t prefix = std::string_view(kOfficeSectionPrefix).size();
    for (const ProfileSection& section : image_.Sections()) {
        const std::string_view name = Name(section);
        // A section that some listed office names is in use, so it cannot be the one misspelt.
        if (!IsOfficeSectionName(name) || model_.OfficeListed(name.substr(prefix)) != nullptr) continue;
        // Asked before the edit distance: one extra ']' is a single edit, and the general hint
        // would then suggest the name with the bracket still in it.
        if (ExtraClosingBrackets(name, wanted)) {
            return " (its header [" + std::string(name) + "] has a ']' too many: write [" + wanted + "])";
        }
        if (EditDistance(Lower(name), Lower(wanted)) <= 2) return " (did you mean [" + std::string(name) + "]?)";
    }
    return "";
}

std::size_t ProfileLinter::CommentAt(const ProfileEntry& entry) const {
    const std::string_view value = CutLikeReadString(image_.Value(entry));
    std::size_t at = value.find(';');
    // In "red;blue ;x" the ';' at 3 follows a letter and is passed over, and the one at 9 follows
    // a blank and is taken. A ';' at 0 counts without a look at the byte before it.
    while (at != std::string_view::npos && at != 0 && value[at - 1] != ' ' && value[at - 1] != '\t')
        at = value.find(';', at + 1);
    if (at == std::string_view::npos) return at;
    // A value quoted as a whole says that it means its ';'.
    const std::string_view written = WrittenValue(RawLineAt(image_.WholeText(), entry.name.offset));
    // Unquoting shortens the text only when a matching pair stood at its ends. The line is
    // consulted for this because the value as read has already lost such quotes.
    return UnquoteProfileValue(written).size() != written.size() ? std::string_view::npos : at;
}

// The offices and web addresses are filtered through Checks, which uses the image and the flags,
// so those members must stay declared ahead of them.
ProfileLinter::ProfileLinter(const model::ProfileModel& model, const std::vector<bool>* checked)
    : model_(model),
      image_(model.Image()),
      checked_(checked),
      readOffices_(ReadOfficesOf(model)),
      readWebSites_(ReadWebSitesOf(model)),
      utf16WithoutBom_(tool::LooksLikeUtf16WithoutBom(image_.WholeText())) {
    for (const ProfileSection& section : image_.Sections()) {
        if (Checks(&section)) sections_.push_back(&section);
    }
}

ProfileLinter::~ProfileLinter() = default;

// Judged on the first call and kept, so later callers get the same vector.
const std::vector<JudgedNumber>& ProfileLinter::JudgedNumbers() const {
    if (!judged_) judged_ = std::make_unique<std::vector<JudgedNumber>>(JudgeOfficeNumbers(*this));
    return *judged_;
}

// Gives its mend to the finding added last, so that finding must be added before this is called.
void ProfileLinter::FixByAppendingSection(const std::string& name) {
    const std::string_view text = image_.WholeText();
    const std::string lineEnd(LineEndOf(text));
    // After a blank line; a file without a last line end keeps none, so that
    // several sections appended at once stand alike.
    const bool endsWithLineEnd = text.ends_with('\n') || text.ends_with('\r');
    const std::string header = "[" + name + "]";
    // A range of length 0 at the text's end makes this an insertion. After a last line end, one
    // more gives the blank line; without it, the first closes the last line and the second gives
    // the blank one.
    Fix(ProfileTextRange{static_cast<std::uint32_t>(text.size()), 0},
        endsWithLineEnd ? lineEnd + header + lineEnd : lineEnd + lineEnd + header);
}

void AddCutFields(ProfileLinter& lint, OfficeKeyKind kind, std::size_t limit, Rule rule) {
    for (const model::Office* office : lint.ReadOffices()) {
        for (int slot = 0; slot < kOfficeKeyCount; ++slot) {
            if (kOfficeKeys[static_cast<std::size_t>(slot)].kind != kind) continue;
            const ProfileEntry* entry = office->read[static_cast<std::size_t>(slot)];
            const std::string_view value = lint.Value(entry);
            // A key the office lacks has an empty value and stops here, so the entry is not null
            // below.
            if (value.size() <= limit) continue;
            lint.AtValue(*entry, rule,
                         KeyName(slot) + " is " + std::to_string(value.size()) +
                             " bytes long: records keep its first " + std::to_string(limit));
        }
    }
}

void ProfileLinter::AddEmptyNumbers() {
    for (Finding& finding : EmptyNumbers(model_.Answers())) findings_.push_back(std::move(finding));
}

// Reads the matrix column by column, a column being a contact and a row a country, and makes at
// most one finding for each number contact, however many countries lack it.
std::vector<Finding> EmptyNumbers(const ContactMatrix& matrix) {
    std::vector<Finding> findings;
    for (std::size_t column = 0; column < kContactCount; ++column) {
        if (IsAddressColumn(column)) continue;
        std::vector<std::string> names;
        std::vector<std::uint16_t> countries;
        for (const MatrixRow& row : matrix.rows) {
            if (row.cells[column].kind != CellKind::Empty) continue;
            names.push_back(row.name);
            countries.push_back(row.country);
        }
        if (names.empty()) continue;
        // "all 200 countries" when every row is empty, else "12 of 200 countries".
        const std::string counted =
            names.size() == matrix.rows.size()
                ? "all " + std::to_string(names.size()) + " countries"
                : std::to_string(names.size()) + " of " + std::to_string(matrix.rows.size()) + " countries";
        findings.push_back(RuleFinding(Rule::EmptyNumber, 0,
                                       std::string(kContactColumns[column]) + ": " + counted +
                                           " end with an empty number (" + ListSome(names, kNamesShown) +
                                           "): no office of the profile gives one for them, and the built-in "
                                           "office's own entry is empty"));
        // The message names only the first few countries; the finding itself carries the full
        // list.
        findings.back().countries = std::move(countries);
    }
    return findings;
}

}  // namespace vexmor::tool::lint

namespace vexmor::tool {

bool LooksLikeUtf16WithoutBom(std::string_view wholeText) {
    const auto nuls = static_cast<std::size_t>(std::count(wholeText.begin(), wholeText.end(), '\0'));
    // True from a quarter of NUL bytes on, so 2 in 8 bytes are enough. Plain ASCII in 16-bit form
    // has one in every two, and the lower bar leaves room for characters whose two bytes are both
    // non-zero. The least size keeps an empty text out, for which 0 >= 0 would hold.
    return wholeText.size() >= 4 && nuls * 4 >= wholeText.size();
}

// Gives the notes that AddEmptyNumbers adds, from the model alone, without a linter or its other
// rules.
std::vector<Finding> LintResolvedContacts(const model::ProfileModel& model) {
    return lint::EmptyNumbers(model.Answers());
}

}  // namespace vexmor::tool
