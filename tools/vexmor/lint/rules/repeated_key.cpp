// repeated-key: a key repeats one above it in its section, and only the first is read.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

// A key that repeats `first` above it, shown as `key`: only the first is read.
void Repeats(ProfileLinter& lint, const ProfileEntry& first, const ProfileEntry& entry, std::string_view key,
             std::string_view consequence) {
    lint.AtKey(
        entry, Rule::RepeatedKey,
        std::string(key) + " repeats line " + std::to_string(lint.Line(first)) + ": " + std::string(consequence));
}

void Check(ProfileLinter& lint) {
    // What an office reads of a key is the key's first line: any other line of it repeats that one.
    for (const model::Office* office : lint.ReadOffices()) {
        for (const ProfileEntry& entry : lint.Image().Entries(*office->section)) {
            const int slot = OfficeKeySlot(lint.Name(entry));
            if (slot < 0) continue;
            const ProfileEntry* first = office->read[static_cast<std::size_t>(slot)];
            if (first == &entry) continue;
            Repeats(lint, *first, entry, kOfficeKeys[static_cast<std::size_t>(slot)].Name(),
                    "the first is read, this one is ignored");
        }
    }
    const ProfileSection* webSites = lint.Model().WebSitesWalk().section;
    for (const model::WebSiteKey& key : lint.Model().WebSiteKeys()) {
        if (key.list == nullptr || key.list == key.key) continue;
        Repeats(lint, *lint.Image().FindEntry(*webSites, lint.Name(*key.key)), *key.key, lint.Name(*key.key),
                "the value there is read for both, so this line is never answered");
    }
    if (const ProfileSection* sales = lint.Model().SalesSection()) {
        for (const ProfileEntry& entry : lint.Image().Entries(*sales)) {
            if (!SameName(lint.Name(entry), kTaxRatesKey) || lint.IsFirstOfName(*sales, entry)) continue;
            Repeats(lint, *lint.Image().FindEntry(*sales, kTaxRatesKey), entry, kTaxRatesKey,
                    "the first is read, this one is ignored");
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
