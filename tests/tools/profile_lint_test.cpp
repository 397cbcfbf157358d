// The profile linter on small profiles: each case is a profile's text and the
// findings it must give, by line and kind, with the words that matter.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "vexmor/lint/profile_fix.h"
#include "vexmor/lint/profile_lint.h"
#include "vexmor/lint/rules.h"
#include "vexmor/lint/suppressions.h"

namespace vexmor::tool {
namespace {

struct Expected {
    std::uint32_t line;
    const char* code;
    const char* says = "";           // part of the message, when its words matter
    std::uint32_t column = 0;        // for a finding about one place on its line
    const char* severity = nullptr;  // when a rule's findings differ in it
};

struct LintCase {
    const char* name;
    std::string profile;
    std::vector<Expected> findings;
};

std::ostream& operator<<(std::ostream& out, const LintCase& lintCase) {
    return out << lintCase.name;
}

std::string Repeat(char c, std::size_t count) {
    return std::string(count, c);
}

// A listed office with a country, so that only the lines under test give findings.
std::string Office(const std::string& lines) {
    return "[Offices]\nA=\n[OfficeA]\nOffice=A\nCountry=1080\n" + lines;
}

// An office named `name` in `country`, listed after those before it.
std::string OfficeIn(const std::string& name, const std::string& country, const std::string& lines) {
    return "[Office" + name + "]\nOffice=" + name + "\nCountry=" + country + "\n" + lines;
}

std::vector<LintCase> Cases() {
    using namespace std::string_literals;  // "...\0..."s keeps the NUL bytes
    return {
        {"office keys in any letter case, quotes, blanks and comments are fine",
         Office("registrationlocalcountries = 1080 | 1222 \n"
                "; RegistrationLocalPhonNumber=a comment\n"
                "REGISTRATIONLOCALPHONENUMBER=\"" +
                Repeat('1', 63) + "\"\n"),
         // The blank that ends line 6 is dropped, and worth a note only.
         {{6, "trailing-blanks", "ends in 1 blank, which the library drops", 41}}},

        // Keys that are no key of an office section, and what was meant.
        {"a slip of a letter",
         Office("RegistrationLocalPhonNumber=1\n"),
         {{6, "unknown-key", "did you mean RegistrationLocalPhoneNumber?", 1}}},
        {"words in the wrong order",
         Office("LocalRegistrationPhoneNumber=1\nRegistrationLocalFreePhone=1\n"),
         {{6, "unknown-key", "wrong order: write RegistrationLocalPhoneNumber", 1},
          {7, "unknown-key", "wrong order: write RegistrationLocalPhoneFree", 1}}},
        {"Number and Free in one key",
         Office("RegistrationLocalPhoneFreeNumber=1\n"),
         {{6, "unknown-key", "RegistrationLocalPhoneNumber holds the number, RegistrationLocalPhoneFree is 1", 1}}},
        {"a word missing",
         Office("RegistrationPhoneNumber=1\nInstantSalesForeignFax=1\n"),
         {{6, "unknown-key",
           "no group word (Local or Foreign): did you mean "
           "RegistrationLocalPhoneNumber?",
           1},
          {7, "unknown-key",
           "Fax needs Number or Free after it: did you mean "
           "InstantSalesForeignFaxNumber?",
           1}}},
        {"slips and wrong order at once",
         Office("Foreign_Registration_Mail_Adress=x\n"),
         {{6, "unknown-key", "did you mean RegistrationForeignMailAddress?", 1}}},
        {"nothing near, and '#' which starts no comment",
         Office("Notes=call first\n#RegistrationLocalCountries=0\n"),
         {{6, "unknown-key", "Notes is not an office key, so it is never read", 1},
          {7, "unknown-key", "a comment line starts with ';'", 1}}},
        {"keys without '=' read as empty and hide the line that follows",
         Office("RegistrationLocalPhoneNumber\nRegistrationLocalPhoneNumber=1\n"
                "RegistrationLocalCountries=1080\n"),
         {{6, "no-equals", "reads as empty", 1},
          {7, "repeated-key", "repeats line 6", 1},
          {8, "group-without-contacts", "", 1}}},

        // Offices and their sections.
        {"listed without a section, and a section nobody lists",
         "[Offices]\nBerlin=\n[OfficeBerln]\nCountry=1080\n",
         {{2, "missing-office-section", "did you mean [OfficeBerln]?", 1},
          {3, "unlisted-office", "[Offices] does not list Berln", 1}}},
        {"office names as the key list gives them",
         "[Offices]\nParis\nberlin=\nBERLIN=\n=\nRome=\n[OfficeBerlin]\nOffice=B\nCountry=1080\n"
         "[OfficeRome]\nOffice=R\nCountry=1104\n[OfficeParis]\nOffice=P\nCountry=1073\n"
         "[Office Madrid]\n",
         {{2, "no-equals", "write Paris=", 1},
          {4, "repeated-office", "first on line 3", 1},
          {5, "empty-key-name", "1 key after it is never read (Rome)", 1},
          {10, "unlisted-office", "only after a line with no key name", 1},
          {13, "unlisted-office", "on a line without '='", 1},
          {16, "unlisted-office", "drops the blanks", 1}}},
        {"office sections without [Offices]",
         "[OfficeA]\nCountry=1080\n",
         {{1, "unlisted-office", "there is no [Offices] section", 1}}},

        // The office's own keys.
        {"no name, no country",
         "[Offices]\nA=\nB=\n[OfficeA]\nTax=x\n[OfficeB]\nOffice=B\nCountry=\n",
         {{4, "no-office-name", "", 1}, {4, "missing-country", "", 1}, {8, "missing-country", "", 1}}},
        {"countries as the table's lookup by text reads them",
         "[Offices]\nA=\nB=\nC=\nD=\nE=\n"
         "[OfficeA]\nOffice=A\nCountry=1080abc\n[OfficeB]\nOffice=B\nCountry=+1080\n"
         "[OfficeC]\nOffice=C\nCountry=01080\n[OfficeD]\nOffice=D\nCountry=999\n"
         "[OfficeE]\nOffice=E\nCountry=Germany\n",
         {{9, "country-read-as", "\"1080abc\" is read as Germany (1080); write 1080", 9},
          {12, "country-read-as", "read as Germany (1080)", 9},
          {15, "country-read-as", "read as Germany (1080)", 9},
          {18, "unknown-country", "office D contributes nothing", 9},
          {21, "unknown-country", "write its identifier 1080", 9}}},
        {"list entries match a country's identifier as text only",
         Office("RegistrationLocalCountries=01080|+1080|1080abc|00|1222 1038|Germany|999|0\n"
                "RegistrationLocalPhoneNumber=1\n"),
         {{6, "unknown-country-entry",
           "\"01080\" matches no country: entries are compared as "
           "text, so write 1080 for Germany",
           28},
          {6, "unknown-country-entry", "\"+1080\" matches no country", 34},
          {6, "unknown-country-entry", "\"1080abc\" matches no country", 40},
          {6, "unknown-country-entry", "\"00\" is not 0", 48},
          {6, "unknown-country-entry", "separate identifiers with '|'", 51},
          {6, "unknown-country-entry", "write its identifier 1080", 61},
          {6, "unknown-country-entry", "\"999\" is not a country identifier", 69}}},
        {"groups with countries and no contacts, contacts and no countries",
         Office("RegistrationLocalCountries=1080\nRegistrationForeignFaxNumber=1\n"
                "InstantSalesLocalCountries=\nInstantSalesLocalMailAddress=a|b\n"),
         {{6, "group-without-contacts", "", 1},
          {7, "contacts-without-countries", "no RegistrationForeignCountries", 1},
          {9, "contacts-without-countries", "InstantSalesLocalCountries is empty", 1}}},
        {"toll-free settings",
         Office("RegistrationForeignCountries=0\n"
                "RegistrationForeignModemNumber=1\n"
                "RegistrationForeignModemFree=yes\n"
                "RegistrationForeignPhoneNumber=1\n"
                "RegistrationForeignPhoneFree=2\n"
                "RegistrationForeignFaxNumber=1\n"
                "RegistrationForeignFaxFree='1'\n"
                "RegistrationForeignHelpFree=1\n"),
         {{8, "free-value", "\"yes\", read as 0", 30},
          {10, "free-value", "read as 2", 30},
          {13, "free-without-number", "no RegistrationForeignHelpNumber", 1}}},
        {"an address key given empty as the library reads it: nothing, blanks, a pair of quotes, a NUL byte first",
         Office("RegistrationForeignCountries=0\n"
                "RegistrationForeignPhoneNumber=1\n"
                "RegistrationForeignMailAddress=\"\"\n"
                "InstantSalesLocalCountries=1080\n"
                "InstantSalesLocalPhoneNumber=1\n"
                "InstantSalesLocalMailAddress= \t \n"
                "RegistrationLocalMailAddress=\0x\n"s
                "InstantSalesForeignMailAddress=|\n"
                "[OfficeUnlisted]\nRegistrationLocalMailAddress=\n"),
         {{8, "empty-address",
           "RegistrationForeignMailAddress is empty, which the library reads as no address: the countries "
           "RegistrationForeign lists get the address of another office",
           1},
          {11, "empty-address", "InstantSalesLocalMailAddress is empty", 1},
          {11, "trailing-blanks", "", 30},
          {12, "empty-address", "RegistrationLocalMailAddress is empty", 1},
          {12, "nul-byte", "", 30},
          {13, "contacts-without-countries", "", 1},
          {14, "unlisted-office", "", 1}}},
        {"numbers in digits other than 0 to 9, as far as the record keeps them",
         Office("RegistrationLocalCountries=1080\n"
                "RegistrationLocalPhoneNumber=\u0660\u0663\u0660 5550 181\n"
                "RegistrationLocalFaxNumber=030 \uFF15550 182\n"
                "RegistrationLocalHelpNumber=" +
                Repeat('5', 63) +
                "\u0665\n"
                "RegistrationLocalModemNumber=030 5550 183 \u00B2\n"
                "[OfficeB]\nRegistrationLocalPhoneNumber=\u0663\n"),
         {{7, "non-ascii-digit",
           "RegistrationLocalPhoneNumber holds \"\u0660\" (U+0660), which libphonenumber reads as 0, and 2 more "
           "digits other than 0 to 9: hosts get the number as written",
           30},
          {8, "non-ascii-digit", "\"\uFF15\" (U+FF15), which libphonenumber reads as 5, a digit other than 0 to 9", 32},
          {9, "number-cut", "", 29},
          {11, "unlisted-office", "", 1}}},

        // Values longer than what keeps them.
        {"cut at the record's fields",
         "[Offices]\nA=\n[OfficeA]\nOffice=" + Repeat('n', 64) +
             "\nCountry=1080\nRegistrationForeignCountries=0\nRegistrationForeignModemNumber=" + Repeat('5', 64) +
             "\nRegistrationForeignPhoneNumber=" + Repeat('5', 63) +
             "\nRegistrationForeignMailAddress=" + Repeat('a', 256) +
             "\nInstantSalesForeignCountries=0\nInstantSalesForeignMailAddress=" + Repeat('a', 255) + "\n",
         {{4, "name-cut", "64 bytes long: records keep its first 63", 8},
          {7, "number-cut", "", 32},
          {9, "address-cut", "first 255", 32}}},
        {"a country list cut at 259 bytes",
         Office("RegistrationForeignCountries=" + Repeat('|', 252) + "1000|1001|1002\n" +
                "RegistrationForeignFaxNumber=1\n"),
         {{6, "value-cut", "which loses 1001, 1002", 30},
          {6, "unknown-country-entry", "\"10\" is not a country identifier", 287}}},

        // Repeats: only the first section of a name is read, the first key wins.
        {"repeated sections and keys",
         Office("RegistrationLocalCountries=1080\nRegistrationLocalFaxNumber=1\n"
                "registrationLOCALfaxnumber=2\n") +
             "[Notes]\n[notes]\n[OFFICEA]\nCountry=1222\nx=1\n",
         {{8, "repeated-key", "the first is read", 1},
          {11, "repeated-section", "only the first is read, so the 2 lines here are ignored", 1}}},

        // Web addresses.
        {"web addresses no country reaches",
         "[WebSites]\nhttps://a/=1222|1038\nhttps://b/=1222\nhttps://c/=1080|1222\n"
         "https://d/=0\nhttps://e/=1000\nhttps://f/=\nhttps://a/=1000\nhttps://g\n"
         "; https://h/=1\n",
         {{3, "web-site-unreachable", "already cover every country it lists", 1},
          {6, "web-site-unreachable", "from line 5 on, all of them", 1},
          {7, "empty-country-list", "", 1},
          {8, "repeated-key", "repeats line 2", 1},
          {9, "no-equals", "the web address is never answered", 1}}},
        {"a web address too long for the record",
         "[WebSites]\nhttps://" + Repeat('w', 248) + "=0\n",
         {{2, "web-site-cut", "the record's WebSite keeps its first 255", 1}}},

        // The tax text.
        {"tax text",
         "[SalesInformation]\nTaxRate=1\nTaxRates=" + Repeat('t', 256) + "\n",
         {{2, "unknown-key", "TaxRates (did you mean it?)", 1},
          {3, "tax-cut", "hands it out whole, the record's TaxInformation keeps its first 255", 10}}},

        {"a '#' web address and one that holds '='",
         "[WebSites]\n#https://old.example/=0\nhttps://x.example/?a=b=1080\nhttps://new.example/=0\n",
         {{2, "web-site-comment", "starts no comment", 1},
          {3, "web-site-equals", "gives the web address \"https://x.example/?a\" and the country list \"b=1080\"", 21},
          {3, "unknown-country-entry", "", 22},
          {4, "web-site-unreachable", "", 1}}},
        {"a quote opened and never closed",
         "[SalesInformation]\nTaxRates=\"Prices include VAT.\n",
         {{2, "unbalanced-quote", "the quote is part of the value", 10}}},
        // The library drops one pair of quotes at the two ends, and keeps
        // quotes that do not stand at both: only where that reads otherwise
        // than the line looks is there a finding.
        {"quotes the library drops, and quotes it keeps",
         "[Offices]\nA=\"open\n[OfficeA]\nOffice=A\nCountry=1080\n"
         "RegistrationForeignCountries=0\n"
         "RegistrationForeignModemNumber=\"030\" 5550\n"
         "RegistrationForeignPhoneNumber=\"030\" \"5550\"\n"
         "RegistrationForeignFaxNumber=''030''\n"
         "RegistrationForeignHelpNumber='030 \"5550\"'\n"
         "RegistrationForeignMailAddress=\"\n"
         "InstantSalesForeignCountries=0\n"
         "InstantSalesForeignPhoneNumber='it's\n"
         "Tax=\"open\n"
         "Notes=\"open\n",
         {{8, "inner-quote", "is read as '030\" \"5550': the library drops the quotes (\") at the value's two ends",
           32},
          {9, "inner-quote", "is read as \"'030'\"", 30},
          {11, "unbalanced-quote", "RegistrationForeignMailAddress opens a quote (\")", 32},
          {14, "unbalanced-quote", "Tax opens a quote", 5},
          {15, "unknown-key", "", 1}}},

        // NUL bytes: the library ends names and values at the first one.
        {"a NUL byte ends a value, a key name or a section name",
         "[Offices]\nA=\0x\n[OfficeA]\nOffice=A\nCountry=1080\n"
         "RegistrationLocalCountries=1080\n"
         "RegistrationLocalPhoneNumber=030 5550\0 181\n"
         "RegistrationLocalFaxNumber\0Number=1\n"
         "RegistrationLocalHelpNumber=\"030\0\"\n"
         "InstantSalesLocalCountries=\0"
         "1080\n"
         "[Web\0Sites]\nhttps://a/=0\n"s,
         {{7, "nul-byte",
           "RegistrationLocalPhoneNumber: a NUL byte at column 38 ends the value there: "
           "the library reads \"030 5550\"",
           38},
          {8, "nul-byte",
           "a NUL byte at column 27 ends the key name there: the library reads "
           "\"RegistrationLocalFaxNumber\"",
           27},
          {9, "nul-byte", "the library reads \"\"030\"", 33},
          {10, "nul-byte",
           "InstantSalesLocalCountries: a NUL byte at column 28 ends the value there: "
           "the library reads \"\"",
           28},
          {11, "nul-byte", "at column 5 ends the section name there: the library reads [Web]", 5}}},
        {"a column counts characters, not bytes",
         "[Offices]\nA=\n[OfficeA]\nOffice=B\xc3\xbcro \xe2\x82\xac\0 x\nCountry=1080\n"s,
         {{4, "nul-byte",
           "a NUL byte at column 14 ends the value there: the library reads \"B\xc3\xbcro \xe2\x82\xac\"", 14}}},

        // Control characters reach hosts in the texts they are handed.
        {"control characters in the texts hosts get",
         Office("RegistrationForeignCountries=0\n"
                "RegistrationForeignPhoneNumber=030\x1b[2J 5550\x07\n"
                "RegistrationForeignFaxNumber=030\t5550\n"
                "RegistrationForeignMailAddress=Musterweg 1\x7f|Berlin\n"
                "Tax=\x01\n") +
             "[WebSites]\nhttps://a\x0b/=0\n[SalesInformation]\nTaxRates=VAT\x1f\n",
         {{7, "control-character",
           "RegistrationForeignPhoneNumber holds the control character \\x1b at column 35 and 1 more", 35},
          {9, "control-character", "RegistrationForeignMailAddress holds the control character \\x7f at column 43", 43},
          {12, "control-character", "the web address holds the control character \\x0b at column 10", 10},
          {14, "control-character", "TaxRates holds the control character \\x1f at column 13", 13}}},

        // The file's layout.
        {"keys outside sections, broken headers, near section names",
         "top=1\n; fine\n[WebSite]\n[Office]\n[]\n[Offices\nA=\n",
         {{1, "key-outside-section", "", 1},
          {3, "unknown-section", "did you mean [WebSites]?", 1},
          {4, "unknown-section", "did you mean [Offices]?", 1},
          {5, "unknown-section", "without a name", 1},
          {6, "not-a-header", "no closing ']'", 1}}},
        {"a header with a ']' too many",
         "[Offices]\nBerlin=\n[OfficeBerlin]]\nOffice=B\nCountry=1080\n",
         {{2, "missing-office-section", "its header [OfficeBerlin]] has a ']' too many: write [OfficeBerlin]", 1},
          {3, "unlisted-office", "write [OfficeBerlin]", 1}}},
        {"an empty file", "", {{0, "empty-profile"}}},
        {"UTF-16 without its byte-order mark",
         std::string("[\0O\0f\0f\0i\0c\0e\0s\0]\0\n\0A\0=\0\n\0", 26),
         {{0, "utf16-without-bom", "save it as UTF-8"}, {1, "unknown-section", "", 1}}},
        {"lines counted as an editor counts them",
         "[Offices]\r\nA=\r\n\r\nB=\rC=\n\rD=\r\n",
         {{2, "missing-office-section", "", 1},
          {4, "missing-office-section", "", 1},
          {5, "missing-office-section", "", 1},
          {7, "missing-office-section", "", 1}}},
        // Each blank the library drops at a line's end is one: the linter's
        // blanks are the reader's own.
        {"every blank the library drops at a line's end",
         "[Offices]\nA=\n[OfficeA]\nOffice=A \nCountry=1080\t\nRegistrationLocalCountries=1080\v\n"
         "RegistrationLocalPhoneNumber=030\f\n",
         {{4, "trailing-blanks", "1 blank", 9},
          {5, "trailing-blanks", "1 blank", 13},
          {6, "trailing-blanks", "1 blank", 32},
          {7, "trailing-blanks", "1 blank", 33}}},
        // A column counts from the line's start, blanks and tabs included.
        {"a finding's column is where its header, key or value stands",
         "  [Offices]\n  A = \n\t[ OfficeB ]\n[OfficeA]\nOffice=A\n  Country =  1080abc\n"
         "  RegistrationLocalPhonNumber=1\n \tRegistrationLocalCountries = 1080 |\t01080\n"
         "RegistrationLocalFaxNumber=1\n",
         {{2, "trailing-blanks", "1 blank", 6},
          {3, "unlisted-office", "section [OfficeB] is never read", 2},
          {6, "country-read-as", "", 14},
          {7, "unknown-key", "RegistrationLocalPhonNumber", 3},
          {8, "unknown-country-entry", "\"01080\"", 39}}},

        // Only a line that starts with ';' is a comment.
        {"a ';' where an end-of-line comment looks meant",
         "[Offices]\nA= ; the main office\n[OfficeA]\nOffice=A\nCountry=1080 ; Germany\n"
         "RegistrationLocalCountries=1080\n"
         "RegistrationLocalPhoneNumber=030 5550 181\t; Berlin\n"
         "RegistrationLocalFaxNumber=\"030 5550 182 ; quoted, so meant\"\n"
         "RegistrationLocalHelpNumber=;none\n"
         "Tax=none ; consulted by nothing\n"
         "[WebSites]\nhttps://a/;b=0 ;every country\n"
         "[SalesInformation]\nTaxRates=VAT; shipping extra\n",
         {{5, "country-read-as", "", 9},
          {5, "semicolon-in-value", "Country: the library keeps \"; Germany\" as part of the value", 14},
          {7, "semicolon-in-value", "RegistrationLocalPhoneNumber: the library keeps \"; Berlin\"", 43},
          {9, "semicolon-in-value", "RegistrationLocalHelpNumber: the library keeps \";none\"", 29},
          {12, "semicolon-in-value", "the country list of https://a/;b: the library keeps \";every country\"", 16},
          {12, "unknown-country-entry", "\"0 ;every country\" is one entry", 14}}},
    };
}

// What needs more than the text: the numbers as libphonenumber reads them in
// their office's country, and the offices in the library's answers for every
// country. The notes on the contacts that countries end up without, which
// most small profiles give, have a test of their own below.
std::vector<LintCase> WholeProfileCases() {
    return {
        {"numbers as dialled in the office's country: a London number a digit short",
         "[Offices]\nUK=\n" + OfficeIn("UK", "1220",
                                       "RegistrationLocalCountries=1220\n"
                                       "RegistrationLocalPhoneNumber=020 7946 019\n"
                                       "RegistrationLocalFaxNumber=020 7946 0190\n"
                                       "RegistrationLocalModemNumber=12\n"
                                       "RegistrationLocalHelpNumber=Fax us\n"),
         {{7, "invalid-number",
           "RegistrationLocalPhoneNumber \"020 7946 019\" is no valid number in United Kingdom (GB): no range of "
           "numbers in use there matches it",
           30, "warning"},
          {9, "invalid-number", "\"12\" is no valid number in United Kingdom (GB): it is", 30},
          {10, "invalid-number", "\"Fax us\" is no valid number in United Kingdom (GB): it is not a telephone number",
           29}}},
        {"numbers from abroad are what follows the calling code",
         "[Offices]\nDE=\n" + OfficeIn("DE", "1080",
                                       "RegistrationForeignCountries=0\n"
                                       "RegistrationForeignPhoneNumber=30 5550 183\n"
                                       "RegistrationForeignFaxNumber=030 5550 184\n"
                                       "RegistrationForeignModemNumber=30 5550 183 4567 8901 23\n"
                                       "RegistrationForeignHelpNumber=+49 30 5550 185\n"),
         {{8, "invalid-number",
           "RegistrationForeignFaxNumber \"030 5550 184\" starts with 0, the prefix that only callers inside Germany "
           "dial: callers abroad get it behind +49 as it stands",
           30},
          {9, "invalid-number", "is no valid number behind +49 (Germany): it is too long", 32},
          {10, "invalid-number", "\"+49 30 5550 185\" is no valid number behind +49 (Germany)", 31}}},
        {"toll-free flags against the kind of number",
         "[Offices]\nDE=\n" + OfficeIn("DE", "1080",
                                       "InstantSalesLocalCountries=1080\n"
                                       "InstantSalesLocalHelpNumber=0800 5550 182\n"
                                       "InstantSalesLocalPhoneNumber=0900 1234567\n"
                                       "InstantSalesLocalPhoneFree=1\n"
                                       "InstantSalesLocalFaxNumber=030 5550 185\n"
                                       "InstantSalesLocalFaxFree=0\n"
                                       "InstantSalesLocalModemNumber=0800 5550 183\n"
                                       "InstantSalesLocalModemFree=0\n"
                                       "InstantSalesForeignCountries=1073\n"
                                       "InstantSalesForeignHelpNumber=800 5550 184\n"
                                       "InstantSalesForeignHelpFree=1\n"),
         {{7, "toll-free-mismatch",
           "InstantSalesLocalHelpNumber \"0800 5550 182\" is a toll-free number in Germany (DE), but "
           "InstantSalesLocalHelpFree is not 1",
           29, "note"},
          {9, "toll-free-mismatch",
           "InstantSalesLocalPhoneFree is \"1\", so hosts show InstantSalesLocalPhoneNumber as toll-free, but "
           "\"0900 1234567\" is a premium-rate number in Germany (DE)",
           28},
          {13, "toll-free-mismatch", "\"0800 5550 183\" is a toll-free number in Germany (DE), but", 28}}},
        // Where libphonenumber's calling code for the region is not the
        // table's, or there is no region, the numbers are not judged.
        {"offices whose numbers the check cannot judge",
         "[Offices]\nCZ=\nAQ=\nMC=\n" +
             OfficeIn("CZ", "1055", "RegistrationLocalCountries=1055\nRegistrationLocalPhoneNumber=1\n") +
             OfficeIn("AQ", "1013", "RegistrationLocalCountries=1013\nRegistrationLocalPhoneNumber=1\n") +
             OfficeIn("MC", "1140", "RegistrationForeignCountries=1073\nRegistrationForeignPhoneNumber=1\n"),
         {}},
        {"a number's own slips are not judged twice",
         "[Offices]\nDE=\n" + OfficeIn("DE", "1080",
                                       "RegistrationLocalCountries=1080\n"
                                       "RegistrationLocalPhoneNumber=030 5550 181 ; Berlin\n"
                                       "RegistrationLocalFaxNumber=030 5550\x1b 182\n"
                                       "RegistrationLocalHelpNumber=\"030\" \"5550 183\"\n"),
         {{7, "semicolon-in-value", "", 43}, {8, "control-character", "", 36}, {9, "inner-quote", "", 29}}},

        // The library's answers for every country name each office that gives them.
        {"an office whose countries earlier offices already serve",
         "[Offices]\nA=\nB=\n" +
             OfficeIn("A", "1080",
                      "RegistrationLocalCountries=1080|1014\nRegistrationLocalPhoneNumber=030 5550 181\n") +
             OfficeIn("B", "1080", "RegistrationLocalCountries=1014\nRegistrationLocalPhoneNumber=030 5550 182\n"),
         {{3, "office-unreachable",
           "office B is never answered: for every country its groups list, other offices already give each contact "
           "it gives (A), so no country gets one of its numbers or addresses",
           1}}},
        {"a Local group wins over an earlier office's Foreign group",
         "[Offices]\nA=\nB=\nC=\n" +
             OfficeIn("A", "1080", "RegistrationForeignCountries=1014\nRegistrationForeignPhoneNumber=30 5550 181\n") +
             OfficeIn("B", "1014", "RegistrationLocalCountries=1014\nRegistrationLocalPhoneNumber=01 5550 182\n") +
             OfficeIn("C", "1080", "RegistrationForeignCountries=1222\nRegistrationForeignModemNumber=30 5550 183\n"),
         {{2, "office-unreachable", "office A is never answered", 1},
          {4, "office-unreachable", "office C is never answered", 1}}},
        {"offices with one name in one country, each answering its own countries",
         "[Offices]\nA=\nB=\n" +
             OfficeIn("A", "1080", "RegistrationLocalCountries=1080\nRegistrationLocalPhoneNumber=030 5550 181\n") +
             "[OfficeB]\nOffice=A\nCountry=1080\nRegistrationForeignCountries=0\n"
             "RegistrationForeignPhoneNumber=30 5550 181\n",
         {}},

        {"offices with one name in one country and one number: the Local one is answered",
         "[Offices]\nA=\nB=\n" +
             OfficeIn("A", "1080", "RegistrationForeignCountries=1014\nRegistrationForeignPhoneNumber=30 5550 181\n") +
             "[OfficeB]\nOffice=A\nCountry=1080\nRegistrationLocalCountries=1014\n"
             "RegistrationLocalPhoneNumber=30 5550 181\n",
         {{2, "office-unreachable", "office A is never answered", 1}}},

        // A Foreign group dials its numbers from abroad, also in the office's own country.
        {"a Foreign group that lists its office's own country",
         "[Offices]\nDE=\nUK=\n" +
             OfficeIn("DE", "1080",
                      "RegistrationLocalCountries=1080\nRegistrationLocalPhoneNumber=030 5550 181\n"
                      "RegistrationForeignCountries=1073|1080\nRegistrationForeignPhoneNumber=30 5550 182\n"
                      "RegistrationForeignFaxNumber=30 5550 183\n"
                      "InstantSalesForeignCountries=1080\nInstantSalesForeignMailAddress=A|Berlin|Germany\n") +
             OfficeIn("UK", "1220",
                      "RegistrationLocalCountries=1220\nRegistrationLocalPhoneNumber=020 7946 0190\n"
                      "RegistrationForeignCountries=1220\nRegistrationForeignPhoneNumber=20 7946 0191\n"
                      "InstantSalesForeignCountries=0\nInstantSalesForeignPhoneNumber=20 7946 0192\n"),
         {{9, "foreign-own-country",
           "RegistrationForeignCountries lists Germany (1080), the office's own country: callers there get "
           "RegistrationForeignFaxNumber from abroad, dialled with \"00 49\" ahead, though the office is local to "
           "them; give RegistrationLocal (which lists 1080) those numbers as dialled within Germany",
           35, "warning"},
          {12, "foreign-own-country",
           "InstantSalesForeignCountries lists Germany (1080), the office's own country: callers there get the "
           "address meant for callers abroad; list 1080 in InstantSalesLocalCountries, with the address meant for "
           "them",
           30, "note"},
          {19, "foreign-own-country",
           "RegistrationForeignCountries lists United Kingdom (1220), the office's own country, where other groups "
           "answer every contact it gives",
           30, "note"}}},
    };
}

// The findings `found` must be `expected`, each once; within a line their
// order is not part of the contract.
void ExpectFindings(const std::vector<Finding>& found, const std::vector<Expected>& expectedFindings) {
    std::ostringstream all;
    for (const Finding& finding : found)
        all << "\n  " << finding.line << ":" << finding.column << " " << finding.code << ": " << finding.message;
    SCOPED_TRACE("found:" + all.str());

    ASSERT_EQ(found.size(), expectedFindings.size());
    std::vector<bool> used(found.size(), false);
    for (const Expected& expected : expectedFindings) {
        const auto match = std::find_if(found.begin(), found.end(), [&](const Finding& f) {
            return !used[static_cast<std::size_t>(&f - found.data())] && f.line == expected.line &&
                   f.column == expected.column && f.code == expected.code &&
                   f.message.find(expected.says) != std::string::npos &&
                   (expected.severity == nullptr || std::string(SeverityName(f.severity)) == expected.severity);
        });
        EXPECT_NE(match, found.end()) << "no finding " << expected.line << ":" << expected.column << " "
                                      << expected.code << " saying \"" << expected.says << "\"";
        if (match != found.end()) used[static_cast<std::size_t>(match - found.begin())] = true;
    }
}

class ProfileLintCases : public ::testing::TestWithParam<LintCase> {};

TEST_P(ProfileLintCases, GiveTheirFindings) {
    const LintCase& lintCase = GetParam();
    const std::vector<Finding> found = LintProfileText(*model::ModelOfBytes(lintCase.profile));
    ASSERT_TRUE(
        std::is_sorted(found.begin(), found.end(), [](const Finding& a, const Finding& b) { return a.line < b.line; }));
    ExpectFindings(found, lintCase.findings);
}

INSTANTIATE_TEST_SUITE_P(Table, ProfileLintCases, ::testing::ValuesIn(Cases()));

class WholeProfileLintCases : public ::testing::TestWithParam<LintCase> {};

TEST_P(WholeProfileLintCases, GiveTheirFindings) {
    const LintCase& lintCase = GetParam();
    std::vector<Finding> found = LintProfile(*model::ModelOfBytes(lintCase.profile));
    // By line and column, the findings on the profile as a whole last.
    ASSERT_TRUE(std::is_sorted(found.begin(), found.end(), [](const Finding& a, const Finding& b) {
        return std::tuple(a.line == 0, a.line, a.column) < std::tuple(b.line == 0, b.line, b.column);
    }));
    std::erase_if(found, [](const Finding& f) { return f.code == "empty-number" || f.code == "empty-address"; });
    ExpectFindings(found, lintCase.findings);
}

INSTANTIATE_TEST_SUITE_P(Table, WholeProfileLintCases, ::testing::ValuesIn(WholeProfileCases()));

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Clean text, and every country gets every contact from the library.
TEST(ProfileLint, CleanProfileHasNoFindings) {
    const std::string path = VEXMOR_TOOL_PROFILES "/clean.ini";
    const std::string bytes = ReadFile(path);
    ASSERT_FALSE(bytes.empty());
    const std::vector<Finding> found = LintProfile(*model::ModelOfBytes(bytes));
    for (const Finding& finding : found)
        ADD_FAILURE() << finding.line << " " << finding.code << ": " << finding.message;
}

// The library's own answers: contacts left to the built-in office's empty entries.
TEST(ProfileLint, EmptyContactsAreCountedPerContact) {
    // A telephone number for everyone, from abroad, stands in every country:
    // the built-in office's empty local one never replaces it. Help lines come
    // only from the built-in office, which has them for its own two countries.
    const std::vector<Finding> found = LintResolvedContacts(
        *model::ModelOfBytes("[Offices]\nA=\n[OfficeA]\nOffice=A\nCountry=1080\n"
                             "RegistrationForeignCountries=0\nRegistrationForeignPhoneNumber=1\n"
                             "InstantSalesForeignCountries=0\nInstantSalesForeignPhoneNumber=3\n"));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].line, 0u);
    EXPECT_EQ(found[0].code, "empty-number");
    EXPECT_EQ(found[0].severity, Severity::Note) << "the built-in office leaves these empty itself";
    EXPECT_EQ(found[0].countries.size(), 234u) << "every country, not the few the message names";
    EXPECT_EQ(found[0].message.find("Registration help: 234 of 236 countries end with an empty number"), 0u)
        << found[0].message;
    EXPECT_EQ(found[1].message.find("InstantSales help: 234 of 236 countries"), 0u) << found[1].message;
    EXPECT_NE(found[1].message.find("(Afghanistan, Albania, Algeria and 231 more)"), std::string::npos)
        << found[1].message;
}

