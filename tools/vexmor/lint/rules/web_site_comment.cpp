// web-site-comment: a key of [WebSites] starts with '#', which starts no comment, so it is the web address of the
// countries it lists.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

// Goes through the keys the linter counts as read web sites, where a name starting with '#' is
// still an address.
void Check(ProfileLinter& lint) {
    for (const ProfileEntry* entry : lint.ReadWebSites()) {
        const std::string_view name = lint.Name(*entry);
        // A key with an empty value lists no countries, so the message, which speaks of the
        // countries it lists, would not hold for it.
        if (lint.Value(entry).empty() || !name.starts_with('#')) continue;
        lint.AtKey(*entry, Rule::WebSiteComment,
                   std::string(name) +
                       " starts with '#', which starts no comment (a comment line starts with ';'): it is the web "
                       "address of the countries it lists");
    }
}

}  // namespace

// In the bad example the '#' line comes first and its 0 stands for every country, so it also keeps
// the address below it from being answered.
extern const RuleDefinition kWebSiteCommentRule{
    Documented(
        {.rule = Rule::WebSiteComment,
         .code = "web-site-comment",
         .severity = Severity::Error,
         .summary = "A key of [WebSites] starts with '#', which starts no comment, so it is the web address of the "
                    "countries it lists.",
         .help = "Start a comment line with ';'.",
         .why = "Comment lines start with ';'. A line of [WebSites] that starts with '#' is a web address like any "
                "other, and the countries it lists are answered with it, '#' and all.",
         .bad = "[WebSites]\n#https://old.example.com/=0\nhttps://www.example.com/=0\n",
         .good = "[WebSites]\n;https://old.example.com/=0\nhttps://www.example.com/=0\n"}),
    RuleScope::Text, RuleReach::Section, &Check};

}  // namespace vexmor::tool
