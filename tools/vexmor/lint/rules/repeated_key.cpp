// repeated-key: a key repeats one above it in its section, and only the first is read.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

// A key that repeats one above it in `section`, shown as `key`: only the first is read.
void Repeats(ProfileLinter& lint, const ProfileSection& section, const ProfileEntry& entry, std::string_view key,
             std::string_view consequence) {
    const ProfileEntry& first = *lint.Image().FindEntry(section, lint.Name(entry));
    lint.AtKey(
        entry, Rule::RepeatedKey,
        std::string(key) + " repeats line " + std::to_string(lint.Line(first)) + ": " + std::string(consequence));
}

void Check(ProfileLinter& lint) {
    for (const model::Office* office : lint.ReadOffices()) {
        for (const ProfileEntry& entry : lint.Image().Entries(*office->section)) {
            const OfficeKey* key = FindOfficeKey(lint.Name(entry));
            if (key == nullptr || lint.IsFirstOfName(*office->section, entry)) continue;
            Repeats(lint, *office->section, entry, key->Name(), "the first is read, this one is ignored");
        }
    }
    const ProfileSection* webSites = lint.Model().WebSitesWalk().section;
    for (const model::WebSiteKey& key : lint.Model().WebSiteKeys()) {
        if (key.list == nullptr || key.list == key.key) continue;
        Repeats(lint, *webSites, *key.key, lint.Name(*key.key),
                "the value there is read for both, so this line is never answered");
    }
    if (const ProfileSection* sales = lint.Model().SalesSection()) {
        for (const ProfileEntry& entry : lint.Image().Entries(*sales)) {
            if (!SameName(lint.Name(entry), kTaxRatesKey) || lint.IsFirstOfName(*sales, entry)) continue;
            Repeats(lint, *sales, entry, kTaxRatesKey, "the first is read, this one is ignored");
        }
    }
}

}  // namespace

extern const RuleDefinition kRepeatedKeyRule{
    Documented({.rule = Rule::RepeatedKey,
                .code = "repeated-key",
                .severity = Severity::Warning,
                .summary = "A key repeats one above it in its section, and only the first is read.",
                .help = "Keep one of the two lines.",
                .why =
                    "When a section holds a key twice, in any letter case, the library reads the first and never the "
                    "second, so an edit made to the lower line has no effect. In [WebSites] the first line's countries "
                    "are read for both, and the lower line is never answered.",
                .bad = "[SalesInformation]\nTaxRates=Prices include VAT.\nTaxRates=Prices exclude VAT.\n",
                .good = "[SalesInformation]\nTaxRates=Prices exclude VAT.\n"}),
    RuleScope::Text, RuleReach::Profile, &Check};

}  // namespace vexmor::tool
