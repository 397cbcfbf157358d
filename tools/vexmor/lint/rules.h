// Every kind of finding vexmor check reports, each said once: the code that
// scripts and SARIF know it by, its severity, what it means and how to mend
// it. A check names its finding's rule; it writes no code of its own.
#ifndef VEXMOR_TOOLS_LINT_RULES_H
#define VEXMOR_TOOLS_LINT_RULES_H

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "vexmor/lint/profile_lint.h"

namespace vexmor::tool {

// In kRules' order, by the family of checks that finds them.
enum class Rule {
    // The file's layout (checks_layout.cpp).
    NotAHeader,
    KeyOutsideSection,
    InnerQuote,
    UnbalancedQuote,
    EmptyProfile,
    Utf16WithoutBom,
    RepeatedSection,
    UnknownSection,
    TrailingBlanks,
    SemicolonInValue,
    // Keys and the sections walked key by key (checks_lists.cpp, and each
    // section's own checks).
    NoEquals,
    EmptyKeyName,
    RepeatedKey,
    UnknownKey,
    ValueCut,
    UnknownCountryEntry,
    // Offices (checks_offices.cpp).
    RepeatedOffice,
    MissingOfficeSection,
    UnlistedOffice,
    NoOfficeName,
    NameCut,
    MissingCountry,
    UnknownCountry,
    CountryReadAs,
    NumberCut,
    AddressCut,
    GroupWithoutContacts,
    ContactsWithoutCountries,
    FreeWithoutNumber,
    FreeValue,
    // [WebSites] (checks_web_sites.cpp).
    WebSiteCut,
    EmptyCountryList,
    WebSiteComment,
    WebSiteEquals,
    WebSiteUnreachable,
    // [SalesInformation] (checks_sales_information.cpp).
    TaxCut,
    // The bytes on a line (checks_bytes.cpp).
    NulByte,
    ControlCharacter,
    // What the library answers (checks_answers.cpp).
    EmptyNumber,
    EmptyAddress,
    OfficeUnreachable,
    ForeignOwnCountry,
    // The numbers, as libphonenumber reads them (checks_numbers.cpp).
    InvalidNumber,
    TollFreeMismatch,
    // The profile's own suppression comments (suppressions.cpp).
    UnusedSuppression,
    InvalidSuppression,
    Count,  // no rule: how many there are
};

// Whether a rule's findings come with a mend. Safe or Unsafe is what the
// rule's author expected of it; whether --fix makes a mend is measured on
// each profile instead (fix_safety.h), and only None counts here.
enum class FixKind { None, Safe, Unsafe };

struct RuleInfo {
    Rule rule;
    std::string_view code;  // stable for scripts: "unknown-key"
    Severity severity;      // a check may give one finding of the rule another
    std::string_view summary;
    std::string_view help;  // how to mend it
    std::string_view why;   // why it matters: what the library does with such a line
    // A small profile that gives the finding, and the same mended; complete,
    // so that a test runs the checks over both.
    std::string_view bad;
    std::string_view good;
    FixKind fix = FixKind::None;
    std::string_view fixes = {};  // what --fix writes, for a rule with a fix
};

// Example text with NUL bytes in it, which a plain literal would end at.
template <std::size_t N>
constexpr std::string_view Bytes(const char (&text)[N]) {
    return {text, N - 1};
}

inline constexpr RuleInfo kRules[] = {
    {.rule = Rule::NotAHeader,
     .code = "not-a-header",
     .severity = Severity::Error,
     .summary = "A line that opens a section header has no closing ']', so its keys belong to the section above.",
     .help = "Close the header with ']'.",
     .why = "A section header runs from '[' to the last ']' of its line. A line that starts with '[' but has no "
            "']' is no header: the library reads it as a key without '=' of the section above, and every key "
            "under it, up to the next header, belongs to that section too. The section it was meant to open "
            "gets none of them.",
     .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin\nOffice=Example GmbH\nCountry=1080\n",
     .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"},
    {.rule = Rule::KeyOutsideSection,
     .code = "key-outside-section",
     .severity = Severity::Warning,
     .summary = "A key stands above the first section header, where nothing reads it.",
     .help = "Move the key into its section, or start the line with ';' to make it a comment.",
     .why = "The library looks every key up in a named section. Keys above the first header belong to no "
            "section it reads, so none of them is ever read; usually a header was deleted, or lines were "
            "pasted at the top.",
     .bad = "TaxRates=Prices include VAT.\n[SalesInformation]\n",
     .good = "[SalesInformation]\nTaxRates=Prices include VAT.\n"},
    {.rule = Rule::InnerQuote,
     .code = "inner-quote",
     .severity = Severity::Warning,
     .summary = "The quotes at a value's two ends are dropped but those of their kind inside are kept, so the value "
                "reads otherwise than it looks.",
     .help = "Put quotes of the other kind around the value, or quote it once as a whole.",
     .why = "The library drops one pair of matching quotes that stand at both ends of a value, and keeps every "
            "other quote. A country list written \"1080\"|\"1014\" looks like two quoted entries but is read as "
            "1080\"|\"1014, whose two entries match no country.",
     .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
            "RegistrationLocalCountries=\"1080\"|\"1014\"\nRegistrationLocalPhoneNumber=030 5550 181\n",
     .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
             "RegistrationLocalCountries=1080|1014\nRegistrationLocalPhoneNumber=030 5550 181\n"},
    {.rule = Rule::UnbalancedQuote,
     .code = "unbalanced-quote",
     .severity = Severity::Warning,
     .summary = "A value opens a quote that its line never closes, so the quote is part of the value.",
     .help = "Close the quote, or drop it.",
     .why = "A quote at the start of a value is dropped only together with a matching quote at its end. When the "
            "line never closes it, the quote stays part of the value: a tax text or an office name shows it to "
            "every customer, and a number or a country list holding it reads otherwise.",
     .bad = "[SalesInformation]\nTaxRates=\"Prices include VAT.\n",
     .good = "[SalesInformation]\nTaxRates=\"Prices include VAT.\"\n"},
    {.rule = Rule::EmptyProfile,
     .code = "empty-profile",
     .severity = Severity::Warning,
     .summary = "The profile is empty, so every country gets the built-in office and the default web address.",
     .help = "Give the profile its offices, or name the profile meant.",
     .why = "The library answers a profile that holds nothing as it answers a missing one: every country gets "
            "the built-in office's contacts and the default web address. An empty file is most often a failed "
            "copy or a wrong path, not the profile meant.",
     .bad = "",
     .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"},
    {.rule = Rule::Utf16WithoutBom,
     .code = "utf16-without-bom",
     .severity = Severity::Error,
     .summary = "The file looks like UTF-16 without a byte-order mark, so it is read as 8-bit text whose names and "
                "values end at the first NUL byte.",
     .help = "Save the file as UTF-8, or as UTF-16 with its byte-order mark.",
     .why = "The library takes a file for UTF-16 by its byte-order mark (FF FE or FE FF) alone. Without it the "
            "file is read as 8-bit text in which every other byte of plain text is NUL, and names and values "
            "end at the first NUL, so no section or key is read as written.",
     .bad = Bytes("[\0O\0f\0f\0i\0c\0e\0s\0]\0\n\0B\0e\0r\0l\0i\0n\0=\0\n\0"
                  "[\0O\0f\0f\0i\0c\0e\0B\0e\0r\0l\0i\0n\0]\0\n\0"),
     .good = Bytes("\xff\xfe[\0O\0f\0f\0i\0c\0e\0s\0]\0\n\0B\0e\0r\0l\0i\0n\0=\0\n\0"
                   "[\0O\0f\0f\0i\0c\0e\0B\0e\0r\0l\0i\0n\0]\0\n\0")},
    {.rule = Rule::RepeatedSection,
     .code = "repeated-section",
     .severity = Severity::Error,
     .summary = "A section repeats the name of one above it, and only the first of a name is read: nothing is "
                "merged.",
     .help = "Move the repeated section's keys into the first one.",
     .why = "Only the first section of a name, in any letter case, is read; the keys of a later one are never "
            "looked at, and nothing is merged. Keys added in a second section of the same name at the end of "
            "the file change nothing.",
     .bad = "[SalesInformation]\nTaxRates=Prices include VAT.\n\n[SalesInformation]\nTaxRates=Prices exclude VAT.\n",
     .good = "[SalesInformation]\nTaxRates=Prices exclude VAT.\n"},
    {.rule = Rule::UnknownSection,
     .code = "unknown-section",
     .severity = Severity::Warning,
     .summary = "A section has no name, or a name a slip away from one the library reads, so its keys are never "
                "read.",
     .help = "Correct the section's name.",
     .why = "The library reads [Offices], the office sections that [Offices] names, [WebSites] and "
            "[SalesInformation], and no other section. A header without a name, or with a name a slip away "
            "from one of these, opens a section that is never read, and everything in it is lost.",
     .bad = "[WebSite]\nhttps://www.example.com/=0\n",
     .good = "[WebSites]\nhttps://www.example.com/=0\n"},
    {.rule = Rule::TrailingBlanks,
     .code = "trailing-blanks",
     .severity = Severity::Note,
     .summary = "A line ends in blanks, which the library drops from the name or value they follow.",
     .help = "Remove the blanks at the line's end; to keep blanks in a value, put quotes around it.",
     .why = "The library drops the blanks (spaces, tabs, vertical tabs and form feeds) at the end of a line, as "
            "it drops them around every name and value. Nothing is lost, but blanks meant as part of a value "
            "never reach a host, and blanks that no one sees make a change hard to spot in a review.",
     .bad = "[SalesInformation]\n; The line below ends in three blanks.\nTaxRates=Prices include VAT.   \n",
     .good = "[SalesInformation]\n; The line below ends with its text.\nTaxRates=Prices include VAT.\n",
     .fix = FixKind::Safe,
     .fixes = "removes the blanks at the line's end; what the library reads stays the same"},
    {.rule = Rule::SemicolonInValue,
     .code = "semicolon-in-value",
     .severity = Severity::Warning,
     .summary = "A value holds a ';' at its start or after a blank, where an end-of-line comment would start, and "
                "the library keeps it as text.",
     .help = "Put the comment on a line of its own that starts with ';', or quote the whole value if the ';' belongs "
             "to it.",
     .why = "Only a line that starts with ';' is a comment. A ';' later in a line is part of the value, so the "
            "library hands hosts the ';' and all that follows it, though other INI readers end a value at ' ;' "
            "and the profile reads well to its author.",
     .bad = "[SalesInformation]\nTaxRates=Prices include VAT. ; checked in May\n",
     .good = "[SalesInformation]\n; checked in May\nTaxRates=Prices include VAT.\n"},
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
     .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"},
    {.rule = Rule::EmptyKeyName,
     .code = "empty-key-name",
     .severity = Severity::Warning,
     .summary = "A line with no name before '=' names nothing, and in [Offices] or [WebSites] ends the list there.",
     .help = "Give the line its key name, or remove it.",
     .why = "A line that starts with '=' names no key, so nothing reads it. [Offices] and [WebSites] are read "
            "key by key in file order, and the walk stops at the first empty name: every office or web address "
            "listed after it is never read, and then the finding is an error.",
     .bad = "[WebSites]\nhttps://www.example.de/=1080\n=1014\nhttps://www.example.com/=0\n",
     .good = "[WebSites]\nhttps://www.example.de/=1080\nhttps://www.example.com/=0\n"},
    {.rule = Rule::RepeatedKey,
     .code = "repeated-key",
     .severity = Severity::Warning,
     .summary = "A key repeats one above it in its section, and only the first is read.",
     .help = "Keep one of the two lines.",
     .why = "When a section holds a key twice, in any letter case, the library reads the first and never the "
            "second, so an edit made to the lower line has no effect. In [WebSites] the first line's countries "
            "are read for both, and the lower line is never answered.",
     .bad = "[SalesInformation]\nTaxRates=Prices include VAT.\nTaxRates=Prices exclude VAT.\n",
     .good = "[SalesInformation]\nTaxRates=Prices exclude VAT.\n"},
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
     .fix = FixKind::Unsafe,
     .fixes = "renames the key to the one key the message names (\"did you mean\", \"write\"), unless the section "
              "holds that key already; unsafe, as the key is then read and what customers get changes"},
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
             "RegistrationForeignCountries=0\nRegistrationForeignPhoneNumber=30 5550 183\n"},
    {.rule = Rule::UnknownCountryEntry,
     .code = "unknown-country-entry",
     .severity = Severity::Error,
     .summary = "An entry of a country list matches no country: entries are compared as text with the identifiers.",
     .help = "Write the identifiers as 'vexmor countries' lists them, separated by '|'.",
     .why = "A country list is compared with each country's identifier as text: 01080, +1080, 1080abc or "
            "Germany never match 1080, and an entry holding a blank or a ',' is one entry, not two. The "
            "country meant is not served by the group or the web address.",
     .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
            "RegistrationLocalCountries=01080|1014\nRegistrationLocalPhoneNumber=030 5550 181\n",
     .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
             "RegistrationLocalCountries=1080|1014\nRegistrationLocalPhoneNumber=030 5550 181\n",
     .fix = FixKind::Safe,
     .fixes = "writes a zero-padded identifier without its leading zeros (01080 becomes 1080), so that the "
              "country it spells is listed"},
    {.rule = Rule::RepeatedOffice,
     .code = "repeated-office",
     .severity = Severity::Warning,
     .summary = "[Offices] lists an office again, and reading it twice adds nothing.",
     .help = "Remove the repeated line.",
     .why = "The offices are consulted in the order [Offices] lists them, names compared in any letter case. "
            "An office listed a second time gives nothing it did not give the first time; often another "
            "office was meant.",
     .bad = "[Offices]\nBerlin=\nberlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n",
     .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"},
    {.rule = Rule::MissingOfficeSection,
     .code = "missing-office-section",
     .severity = Severity::Error,
     .summary = "[Offices] lists an office that has no section of its own, so the office contributes nothing.",
     .help = "Add the office's section, or correct the office's name.",
     .why = "For each office that [Offices] lists, the library reads the section named Office and the office's "
            "name. When there is none, the office has no name, country or contact, and the countries it was "
            "meant to serve get another office's contacts or the built-in office's.",
     .bad = "[Offices]\nBerlin=\nParis=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n",
     .good = "[Offices]\nBerlin=\nParis=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n\n"
             "[OfficeParis]\nOffice=Example SARL\nCountry=1073\n",
     .fix = FixKind::Safe,
     .fixes = "appends the office's empty section at the end of the file, where no section's name is a slip "
              "away from it; the check then asks for its Office and Country"},
    {.rule = Rule::UnlistedOffice,
     .code = "unlisted-office",
     .severity = Severity::Error,
     .summary = "An office section is never read, because no office that [Offices] lists names it.",
     .help = "List the office in [Offices] with a line such as Berlin=, or correct the section's header.",
     .why = "An office section is read only for an office that [Offices] lists, up to its first line with an "
            "empty name. A section that no listed office names is never read, whatever it holds: its header "
            "has a slip or a ']' too many, or the office is missing from [Offices].",
     .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n\n"
            "[OfficeParis]\nOffice=Example SARL\nCountry=1073\n",
     .good = "[Offices]\nBerlin=\nParis=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n\n"
             "[OfficeParis]\nOffice=Example SARL\nCountry=1073\n"},
    {.rule = Rule::NoOfficeName,
     .code = "no-office-name",
     .severity = Severity::Warning,
     .summary = "An office has no Office name, so its contacts carry an empty office name.",
     .help = "Give the office its Office= name.",
     .why = "The Office key gives the name that every number and address of the office carries into the "
            "record. Without it, hosts show the office's contacts with an empty office name.",
     .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nCountry=1080\n",
     .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"},
    {.rule = Rule::NameCut,
     .code = "name-cut",
     .severity = Severity::Warning,
     .summary = "An office name is longer than the record keeps, so hosts get it cut.",
     .help = "Shorten the office name.",
     .why = "The record keeps at most 63 bytes of an office name, and hosts get a longer one cut there, in the "
            "middle of a word or even of a character of several bytes.",
     .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\n"
            "Office=Example Gesellschaft fuer Telekommunikation und Datenverarbeitung mbH\nCountry=1080\n",
     .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"},
    {.rule = Rule::MissingCountry,
     .code = "missing-country",
     .severity = Severity::Error,
     .summary = "An office has no Country, so it contributes nothing.",
     .help = "Give the office its Country= identifier.",
     .why = "An office is used only with the country it stands in, whose calling code callers from abroad "
            "dial. An office without Country, or with an empty one, contributes nothing at all.",
     .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\n",
     .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"},
    {.rule = Rule::UnknownCountry,
     .code = "unknown-country",
     .severity = Severity::Error,
     .summary = "An office's Country names no country of the table, so the office contributes nothing.",
     .help = "Write the identifier of the office's country, as 'vexmor countries' lists it.",
     .why = "An office's Country is looked up in the country table by its identifier. A country's name, or a "
            "number that is no identifier of the table, finds nothing, and the office contributes nothing.",
     .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=Germany\n",
     .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"},
    {.rule = Rule::CountryReadAs,
     .code = "country-read-as",
     .severity = Severity::Warning,
     .summary = "An office's Country is read as another text than written, such as 1080abc as 1080.",
     .help = "Write the country's identifier alone.",
     .why = "An office's Country is read as a number from its first characters, so 01080, +1080 and 1080abc "
            "are all read as 1080. The office works, but the line says something else than the library reads, "
            "and the same text in a country list matches nothing.",
     .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080 (Germany)\n",
     .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"},
    {.rule = Rule::NumberCut,
     .code = "number-cut",
     .severity = Severity::Warning,
     .summary = "A number is longer than the record keeps, so hosts get it cut.",
     .help = "Shorten the number.",
     .why = "The record keeps at most 63 bytes of a number. Hosts get a longer one cut, and a customer who "
            "reads it may dial an incomplete number.",
     .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
            "RegistrationLocalCountries=1080\n"
            "RegistrationLocalPhoneNumber=030 5550 181 (Monday to Friday 8:00 to 18:00, Saturday 9:00 to 13:00)\n",
     .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
             "RegistrationLocalCountries=1080\nRegistrationLocalPhoneNumber=030 5550 181\n"},
    {.rule = Rule::AddressCut,
     .code = "address-cut",
     .severity = Severity::Warning,
     .summary = "An address is longer than the record keeps, so hosts get it cut.",
     .help = "Shorten the address.",
     .why = "The record keeps at most 255 bytes of an address, its lines and their '|' counted: the lines at "
            "its end are lost, or cut.",
     .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
            "RegistrationLocalCountries=1080\n"
            "RegistrationLocalMailAddress=Example GmbH|@Department@|Abteilung Kundendienst und Reklamationen|"
            "Gebaeude C, Eingang Nord, 3. Obergeschoss|Musterweg 1-17|Gewerbepark Sued|Industriestrasse 250|"
            "10115 Berlin-Mitte|Postfach 12 34 56|Bundesrepublik Deutschland|Germany, Allemagne, Alemania, "
            "Germania\n",
     .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
             "RegistrationLocalCountries=1080\n"
             "RegistrationLocalMailAddress=Example GmbH|@Department@|Musterweg 1|10115 Berlin\n"},
    {.rule = Rule::GroupWithoutContacts,
     .code = "group-without-contacts",
     .severity = Severity::Warning,
     .summary = "A group lists countries but gives no number or address, so it serves nothing.",
     .help = "Give the group its numbers or its address, or remove its country list.",
     .why = "A group's Countries key says which countries the group serves, and its numbers and address are "
            "what it serves them. A group that lists countries but gives nothing leaves them to another "
            "office's contacts or the built-in office's.",
     .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
            "RegistrationLocalCountries=1080\n",
     .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
             "RegistrationLocalCountries=1080\nRegistrationLocalPhoneNumber=030 5550 181\n"},
    {.rule = Rule::ContactsWithoutCountries,
     .code = "contacts-without-countries",
     .severity = Severity::Warning,
     .summary = "A group gives numbers or an address but no country list, so they are never used.",
     .help = "List the group's countries in its Countries key.",
     .why = "A group serves only the countries its Countries key lists. The numbers and the address of a group "
            "without that key, or with it empty, reach no country at all.",
     .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
            "RegistrationForeignPhoneNumber=30 5550 183\n",
     .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
             "RegistrationForeignCountries=0\nRegistrationForeignPhoneNumber=30 5550 183\n"},
    {.rule = Rule::FreeWithoutNumber,
     .code = "free-without-number",
     .severity = Severity::Warning,
     .summary = "A toll-free setting is given for a number that the office leaves empty.",
     .help = "Give the number, or remove the setting.",
     .why = "A toll-free setting says whether the number of its name is free to call. Without that number it "
            "applies to nothing; most often the number's key is misspelt, or the setting was copied from "
            "another group.",
     .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
            "RegistrationLocalCountries=1080\nRegistrationLocalPhoneNumber=030 5550 181\n"
            "RegistrationLocalHelpFree=1\n",
     .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
             "RegistrationLocalCountries=1080\nRegistrationLocalPhoneNumber=030 5550 181\n"
             "RegistrationLocalHelpNumber=0800 5550 182\nRegistrationLocalHelpFree=1\n"},
    {.rule = Rule::FreeValue,
     .code = "free-value",
     .severity = Severity::Warning,
     .summary = "A toll-free setting is neither 0 nor 1, and is read as the number it starts with, 0 when none.",
     .help = "Write 1 for toll-free, 0 for not.",
     .why = "A toll-free setting is read as a whole number, from its first characters: yes and true are read "
            "as 0, so the number shows as one that costs, and 2 is handed on to hosts as 2.",
     .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
            "InstantSalesLocalCountries=1080\nInstantSalesLocalHelpNumber=0800 5550 182\n"
            "InstantSalesLocalHelpFree=yes\n",
     .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
             "InstantSalesLocalCountries=1080\nInstantSalesLocalHelpNumber=0800 5550 182\n"
             "InstantSalesLocalHelpFree=1\n"},
    {.rule = Rule::WebSiteCut,
     .code = "web-site-cut",
     .severity = Severity::Warning,
     .summary = "A web address is longer than the record's WebSite keeps, so the record gets it cut.",
     .help = "Shorten the web address.",
     .why = "GetWebSite hands out a web address whole, but the record's WebSite field keeps only its first 255 "
            "bytes: a host that reads the record opens a cut address.",
     .bad = "[WebSites]\nhttps://www.example.com/de-de/kundendienst/registrierung/haeufig-gestellte-fragen/"
            "telefonnummern-und-anschriften-fuer-anrufer-aus-dem-ausland/modem-telefon-fax-und-hilfe/"
            "deutschland-oesterreich-schweiz-liechtenstein/kontakt/anfahrt/oeffnungszeiten/feiertage/=1080\n",
     .good = "[WebSites]\nhttps://www.example.com/de-de/kundendienst/=1080\n"},
    {.rule = Rule::EmptyCountryList,
     .code = "empty-country-list",
     .severity = Severity::Warning,
     .summary = "A web address lists no country, so it is never answered.",
     .help = "List the countries' identifiers, or 0 for every country.",
     .why = "A key of [WebSites] is a web address, and its value the countries it is for. A web address that "
            "lists no country is no country's, and is never answered.",
     .bad = "[WebSites]\nhttps://www.example.de/=\n",
     .good = "[WebSites]\nhttps://www.example.de/=1080\n"},
    {.rule = Rule::WebSiteComment,
     .code = "web-site-comment",
     .severity = Severity::Error,
     .summary = "A key of [WebSites] starts with '#', which starts no comment, so it is the web address of the "
                "countries it lists.",
     .help = "Start a comment line with ';'.",
     .why = "Comment lines start with ';'. A line of [WebSites] that starts with '#' is a web address like any "
            "other, and the countries it lists are answered with it, '#' and all.",
     .bad = "[WebSites]\n#https://old.example.com/=0\nhttps://www.example.com/=0\n",
     .good = "[WebSites]\n;https://old.example.com/=0\nhttps://www.example.com/=0\n"},
    {.rule = Rule::WebSiteEquals,
     .code = "web-site-equals",
     .severity = Severity::Error,
     .summary = "A web address holds '=', where its key ends, so the rest of it is read as its country list.",
     .help = "Use a web address without '='.",
     .why = "A key ends at its line's first '=', so a web address cannot hold one: in "
            "https://www.example.com/?lang=de=1080 the address is https://www.example.com/?lang and the country "
            "list de=1080, which matches no country.",
     .bad = "[WebSites]\nhttps://www.example.com/?lang=de=1080\n",
     .good = "[WebSites]\nhttps://www.example.com/de/=1080\n"},
    {.rule = Rule::WebSiteUnreachable,
     .code = "web-site-unreachable",
     .severity = Severity::Warning,
     .summary = "A web address is never answered, as the keys above it already cover every country it lists.",
     .help = "Remove the key, or move it above the keys that cover its countries.",
     .why = "Each country gets the first key of [WebSites], in file order, that lists it. A key whose countries "
            "the keys above it all list already is never answered; most often a key for every country (0) "
            "stands above the ones for a few.",
     .bad = "[WebSites]\nhttps://www.example.com/=0\nhttps://www.example.de/=1080\n",
     .good = "[WebSites]\nhttps://www.example.de/=1080\nhttps://www.example.com/=0\n"},
    {.rule = Rule::TaxCut,
     .code = "tax-cut",
     .severity = Severity::Warning,
     .summary = "The tax text is longer than the record's TaxInformation keeps, or than GetTaxInformation hands "
                "out.",
     .help = "Shorten the tax text.",
     .why = "GetTaxInformation hands out at most the first 259 bytes of the tax text, and the record's "
            "TaxInformation field keeps its first 255: hosts get a longer text cut.",
     .bad = "[SalesInformation]\nTaxRates=Prices include VAT at the rate of the country the order is delivered "
            "to; orders delivered outside the European Union carry no VAT, but may be charged import duties and "
            "taxes by the country of delivery, which are due on delivery and which we cannot refund to you.\n",
     .good = "[SalesInformation]\nTaxRates=Prices include VAT; orders delivered outside the European Union may "
             "be charged import duties on delivery.\n"},
    {.rule = Rule::NulByte,
     .code = "nul-byte",
     .severity = Severity::Warning,
     .summary = "A NUL byte ends a section name, a key name or a value where it stands.",
     .help = "Remove the NUL byte, and check the encoding the file was saved in.",
     .why = "Names and values are handed on as C strings, which end at a NUL byte, so the library reads a name "
            "or a value only up to its first one. A NUL byte in a text file most often means that it was saved "
            "in another encoding, or damaged.",
     .bad = Bytes("[SalesInformation]\nTaxRates=Prices include\0 VAT.\n"),
     .good = "[SalesInformation]\nTaxRates=Prices include VAT.\n"},
    {.rule = Rule::ControlCharacter,
     .code = "control-character",
     .severity = Severity::Warning,
     .summary = "A text that hosts get holds a control character, which they show as nothing or as garbage.",
     .help = "Remove the control character.",
     .why = "Hosts get an office's name, numbers and addresses, the web addresses and the tax text as they "
            "stand. A control character in one (an escape, a bell, DEL; a tab is fine) shows as nothing or as a "
            "box, or acts on a terminal; such characters most often come with copy and paste.",
     .bad = "[SalesInformation]\nTaxRates=\x1b[1mPrices include VAT.\x1b[0m\n",
     .good = "[SalesInformation]\nTaxRates=Prices include VAT.\n"},
    {.rule = Rule::EmptyNumber,
     .code = "empty-number",
     .severity = Severity::Note,
     .summary = "Countries end with an empty number for a contact: no office gives one, and the built-in office's "
                "own entry is empty.",
     .help = "Nothing to mend unless those countries should have the number: then give it in a group that lists "
             "them.",
     .why = "A contact that no office of the profile gives a country is taken from the built-in office, whose "
            "entries for some contacts are themselves empty (such as its telephone and help numbers for "
            "callers abroad): those countries get no number. That may be meant; the note names the countries, "
            "and JSON lists them all.",
     .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
            "RegistrationLocalCountries=1080\nRegistrationLocalPhoneNumber=030 5550 181\n",
     .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
             "RegistrationForeignCountries=0\nRegistrationForeignModemNumber=30 5550 180\n"
             "RegistrationForeignPhoneNumber=30 5550 183\nRegistrationForeignHelpNumber=30 5550 184\n"
             "InstantSalesForeignCountries=0\nInstantSalesForeignPhoneNumber=30 5550 185\n"
             "InstantSalesForeignHelpNumber=30 5550 186\n"},
    {.rule = Rule::EmptyAddress,
     .code = "empty-address",
     .severity = Severity::Note,
     .summary = "Countries end with an empty address for a contact: no office gives one, and the built-in "
                "office's own entry is empty.",
     .help = "Nothing to mend unless those countries should have the address: then give it in a group that "
             "lists them.",
     .why = "An address that no office of the profile gives a country is taken from the built-in office. The "
            "built-in office as built has an address for every country, so this note stays silent unless a "
            "build gives it an empty one.",
     .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
            "RegistrationLocalCountries=1080\n"
            "RegistrationLocalMailAddress=Example GmbH|@Department@|Musterweg 1|10115 Berlin\n",
     .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
             "RegistrationForeignCountries=0\n"
             "RegistrationForeignMailAddress=Example GmbH|@Department@|Musterweg 1|10115 Berlin|Germany\n"
             "InstantSalesForeignCountries=0\n"
             "InstantSalesForeignMailAddress=Example GmbH|@Department@|Musterweg 1|10115 Berlin|Germany\n"},
    {.rule = Rule::OfficeUnreachable,
     .code = "office-unreachable",
     .severity = Severity::Warning,
     .summary = "No country's answer names an office: for every country its groups list, other offices already "
                "give each contact it gives.",
     .help = "Remove the office, or list it in [Offices] above the offices that serve its countries.",
     .why = "For each contact the library takes the first office, in [Offices] order, whose Local group lists the "
            "country, else the first whose Foreign group does. An office whose every country already has each of "
            "its contacts from an earlier office (or from a Local group over its Foreign one) is never answered: "
            "its section is edited and reviewed, but no caller ever gets what it says.",
     .bad = "[Offices]\nBerlin=\nBackup=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
            "RegistrationLocalCountries=1080\nRegistrationLocalPhoneNumber=030 5550 181\n\n[OfficeBackup]\n"
            "Office=Backup GmbH\nCountry=1080\nRegistrationLocalCountries=1080\n"
            "RegistrationLocalPhoneNumber=030 5550 182\n",
     .good = "[Offices]\nBerlin=\nBackup=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
             "RegistrationLocalCountries=1080\nRegistrationLocalPhoneNumber=030 5550 181\n\n[OfficeBackup]\n"
             "Office=Backup GmbH\nCountry=1080\nRegistrationLocalCountries=1014\n"
             "RegistrationLocalPhoneNumber=030 5550 182\n"},
    {.rule = Rule::ForeignOwnCountry,
     .code = "foreign-own-country",
     .severity = Severity::Warning,
     .summary = "A Foreign group lists its office's own country, so callers there get its numbers from abroad, "
                "with an international prefix and calling code ahead.",
     .help = "List the country in the service's Local group, with numbers dialled within the country, and remove it "
             "from the Foreign group.",
     .why = "The library dials a Foreign group's number with the caller's international access prefix and the "
            "office country's calling code ahead, also for a caller in the office's own country, though the "
            "office is local to them. Where Local groups answer every contact there, the entry changes nothing "
            "and the finding is a note. A list of 0 is no finding.",
     .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
            "RegistrationForeignCountries=1080|1014\nRegistrationForeignPhoneNumber=30 5550 183\n",
     .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
             "RegistrationForeignCountries=1014\nRegistrationForeignPhoneNumber=30 5550 183\n"},
    {.rule = Rule::InvalidNumber,
     .code = "invalid-number",
     .severity = Severity::Warning,
     .summary = "A number is no valid number of its office's country to libphonenumber.",
     .help = "Correct the number; for a number that is real but newer than libphonenumber's metadata, put a line "
             "'; vexmor-ignore invalid-number' right above it.",
     .why = "The numbers are what customers dial. A Local group's number is read as dialled inside the office's "
            "country, a Foreign group's as dialled behind the country's calling code, with libphonenumber's "
            "metadata (the system's, Debian 12's 8.12). Offices whose country has no region in the country "
            "table, or another calling code there than libphonenumber's, are not checked.",
     .bad = "[Offices]\nLondon=\n\n[OfficeLondon]\nOffice=Example Ltd\nCountry=1220\n"
            "RegistrationLocalCountries=1220\nRegistrationLocalPhoneNumber=020 7946 019\n",
     .good = "[Offices]\nLondon=\n\n[OfficeLondon]\nOffice=Example Ltd\nCountry=1220\n"
             "RegistrationLocalCountries=1220\nRegistrationLocalPhoneNumber=020 7946 0190\n"},
    {.rule = Rule::TollFreeMismatch,
     .code = "toll-free-mismatch",
     .severity = Severity::Note,
     .summary = "A number's toll-free flag disagrees with the kind of number libphonenumber knows it as.",
     .help = "Set the number's Free key to 1 for a toll-free number, and to 0 (or leave it out) for any other.",
     .why = "Hosts tell their users whether a call is free from the flag alone. A toll-free number whose Free key "
            "is not 1 is shown as costing, and a premium-rate or ordinary number flagged 1 as free. The kind of "
            "number is libphonenumber's, and offices are skipped as for invalid-number.",
     .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
            "RegistrationLocalCountries=1080\nRegistrationLocalHelpNumber=0800 5550 182\nRegistrationLocalHelpFree=0\n",
     .good =
         "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
         "RegistrationLocalCountries=1080\nRegistrationLocalHelpNumber=0800 5550 182\nRegistrationLocalHelpFree=1\n"},
    {.rule = Rule::UnusedSuppression,
     .code = "unused-suppression",
     .severity = Severity::Note,
     .summary = "A suppression comment names a code that has no finding where the comment applies.",
     .help = "Remove the code from the comment, or the comment; a vexmor-ignore comment goes right above the "
             "line it is for.",
     .why = "A vexmor-ignore comment is meant for a finding that is there. Once the line is mended, or when the "
            "comment stands above another line than meant, it suppresses nothing, and later it would hide a "
            "new finding of that code without anyone seeing it.",
     .bad = "[SalesInformation]\n; vexmor-ignore repeated-key\nTaxRates=Prices include VAT.\n",
     .good = "[SalesInformation]\nTaxRates=Prices include VAT.\n"},
    {.rule = Rule::InvalidSuppression,
     .code = "invalid-suppression",
     .severity = Severity::Warning,
     .summary = "A suppression comment names no code, or a code that is no rule's, so it suppresses nothing.",
     .help = "Write the codes as 'vexmor check --list-rules' lists them, separated by ','.",
     .why = "vexmor-ignore and vexmor-ignore-file take the codes that 'vexmor check --list-rules' lists. A "
            "misspelt code suppresses nothing, and the finding meant still shows; a comment that starts like "
            "a directive but is none is most likely a directive misspelt.",
     .bad = "[SalesInformation]\nTaxRates=Prices include VAT.\n; vexmor-ignore unknwn-key (read by our own host)\n"
            "TaxNote=Ask us about VAT refunds.\n",
     .good = "[SalesInformation]\nTaxRates=Prices include VAT.\n; vexmor-ignore unknown-key (read by our own host)\n"
             "TaxNote=Ask us about VAT refunds.\n"},
};

// A rule added to the enum needs its row, in the enum's order, with a code of
// its own.
constexpr bool RulesInEnumOrder() {
    for (std::size_t i = 0; i < std::size(kRules); ++i) {
        if (kRules[i].rule != static_cast<Rule>(i)) return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (kRules[j].code == kRules[i].code) return false;
        }
    }
    return std::size(kRules) == static_cast<std::size_t>(Rule::Count);
}
static_assert(RulesInEnumOrder(), "kRules needs one row per Rule, in its order, each with its own code");

// Every rule says why it matters and shows a profile that passes (the one
// that fails may be the empty file); a rule with a fix says what it writes.
constexpr bool RulesDocumented() {
    for (const RuleInfo& info : kRules) {
        if (info.summary.empty() || info.help.empty() || info.why.empty() || info.good.empty()) return false;
        if ((info.fix == FixKind::None) != info.fixes.empty()) return false;
    }
    return true;
}
static_assert(RulesDocumented(), "each row of kRules needs its why, its passing example and, with a fix, its fixes");

constexpr const RuleInfo& RuleOf(Rule rule) {
    return kRules[static_cast<std::size_t>(rule)];
}

// The rule whose code is `code`, exactly; null for none.
constexpr const RuleInfo* RuleByCode(std::string_view code) {
    for (const RuleInfo& info : kRules) {
        if (info.code == code) return &info;
    }
    return nullptr;
}

// A finding of `rule`, at the rule's severity.
inline Finding RuleFinding(Rule rule, std::uint32_t line, std::string message) {
    const RuleInfo& info = RuleOf(rule);
    Finding finding;
    finding.line = line;
    finding.severity = info.severity;
    finding.code = std::string(info.code);
    finding.message = std::move(message);
    return finding;
}

}  // namespace vexmor::tool

#endif
