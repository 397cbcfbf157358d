// no-equals: a key's line has no '=', so the key is not listed, or reads as empty (0 for a toll-free setting).
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

// A key whose line has no '=', shown as `key`, with what that makes of it.
void Lacks(ProfileLinter& lint, const ProfileEntry& entry, std::string_view key, const std::string& consequence) {
    // Marks the key rather than the value, as a line without '=' has no value to mark.
    lint.AtKey(entry, Rule::NoEquals, std::string(key) + " has no '=': " + consequence);
}

// Serves the two sections whose keys are themselves the list. There any name counts, so a line
// without '=' is an entry lost, and `meaning` says what is lost with it.
void CheckWalk(ProfileLinter& lint, const model::ListWalk& walk, const char* section, const char* meaning) {
    if (!lint.Checks(walk.section)) return;
    for (const ProfileEntry* entry : walk.withoutEquals) {
        // A broken header has no '=' either, but writing one after it would be the wrong advice.
        if (lint.IsBrokenHeader(*entry)) continue;
        const std::string_view name = lint.Name(*entry);
        Lacks(lint, *entry, name,
              Bracketed(section) + " does not list it, so " + meaning + "; write " + std::string(name) + "=" +
                  CommentHint(name));
    }
}

void Check(ProfileLinter& lint) {
    CheckWalk(lint, lint.Model().OfficesWalk(), kOfficesSection, "the office is never read");
    CheckWalk(lint, lint.Model().WebSitesWalk(), kWebSitesSection, "the web address is never answered");
    for (const model::Office* office : lint.ReadOffices()) {
        for (const ProfileEntry& entry : lint.Image().Entries(*office->section)) {
            // Only the first line of a name is read, so a later one without '=' has no effect and
            // is passed over.
            if (entry.HasValue() || !lint.IsFirstOfName(*office->section, entry)) continue;
            const OfficeKey* key = FindOfficeKey(lint.Name(entry));
            // A name that is no office key is not read at all, so a missing '=' changes nothing
            // for it.
            if (key == nullptr) continue;
            // Shows the key under its table name, not as the line spells it. Toll-free settings
            // are read as numbers, hence 0 where the other kinds give an empty text.
            Lacks(lint, entry, key->Name(), key->kind == OfficeKeyKind::Free ? "it reads as 0" : "it reads as empty");
        }
    }
    // TaxEntry gives null when there is no such key, so that test has to come first. The section
    // is asked about last, and only for an entry that lacks its '='.
    if (const ProfileEntry* tax = lint.Model().TaxEntry();
        tax != nullptr && !tax->HasValue() && lint.Checks(lint.Model().SalesSection())) {
        Lacks(lint, *tax, kTaxRatesKey, "the tax text reads as empty");
    }
}

}  // namespace

// In the bad sample the line "Berlin" under [Offices] is not listed, so [OfficeBerlin] is never
// read however complete it is. The good sample differs by the one '='.
extern const RuleDefinition kNoEqualsRule{
    Documented(
        {.rule = Rule::NoEquals,
         .code = "no-equals",
         .severity = Severity::Error,
         .summary = "A key's line has no '=', so the key is not listed, or reads as empty (0 for a toll-free setting).",
         .help = "Write '=' after the key's name, and its value after the '='.",
         .why = "A line without '=' is a key without a value. [Offices] and [WebSites] list only keys with '=', so "
                "an office or a web address written without it is never read. An office key without it reads as "
                "empty, or as 0 for a toll-free setting, and as the first of its name it hides a later line of the "
                "same key.",
         .bad = "[Offices]\nBerlin\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n",
         .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"}),
    RuleScope::Text, RuleReach::Section, &Check};

}  // namespace vexmor::tool