std::size_t CountOf(const std::vector<Finding>& findings, std::string_view code) {
    return static_cast<std::size_t>(
        std::count_if(findings.begin(), findings.end(), [code](const Finding& f) { return f.code == code; }));
}

std::vector<Finding> Checked(std::string_view profile) {
    return CheckProfile(*model::ModelOfBytes(profile), RuleSelection());
}

class RuleExamples : public ::testing::TestWithParam<RuleInfo> {};

// What --explain shows is true: the failing example gives the rule's finding,
// the mended one does not, and a rule's fix mends its failing example.
TEST_P(RuleExamples, FailAndPassAsTheySay) {
    const RuleInfo& rule = GetParam();
    const std::vector<Finding> bad = Checked(rule.bad);
    const std::vector<Finding> good = Checked(rule.good);
    std::ostringstream all;
    for (const Finding& finding : bad) all << "\n  " << finding.line << " " << finding.code << ": " << finding.message;
    SCOPED_TRACE("the failing example gives:" + all.str());
    EXPECT_GE(CountOf(bad, rule.code), 1u);
    EXPECT_EQ(CountOf(good, rule.code), 0u);
    if (rule.fix == FixKind::None) return;
    // Whether --fix alone makes it is measured; --unsafe-fixes makes any mend.
    const FixedProfile fixed = FixProfileText(rule.bad, RuleSelection(), true);
    EXPECT_GE(fixed.fixed, 1u);
    EXPECT_EQ(CountOf(fixed.remaining, rule.code), 0u) << fixed.text;
}

std::vector<RuleInfo> EveryRule() {
    return {AllRules().begin(), AllRules().end()};
}

// Each rule has a code of its own, and stands in the registry at its place.
TEST(RuleRegistry, EachRuleOnceInItsPlace) {
    std::set<std::string_view> codes;
    for (std::size_t i = 0; i < RuleDefinitions().size(); ++i) {
        const RuleDefinition& definition = *RuleDefinitions()[i];
        EXPECT_EQ(definition.info.rule, static_cast<Rule>(i)) << definition.info.code;
        EXPECT_TRUE(codes.insert(definition.info.code).second) << definition.info.code << " twice";
        EXPECT_EQ(definition.check == nullptr, definition.scope == RuleScope::Comments) << definition.info.code;
    }
    EXPECT_EQ(RuleDefinitions().size(), static_cast<std::size_t>(Rule::Count));
}

INSTANTIATE_TEST_SUITE_P(EveryRule, RuleExamples, ::testing::ValuesIn(EveryRule()),
                         [](const ::testing::TestParamInfo<RuleInfo>& info) {
                             std::string name(info.param.code);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace vexmor::tool
