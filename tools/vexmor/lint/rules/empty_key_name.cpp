// empty-key-name: a line with no name before '=' names nothing, and in [Offices] or [WebSites] ends the list there.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

// The line with no key name that ends a walk: an error where it loses the
// keys after it; else the rule's warning.
void CheckWalkEnd(ProfileLinter& lint, const model::ListWalk& walk, const char* section) {
    if (walk.end == nullptr || !lint.Checks(walk.section)) return;
    std::vector<std::string> names;
    for (const ProfileEntry* entry : walk.beyondEnd) names.emplace_back(lint.Name(*entry));
    if (names.empty()) {
        lint.AtKey(*walk.end, Rule::EmptyKeyName, "a line with no name before '=' names nothing");
        return;
    }
    lint.AddAt(lint.KeyRange(*walk.end), Rule::EmptyKeyName, Severity::Error,
               "a line with no name before '=' ends the list of " + Bracketed(section) + ": " +
                   Plural(names.size(), "key") + " after it " + (names.size() == 1 ? "is" : "are") + " never read (" +
                   ListSome(names, kNamesShown) + ")");
}

void Check(ProfileLinter& lint) {
    CheckWalkEnd(lint, lint.Model().OfficesWalk(), kOfficesSection);
    CheckWalkEnd(lint, lint.Model().WebSitesWalk(), kWebSitesSection);
    for (const model::Office* office : lint.ReadOffices()) {
        for (const ProfileEntry& entry : lint.Image().Entries(*office->section)) {
            if (entry.name.length != 0 || lint.IsBrokenHeader(entry)) continue;
            lint.AtKey(entry, Rule::EmptyKeyName, "a line with no name before '=' is never read");
        }
    }
}

}  // namespace

extern const RuleDefinition kEmptyKeyNameRule{
    Documented(
        {.rule = Rule::EmptyKeyName,
         .code = "empty-key-name",
         .severity = Severity::Warning,
         .summary = "A line with no name before '=' names nothing, and in [Offices] or [WebSites] ends the list there.",
         .help = "Give the line its key name, or remove it.",
         .why = "A line that starts with '=' names no key, so nothing reads it. [Offices] and [WebSites] are read "
                "key by key in file order, and the walk stops at the first empty name: every office or web address "
                "listed after it is never read, and then the finding is an error.",
         .bad = "[WebSites]\nhttps://www.example.de/=1080\n=1014\nhttps://www.example.com/=0\n",
         .good = "[WebSites]\nhttps://www.example.de/=1080\nhttps://www.example.com/=0\n"}),
    RuleScope::Text, RuleReach::Section, &Check};

}  // namespace vexmor::tool
