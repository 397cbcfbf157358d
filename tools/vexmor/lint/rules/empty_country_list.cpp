// empty-country-list: a web address lists no country, so it is never answered.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

void Check(ProfileLinter& lint) {
    for (const ProfileEntry* entry : lint.ReadWebSites()) {
        if (!lint.Value(entry).empty()) continue;
        lint.AtKey(*entry, Rule::EmptyCountryList,
                   std::string(lint.Name(*entry)) +
                       " lists no country, so it is never answered; list identifiers, or 0 for every country");
    }
}

}  // namespace

extern const RuleDefinition kEmptyCountryListRule{
    Documented({.rule = Rule::EmptyCountryList,
                .code = "empty-country-list",
                .severity = Severity::Warning,
                .summary = "A web address lists no country, so it is never answered.",
                .help = "List the countries' identifiers, or 0 for every country.",
                .why =
                    "A key of [WebSites] is a web address, and its value the countries it is for. A web address that "
                    "lists no country is no country's, and is never answered.",
                .bad = "[WebSites]\nhttps://www.example.de/=\n",
                .good = "[WebSites]\nhttps://www.example.de/=1080\n"}),
    RuleScope::Text, RuleReach::Section, &Check};

}  // namespace vexmor::tool
