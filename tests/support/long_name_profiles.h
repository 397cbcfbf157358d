// Profiles that each hold one very long name or value, at lengths around the
// longest name the Windows profile functions can be handed (32 766 bytes):
// the export tests check what every build answers on them, and record_dump
// writes them out so that the builds' answers can be compared byte for byte.
#ifndef VEXMOR_TESTS_SUPPORT_LONG_NAME_PROFILES_H
#define VEXMOR_TESTS_SUPPORT_LONG_NAME_PROFILES_H

#include <cstddef>
#include <ostream>
#include <string>

namespace vexmor::test {

// Where the long text stands.
enum class LongPart {
    WebSiteKey,  // a [WebSites] key, covering 1222 and 1080, before a short one for 1222
    OfficeName,  // an office's name in [Offices], and so its section "Office" + name
    OfficeKey,   // a key of an office section that begins like one of the office keys
    Value,       // a phone number, a [WebSites] list and the tax text
};

struct LongNameRow {
    const char* name;
    LongPart part;
    std::size_t length;  // of the long name or value, in bytes
};

// GoogleTest names a row by its name, not its bytes.
inline void PrintTo(const LongNameRow& row, std::ostream* out) {
    *out << row.name;
}

// 32 760: "Office" + the name just fits; 32 766 the longest name that fits.
inline constexpr LongNameRow kLongNameRows[] = {
    {"web_site_key_32766", LongPart::WebSiteKey, 32766},
    {"web_site_key_32767", LongPart::WebSiteKey, 32767},
    {"web_site_key_65535", LongPart::WebSiteKey, 65535},
    {"web_site_key_100000", LongPart::WebSiteKey, 100000},
    {"office_name_32760", LongPart::OfficeName, 32760},
    {"office_name_32766", LongPart::OfficeName, 32766},
    {"office_name_32767", LongPart::OfficeName, 32767},
    {"office_name_65535", LongPart::OfficeName, 65535},
    {"office_name_100000", LongPart::OfficeName, 100000},
    {"office_key_32766", LongPart::OfficeKey, 32766},
    {"office_key_32767", LongPart::OfficeKey, 32767},
    {"office_key_65535", LongPart::OfficeKey, 65535},
    {"office_key_100000", LongPart::OfficeKey, 100000},
    {"value_32766", LongPart::Value, 32766},
    {"value_32767", LongPart::Value, 32767},
    {"value_65535", LongPart::Value, 65535},
    {"value_100000", LongPart::Value, 100000},
};

// The countries the comparison of the builds asks about on these profiles.
inline constexpr unsigned kLongNameCountries[] = {0, 999, 1014, 1080, 1222, 66758};

// `start` made `length` bytes long with `filler`.
inline std::string LongText(const std::string& start, std::size_t length, char filler) {
    std::string text = start.substr(0, length);
    text.resize(length, filler);
    return text;
}

// The long [WebSites] key, the long office name and the long number of a row.
inline std::string LongWebSite(std::size_t length) {
    return LongText("https://long.example/", length, 'x');
}
inline std::string LongOfficeName(std::size_t length) {
    return LongText("Long", length, 'n');
}
inline std::string LongNumber(std::size_t length) {
    return LongText("", length, '5');
}

// Two offices: "Long GmbH" in Germany serving it locally, and "Short AG" in
// Austria serving it locally and everyone from abroad.
inline std::string LongNameProfile(const LongNameRow& row) {
    const std::size_t n = row.length;
    const std::string longName = row.part == LongPart::OfficeName ? LongOfficeName(n) : "Long";
    std::string text = "[Offices]\r\n" + longName + "=\r\nShort=\r\n";
    text += "[Office" + longName +
            "]\r\nOffice=Long GmbH\r\nCountry=1080\r\nRegistrationLocalCountries=1080\r\n"
            "RegistrationLocalPhoneNumber=030 5550 100\r\n";
    text +=
        "[OfficeShort]\r\nOffice=Short AG\r\nCountry=1014\r\nRegistrationLocalCountries=1014\r\n"
        "RegistrationForeignCountries=0\r\nRegistrationForeignPhoneNumber=01 5550 200\r\n";
    if (row.part == LongPart::OfficeKey) text += LongText("RegistrationLocalPhoneNumber", n, 'k') + "=01 5550 299\r\n";
    text += "RegistrationLocalPhoneNumber=" + (row.part == LongPart::Value ? LongNumber(n) : "01 5550 201") + "\r\n";
    text += "[WebSites]\r\n";
    if (row.part == LongPart::WebSiteKey) text += LongWebSite(n) + "=1222|1080\r\n";
    text += "https://www.example.com/=1222\r\n";
    if (row.part == LongPart::Value) text += "https://value.example/=1014|" + LongText("", n - 5, '1') + "\r\n";
    text +=
        "[SalesInformation]\r\nTaxRates=" + (row.part == LongPart::Value ? LongText("VAT ", n, 't') : "VAT") + "\r\n";
    return text;
}

}  // namespace vexmor::test

#endif
