// value-cut: a country list is longer than the library reads of a value, so the entries beyond that are lost.
#include "vexmor/lint/linter.h"

namespace vexmor::tool {
namespace {

using namespace lint;

// Splits each overlong list twice, once as the library reads it and once whole, and names the
// entries that the first split lacks.
void Check(ProfileLinter& lint) {
    lint.ForEachReadList([&](const ProfileEntry& entry, const std::string& label, std::string_view value) {
        // A value of exactly kValueBytes bytes is read whole, so the test lets it pass.
        if (value.size() <= kValueBytes) return;
        const std::vector<std::string> tokens = Tokens(ProfileLinter::ValueAsRead(value));
        const std::vector<std::string> whole = Tokens(std::string(value));
        std::vector<std::string> lost;
        // The last entry read may be the front part of a longer one.
        std::size_t kept = tokens.size();
        // Entries are matched by position. The bad example's 53 entries take 264 bytes; the first
        // 259 end right after 1051, so 52 entries are kept and 1052 is lost. One byte less would
        // leave 105 in place of 1051, and kept would drop to 51 so that 1051 is listed as lost
        // too. The test for zero comes first, as kept - 1 would wrap around.
        if (kept > 0 && kept <= whole.size() && tokens[kept - 1] != whole[kept - 1]) --kept;
        for (std::size_t i = kept; i < whole.size(); ++i) lost.push_back(whole[i]);
        // The length is reported even when lost is empty; the message then leaves out the part
        // about lost entries.
        lint.AtValue(entry, Rule::ValueCut,
                     label + " is " + std::to_string(value.size()) + " bytes long: only its first " +
                         std::to_string(kValueBytes) + " are read" +
                         (lost.empty() ? std::string() : ", which loses " + ListSome(lost, kNamesShown)));
    });
}

}  // namespace

// No .fix is set, in step with Check, which reports the cut but does not shorten the list.
extern const RuleDefinition kValueCutRule{
    Documented(
        {.rule = Rule::ValueCut,
         .code = "value-cut",
         .severity = Severity::Warning,
         .summary = "A country list is longer than the library reads of a value, so the entries beyond that are lost.",
         .help = "Shorten the list; 0 stands for every country.",
         .why = "A read by key hands out at most the first 259 bytes of a value. A country list longer than that is "
                "cut: the countries beyond the cut are not listed, and an entry cut in two matches another country "
                "or none.",
         .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
                "RegistrationForeignCountries=1000|1001|1002|1003|1004|1005|1006|1007|1008|1009|1010|1011|1012|1013|"
                "1014|1015|1016|1017|1018|1019|1020|1021|1022|1023|1024|1025|1026|1027|1028|1029|1030|1031|1032|1033|"
                "1034|1035|1036|1037|1038|1039|1040|1041|1042|1043|1044|1045|1046|1047|1048|1049|1050|1051|1052\n"
                "RegistrationForeignPhoneNumber=30 5550 183\n",
         .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
                 "RegistrationForeignCountries=0\nRegistrationForeignPhoneNumber=30 5550 183\n"}),
    RuleScope::Text, RuleReach::Section, &Check};

}  // namespace vexmor::tool
