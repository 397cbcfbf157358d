// web-site-equals: a web address holds '=', where its key ends, so the rest of it is read as its country list.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

void Check(ProfileLinter& lint) {
    for (const ProfileEntry* entry : lint.ReadWebSites()) {
        const std::string_view value = lint.Value(entry);
        if (value.find('=') == std::string_view::npos) continue;
        // At the '=' that ends the key, which the address meant to hold.
        const RawLine line = RawLineAt(lint.Image().WholeText(), entry->name.offset);
        lint.AddAt({line.start + static_cast<std::uint32_t>(line.text.find('=')), 1}, Rule::WebSiteEquals,
                   "a key ends at the first '=', so this line gives the web address " + Shown(lint.Name(*entry)) +
                       " and the country list " + Shown(value) + ": a web address cannot hold '='");
    }
}

}  // namespace

extern const RuleDefinition kWebSiteEqualsRule{
    Documented(
        {.rule = Rule::WebSiteEquals,
         .code = "web-site-equals",
         .severity = Severity::Error,
         .summary = "A web address holds '=', where its key ends, so the rest of it is read as its country list.",
         .help = "Use a web address without '='.",
         .why = "A key ends at its line's first '=', so a web address cannot hold one: in "
                "https://www.example.com/?lang=de=1080 the address is https://www.example.com/?lang and the country "
                "list de=1080, which matches no country.",
         .bad = "[WebSites]\nhttps://www.example.com/?lang=de=1080\n",
         .good = "[WebSites]\nhttps://www.example.com/de/=1080\n"}),
    RuleScope::Text, RuleReach::Section, &Check};

}  // namespace vexmor::tool
