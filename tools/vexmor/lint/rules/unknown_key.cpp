// unknown-key: a key is no key of its section, so it is never read.
#include <set>

#include "vexmor/lint/linter.h"
#include "vexmor/text/edit_distance.h"

namespace vexmor::tool {
namespace {

using namespace lint;

// A NUL byte ends the key the library reads before the '=': a rename of that
// name would leave the rest of the key behind it, and what was meant is what
// nul-byte says to mend first.
bool KeyCutAtNul(const ProfileLinter& lint, const ProfileEntry& entry) {
    const RawLine line = RawLineAt(lint.Image().WholeText(), entry.name.offset);
    const std::string_view written = line.text.substr(0, line.text.find('='));
    return written.find('\0') != std::string_view::npos;
}

void CheckOfficeSection(ProfileLinter& lint, const ProfileSection& section) {
    std::set<const OfficeKey*> renamedTo;  // by the mends of the keys above
    for (const ProfileEntry& entry : lint.Image().Entries(section)) {
        const std::string_view name = lint.Name(entry);
        if (IsComment(name) || lint.IsBrokenHeader(entry) || name.empty() || FindOfficeKey(name) != nullptr) continue;
        const std::string why = ExplainUnknownOfficeKey(name);
        lint.AtKey(entry, Rule::UnknownKey,
                   std::string(name) + " is not an office key" + (why.empty() ? ", so it is never read" : "; " + why) +
                       CommentHint(name));
        // Not a line meant as a comment, nor a rename to a key the section
        // holds already, or that a line above is renamed to: a repeat.
        const OfficeKey* meant = CommentHint(name).empty() ? MeantOfficeKey(name) : nullptr;
        if (meant != nullptr && !KeyCutAtNul(lint, entry) &&
            lint.Image().FindEntry(section, meant->Name()) == nullptr && renamedTo.insert(meant).second) {
            lint.Fix(entry.name, std::string(meant->Name()));
        }
    }
}

void CheckSalesSection(ProfileLinter& lint, const ProfileSection& section) {
    for (const ProfileEntry& entry : lint.Image().Entries(section)) {
        const std::string_view name = lint.Name(entry);
        if (IsComment(name) || lint.IsBrokenHeader(entry) || SameName(name, kTaxRatesKey)) continue;
        const bool closeToIt = EditDistance(Lower(name), Lower(kTaxRatesKey)) <= 2;
        lint.AtKey(entry, Rule::UnknownKey,
                   std::string(name) + " is never read: " + Bracketed(kSalesSection) + " has one key, " + kTaxRatesKey +
                       (closeToIt ? " (did you mean it?)" : "") + CommentHint(name));
        if (closeToIt && CommentHint(name).empty() && !KeyCutAtNul(lint, entry) &&
            lint.Image().FindEntry(section, kTaxRatesKey) == nullptr)
            lint.Fix(entry.name, kTaxRatesKey);
    }
}

void Check(ProfileLinter& lint) {
    for (const model::Office* office : lint.ReadOffices()) CheckOfficeSection(lint, *office->section);
    if (const ProfileSection* sales = lint.Model().SalesSection(); lint.Checks(sales)) CheckSalesSection(lint, *sales);
}

}  // namespace

extern const RuleDefinition kUnknownKeyRule{
    Documented(
        {.rule = Rule::UnknownKey,
         .code = "unknown-key",
         .severity = Severity::Error,
         .summary = "A key is no key of its section, so it is never read.",
         .help = "Correct the key's name (the message names the key probably meant), or remove the line.",
         .why = "An office section and [SalesInformation] are read by a fixed set of key names, in any letter case; "
                "any other key is never read. A slip of a letter, words in the wrong order or a word left out all "
                "make a key that does nothing, and the contact it was meant to give comes from another office or "
                "the built-in office.",
         .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
                "RegistrationLocalCountries=1080\nRegistrationLocalPhonNumber=030 5550 181\n",
         .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
                 "RegistrationLocalCountries=1080\nRegistrationLocalPhoneNumber=030 5550 181\n",
         .fix = FixKind::Mends,
         .fixes = "renames the key to the one key the message names (\"did you mean\", \"write\"), unless the section "
                  "holds that key already or a NUL byte cuts the key short; once the key is read, what customers get "
                  "may change, and then only "
                  "--unsafe-fixes makes it"}),
    RuleScope::Text, RuleReach::Section, &Check};

}  // namespace vexmor::tool
