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
    Count,  // no rule: how many there are
};

struct RuleInfo {
    Rule rule;
    std::string_view code;  // stable for scripts: "unknown-key"
    Severity severity;      // a check may give one finding of the rule another
    std::string_view summary;
    std::string_view help;  // how to mend it
};

inline constexpr RuleInfo kRules[] = {
    {Rule::NotAHeader, "not-a-header", Severity::Error,
     "A line that opens a section header has no closing ']', so its keys belong to the section above.",
     "Close the header with ']'."},
    {Rule::KeyOutsideSection, "key-outside-section", Severity::Warning,
     "A key stands above the first section header, where nothing reads it.",
     "Move the key into its section, or start the line with ';' to make it a comment."},
    {Rule::InnerQuote, "inner-quote", Severity::Warning,
     "The quotes at a value's two ends are dropped but those of their kind inside are kept, so the value reads "
     "otherwise than it looks.",
     "Put quotes of the other kind around the value, or quote it once as a whole."},
    {Rule::UnbalancedQuote, "unbalanced-quote", Severity::Warning,
     "A value opens a quote that its line never closes, so the quote is part of the value.",
     "Close the quote, or drop it."},
    {Rule::EmptyProfile, "empty-profile", Severity::Warning,
     "The profile is empty, so every country gets the built-in office and the default web address.",
     "Give the profile its offices, or name the profile meant."},
    {Rule::Utf16WithoutBom, "utf16-without-bom", Severity::Error,
     "The file looks like UTF-16 without a byte-order mark, so it is read as 8-bit text whose names and values end "
     "at the first NUL byte.",
     "Save the file as UTF-8, or as UTF-16 with its byte-order mark."},
    {Rule::RepeatedSection, "repeated-section", Severity::Error,
     "A section repeats the name of one above it, and only the first of a name is read: nothing is merged.",
     "Move the repeated section's keys into the first one."},
    {Rule::UnknownSection, "unknown-section", Severity::Warning,
     "A section has no name, or a name a slip away from one the library reads, so its keys are never read.",
     "Correct the section's name."},
    // Why it matters: other INI readers end a value at ' ;', so a profile
    // that reads well to its author hands hosts the comment as text.
    {Rule::SemicolonInValue, "semicolon-in-value", Severity::Warning,
     "A value holds a ';' at its start or after a blank, where an end-of-line comment would start; only a line "
     "that starts with ';' is a comment, so the library keeps the ';' and what follows as part of the value.",
     "Put the comment on a line of its own that starts with ';', or quote the whole value if the ';' belongs to "
     "it."},
    {Rule::NoEquals, "no-equals", Severity::Error,
     "A key's line has no '=', so the key is not listed, or reads as empty (0 for a toll-free setting).",
     "Write '=' after the key's name, and its value after the '='."},
    {Rule::EmptyKeyName, "empty-key-name", Severity::Warning,
     "A line with no name before '=' names nothing, and in [Offices] or [WebSites] ends the list there.",
     "Give the line its key name, or remove it."},
    {Rule::RepeatedKey, "repeated-key", Severity::Warning,
     "A key repeats one above it in its section, and only the first is read.", "Keep one of the two lines."},
    {Rule::UnknownKey, "unknown-key", Severity::Error, "A key is no key of its section, so it is never read.",
     "Correct the key's name (the message names the key probably meant), or remove the line."},
    {Rule::ValueCut, "value-cut", Severity::Warning,
     "A country list is longer than the library reads of a value, so the entries beyond that are lost.",
     "Shorten the list; 0 stands for every country."},
    {Rule::UnknownCountryEntry, "unknown-country-entry", Severity::Error,
     "An entry of a country list matches no country: entries are compared as text with the identifiers.",
     "Write the identifiers as 'vexmor countries' lists them, separated by '|'."},
    {Rule::RepeatedOffice, "repeated-office", Severity::Warning,
     "[Offices] lists an office again, and reading it twice adds nothing.", "Remove the repeated line."},
    {Rule::MissingOfficeSection, "missing-office-section", Severity::Error,
     "[Offices] lists an office that has no section of its own, so the office contributes nothing.",
     "Add the office's section, or correct the office's name."},
    {Rule::UnlistedOffice, "unlisted-office", Severity::Error,
     "An office section is never read, because no office that [Offices] lists names it.",
     "List the office in [Offices] with a line such as Berlin=, or correct the section's header."},
    {Rule::NoOfficeName, "no-office-name", Severity::Warning,
     "An office has no Office name, so its contacts carry an empty office name.", "Give the office its Office= name."},
    {Rule::NameCut, "name-cut", Severity::Warning,
     "An office name is longer than the record keeps, so hosts get it cut.", "Shorten the office name."},
    {Rule::MissingCountry, "missing-country", Severity::Error, "An office has no Country, so it contributes nothing.",
     "Give the office its Country= identifier."},
    {Rule::UnknownCountry, "unknown-country", Severity::Error,
     "An office's Country names no country of the table, so the office contributes nothing.",
     "Write the identifier of the office's country, as 'vexmor countries' lists it."},
    {Rule::CountryReadAs, "country-read-as", Severity::Warning,
     "An office's Country is read as another text than written, such as 1080abc as 1080.",
     "Write the country's identifier alone."},
    {Rule::NumberCut, "number-cut", Severity::Warning, "A number is longer than the record keeps, so hosts get it cut.",
     "Shorten the number."},
    {Rule::AddressCut, "address-cut", Severity::Warning,
     "An address is longer than the record keeps, so hosts get it cut.", "Shorten the address."},
    {Rule::GroupWithoutContacts, "group-without-contacts", Severity::Warning,
     "A group lists countries but gives no number or address, so it serves nothing.",
     "Give the group its numbers or its address, or remove its country list."},
    {Rule::ContactsWithoutCountries, "contacts-without-countries", Severity::Warning,
     "A group gives numbers or an address but no country list, so they are never used.",
     "List the group's countries in its Countries key."},
    {Rule::FreeWithoutNumber, "free-without-number", Severity::Warning,
     "A toll-free setting is given for a number that the office leaves empty.",
     "Give the number, or remove the setting."},
    {Rule::FreeValue, "free-value", Severity::Warning,
     "A toll-free setting is neither 0 nor 1, and is read as the number it starts with, 0 when none.",
     "Write 1 for toll-free, 0 for not."},
    {Rule::WebSiteCut, "web-site-cut", Severity::Warning,
     "A web address is longer than the record's WebSite keeps, so the record gets it cut.", "Shorten the web address."},
    {Rule::EmptyCountryList, "empty-country-list", Severity::Warning,
     "A web address lists no country, so it is never answered.",
     "List the countries' identifiers, or 0 for every country."},
    {Rule::WebSiteComment, "web-site-comment", Severity::Error,
     "A key of [WebSites] starts with '#', which starts no comment, so it is the web address of the countries it "
     "lists.",
     "Start a comment line with ';'."},
    {Rule::WebSiteEquals, "web-site-equals", Severity::Error,
     "A web address holds '=', where its key ends, so the rest of it is read as its country list.",
     "Use a web address without '='."},
    {Rule::WebSiteUnreachable, "web-site-unreachable", Severity::Warning,
     "A web address is never answered, as the keys above it already cover every country it lists.",
     "Remove the key, or move it above the keys that cover its countries."},
    {Rule::TaxCut, "tax-cut", Severity::Warning,
     "The tax text is longer than the record's TaxInformation keeps, or than GetTaxInformation hands out.",
     "Shorten the tax text."},
    {Rule::NulByte, "nul-byte", Severity::Warning,
     "A NUL byte ends a section name, a key name or a value where it stands.",
     "Remove the NUL byte, and check the encoding the file was saved in."},
    {Rule::ControlCharacter, "control-character", Severity::Warning,
     "A text that hosts get holds a control character, which they show as nothing or as garbage.",
     "Remove the control character."},
    {Rule::EmptyNumber, "empty-number", Severity::Note,
     "Countries end with an empty number for a contact: no office gives one, and the built-in office's own entry "
     "is empty.",
     "Nothing to mend unless those countries should have the number: then give it in a group that lists them."},
    {Rule::EmptyAddress, "empty-address", Severity::Note,
     "Countries end with an empty address for a contact: no office gives one, and the built-in office's own entry "
     "is empty.",
     "Nothing to mend unless those countries should have the address: then give it in a group that lists them."},
    // Why it matters: the office's section is edited and reviewed, yet no
    // caller ever gets what it says, so its mistakes and its fixes go unseen.
    {Rule::OfficeUnreachable, "office-unreachable", Severity::Warning,
     "No country's answer names an office: for every country its groups list, other offices already give each "
     "contact it gives (earlier ones, or a Local group over a Foreign one).",
     "Remove the office, or list it in [Offices] above the offices that serve its countries."},
    // Why it matters: the library dials a Foreign group's number with the
    // caller's international prefix and the calling code, also for a caller
    // in the office's own country. A note where a Local group answers every
    // contact there, so the entry changes nothing.
    {Rule::ForeignOwnCountry, "foreign-own-country", Severity::Warning,
     "A Foreign group lists the office's own country by its identifier, so callers there get its numbers from "
     "abroad, with an international prefix and calling code ahead, though the office is local to them; a note "
     "where Local groups answer every contact it gives there, which makes the entry moot. A list of 0 is no "
     "finding.",
     "List the country in the service's Local group, with numbers dialled within the country, and remove it from "
     "the Foreign group."},
    // Why it matters: a number that cannot be dialled is what a customer
    // sees first. The check uses libphonenumber's metadata as the system's
    // libphonenumber has it (Debian's 8.12), and is skipped for an office
    // whose country has no region, or whose calling code in the country table
    // is not libphonenumber's for its region (those numbers would be judged
    // behind another code than the library dials).
    {Rule::InvalidNumber, "invalid-number", Severity::Warning,
     "A number is no valid number of its office's country to libphonenumber: a local number as dialled inside the "
     "country, a foreign one as dialled behind the country's calling code. Offices whose country has no region, or "
     "another calling code in the country table than libphonenumber's, are not checked.",
     "Correct the number; for a number that is real but newer than libphonenumber's metadata, put a line "
     "'; vexmor-ignore invalid-number' right above it."},
    // Why it matters: hosts tell their users whether a call is free from the
    // flag alone; the kind of number is libphonenumber's, skipped as above.
    {Rule::TollFreeMismatch, "toll-free-mismatch", Severity::Note,
     "A number's toll-free flag disagrees with the kind of number libphonenumber knows it as: a toll-free number "
     "whose Free key is not 1, or a number flagged toll-free that is not (premium-rate, fixed-line, ...).",
     "Set the number's Free key to 1 for a toll-free number, and to 0 (or leave it out) for any other."},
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

constexpr const RuleInfo& RuleOf(Rule rule) {
    return kRules[static_cast<std::size_t>(rule)];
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
