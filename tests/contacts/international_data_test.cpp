// GetInternationalData through the exported function, on small profiles.
#include <cstring>
#include <string>
#include <vector>

#include "contacts/record_expectations.h"
#include "support/exports.h"
#include "support/temp_files.h"

namespace vexmor::test {
namespace {

class InternationalDataTest : public ExportsTest {
protected:
    // The record for a country and a profile, from memory filled with `fill`.
    InternationalData Record(uint32_t countryId, const std::string& profile, unsigned char fill = 0xFF) {
        TempProfile file(profile);
        return RecordAt(countryId, file.Path().c_str(), fill);
    }
    InternationalData RecordAt(uint32_t countryId, const char* path, unsigned char fill = 0xFF) {
        InternationalData record;
        std::memset(&record, fill, sizeof record);
        EXPECT_EQ(getInternationalData_(countryId, path, &record), 1);
        return record;
    }
};

// An office section; `keys` holds its lines.
std::string Office(const std::string& name, const std::string& keys) {
    return "[Office" + name + "]\n" + keys + "\n";
}

// Which office serves each contact is in contact_precedence_test.cpp.
TEST_F(InternationalDataTest, EmptyProfileGivesTheDefaultWebAddressAndNoTaxText) {
    const InternationalData r = Record(1222, "");
    EXPECT_TRUE(FieldHolds(r.WebSite, VEXMOR_DEFAULT_WEBSITE));
    EXPECT_TRUE(FieldHolds(r.TaxInformation, ""));
}

TEST_F(InternationalDataTest, MissingFileAndEmptyPathAnswerLikeAnEmptyProfile) {
    const InternationalData empty = Record(1080, "");
    const InternationalData viaEmptyPath = RecordAt(1080, "");
    TempProfile gone("");
    const std::string missing = gone.Path();
    std::remove(missing.c_str());
    const InternationalData viaMissing = RecordAt(1080, missing.c_str());
    EXPECT_EQ(std::memcmp(&empty, &viaEmptyPath, sizeof empty), 0);
    EXPECT_EQ(std::memcmp(&empty, &viaMissing, sizeof empty), 0);
}

TEST_F(InternationalDataTest, HighBitsOfTheCountryAreIgnored) {
    const std::string profile = "[WebSites]\nhttps://us.example/=1222\n";
    const InternationalData plain = Record(1222, profile);
    const InternationalData high = Record(1222 + 65536, profile);
    EXPECT_EQ(high.Country, 1222);
    EXPECT_EQ(std::memcmp(&plain, &high, sizeof plain), 0);
    EXPECT_TRUE(FieldHolds(high.WebSite, "https://us.example/"));
}

TEST_F(InternationalDataTest, RejectedCallsLeaveTheRecordUntouched) {
    TempProfile file("");
    const struct {
        uint32_t country;
        const char* path;
        bool record;
    } cases[] = {{0, file.Path().c_str(), true},
                 {999, file.Path().c_str(), true},
                 {1236, file.Path().c_str(), true},
                 {65536, file.Path().c_str(), true},
                 {1222, nullptr, true},
                 {1222, file.Path().c_str(), false}};
    for (const auto& c : cases) {
        InternationalData record;
        std::memset(&record, 0xA5, sizeof record);
        EXPECT_EQ(getInternationalData_(c.country, c.path, c.record ? &record : nullptr), 0) << c.country;
        const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
        for (std::size_t i = 0; i < sizeof record; ++i) ASSERT_EQ(bytes[i], 0xA5) << "byte " << i;
    }
}

TEST_F(InternationalDataTest, PaddingKeepsTheCallersBytesEverythingElseIsWritten) {
    const std::string profile = "[Offices]\nA=\n" + Office("A",
                                                           "Country=1080\nRegistrationLocalCountries=1080\n"
                                                           "RegistrationLocalModemNumber=1");
    const InternationalData ff = Record(1080, profile, 0xFF);
    const InternationalData zero = Record(1080, profile, 0x00);
    const auto* a = reinterpret_cast<const unsigned char*>(&ff);
    const auto* b = reinterpret_cast<const unsigned char*>(&zero);
    std::vector<bool> padding(sizeof(InternationalData), false);
    for (std::size_t offset : kPaddingOffsets) padding[offset] = padding[offset + 1] = true;
    for (std::size_t i = 0; i < sizeof(InternationalData); ++i) {
        if (padding[i]) {
            ASSERT_EQ(a[i], 0xFF) << "padding byte " << i << " was written";
            ASSERT_EQ(b[i], 0x00) << "padding byte " << i << " was written";
        } else {
            ASSERT_EQ(a[i], b[i]) << "byte " << i << " kept the caller's memory";
        }
    }
}

TEST_F(InternationalDataTest, OfficesWithoutAUsableCountryContributeNothing) {
    const std::string groups =
        "RegistrationLocalCountries=0\nRegistrationLocalModemNumber=bad\n"
        "RegistrationForeignCountries=0\nRegistrationForeignFaxNumber=bad\n";
    const std::string profile = "[Offices]\nNoCountry=\nEmptyCountry=\nOutside=\nZero=\nMissingSection=\n" +
                                Office("NoCountry", groups) + Office("EmptyCountry", "Country=\n" + groups) +
                                Office("Outside", "Country=999\n" + groups) + Office("Zero", "Country=0\n" + groups);
    const InternationalData withOffices = Record(1080, profile), empty = Record(1080, "");
    EXPECT_EQ(std::memcmp(&withOffices, &empty, sizeof empty), 0);
}

TEST_F(InternationalDataTest, LongWebAddressAndTaxTextAreCutInTheRecordOnly) {
    const std::string web(300, 'w'), tax(300, 't');
    TempProfile file("[WebSites]\n" + web + "=0\n[SalesInformation]\nTaxRates=" + tax + "\n");
    const InternationalData r = RecordAt(1080, file.Path().c_str());
    EXPECT_TRUE(FieldHolds(r.WebSite, web.substr(0, 255)));
    EXPECT_TRUE(FieldHolds(r.TaxInformation, tax.substr(0, 255)));
    EXPECT_EQ(WebSite(1080, file.Path().c_str()), web);
    EXPECT_EQ(TaxInformation(file.Path().c_str()), tax.substr(0, 259));
}

TEST_F(InternationalDataTest, ASecondCallGivesTheSameRecord) {
    const std::string profile =
        "[Offices]\nA=\n" + Office("A",
                                   "Office=A\nCountry=1080\nInstantSalesLocalCountries=1080\n"
                                   "InstantSalesLocalPhoneNumber=p\nInstantSalesLocalPhoneFree=1\n");
    TempProfile file(profile);
    const InternationalData first = RecordAt(1080, file.Path().c_str());
    const InternationalData second = RecordAt(1080, file.Path().c_str());
    EXPECT_EQ(std::memcmp(&first, &second, sizeof first), 0);
    ExpectNumber(first.InstantSales.Phone, {"A", 1080, 1, 1, "p", ""}, "phone");
}

// Integer texts as an office's keys read them, for a caller in Germany: a
// ...Free key as the profile functions read an integer, through their 30-byte
// buffer (29 bytes of text); the Country key as a decimal text of any length,
// looked up in the country table, so that a hex text names no country and the
// office serves nothing.
enum class IntegerKey { TollFree, Country };

struct IntegerTextCase {
    const char* name;
    IntegerKey key;
    std::string text;
    int32_t expected;  // the modem's TollFree, or the office's country (0: none)
};

const IntegerTextCase kIntegerTextCases[] = {
    {"free_lower_case_hex", IntegerKey::TollFree, "0x1a", 26},
    {"free_every_lower_case_hex_letter", IntegerKey::TollFree, "0xabcdef", 0xABCDEF},
    {"free_upper_case_x_is_no_hex", IntegerKey::TollFree, "0XA", 0},
    {"free_hex_stops_at_an_upper_case_non_hex_letter", IntegerKey::TollFree, "0x1G", 1},
    // A digit after the letter: reading stops there, it does not skip the letter.
    {"free_hex_stops_at_a_lower_case_non_hex_letter", IntegerKey::TollFree, "0x1g5", 1},
    {"free_hex_prefix_alone", IntegerKey::TollFree, "0x", 0},
    {"free_minus_before_hex", IntegerKey::TollFree, "-0x1a", -26},
    {"free_plus_before_hex", IntegerKey::TollFree, "+0x1a", 26},
    {"free_hex_of_29_bytes", IntegerKey::TollFree, "0x" + std::string(26, '0') + "f", 15},
    {"free_hex_of_30_bytes_loses_its_last_digit", IntegerKey::TollFree, "0x" + std::string(26, '0') + "1f", 1},
    {"free_signed_hex_of_30_bytes", IntegerKey::TollFree, "-0x" + std::string(25, '0') + "1f", -1},
    // Binary and octal behind their lower-case prefixes; a leading zero alone
    // is still decimal.
    {"free_binary", IntegerKey::TollFree, "0b101", 5},
    {"free_binary_stops_at_a_2", IntegerKey::TollFree, "0b1012", 5},
    {"free_minus_before_binary", IntegerKey::TollFree, "-0b11", -3},
    {"free_octal", IntegerKey::TollFree, "0o17", 15},
    {"free_octal_prefix_then_an_8", IntegerKey::TollFree, "0o8", 0},
    {"free_upper_case_b_is_no_binary", IntegerKey::TollFree, "0B11", 0},
    {"free_leading_zero_is_decimal", IntegerKey::TollFree, "017", 17},
    // Control characters before the number are passed over like blanks; DEL is not.
    {"free_after_control_characters", IntegerKey::TollFree, "\x01 \x1f-5", -5},
    {"free_after_del", IntegerKey::TollFree, std::string(1, '\x7f') + "5", 0},
    {"free_no_blank_after_the_sign", IntegerKey::TollFree, "- 5", 0},
    {"country_decimal", IntegerKey::Country, "1080", 1080},
    {"country_stops_at_a_letter", IntegerKey::Country, "1100abc", 1100},
    {"country_hex_is_no_country", IntegerKey::Country, "0x438", 0},
    {"country_upper_case_hex_is_no_country", IntegerKey::Country, "0X438", 0},
    {"country_minus_before_hex", IntegerKey::Country, "-0x438", 0},
    {"country_minus_wraps_at_16_bits", IntegerKey::Country, "-64456", 1080},
    {"country_is_not_cut_at_29_bytes", IntegerKey::Country, std::string(30, '0') + "1080", 1080},
};

class OfficeIntegerTexts : public InternationalDataTest, public ::testing::WithParamInterface<IntegerTextCase> {};

TEST_P(OfficeIntegerTexts, AreReadAsDocumented) {
    const IntegerTextCase& row = GetParam();
    const bool tollFree = row.key == IntegerKey::TollFree;
    const std::string country = tollFree ? "1080" : row.text;
    const std::string lines = "Office=A\nCountry=" + country +
                              "\nRegistrationLocalCountries=0\nRegistrationLocalModemNumber=m\n" +
                              (tollFree ? "RegistrationLocalModemFree=" + row.text + "\n" : std::string());
    const NumberInfo modem = Record(1080, "[Offices]\nA=\n" + Office("A", lines)).Registration.Modem;
    if (tollFree) {
        ExpectNumber(modem, {"A", 1080, 1, row.expected, "m", ""}, row.name);
    } else if (row.expected == 0) {
        ExpectNumber(modem, BuiltinForeign(VEXMOR_OFFICE_NUMBER_D, "00"), row.name);
    } else {
        ExpectNumber(modem, {"A", static_cast<uint16_t>(row.expected), 1, 0, "m", ""}, row.name);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, OfficeIntegerTexts, ::testing::ValuesIn(kIntegerTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Near misses of an office's key names, for a caller in Germany: a key fills
// its field only when its name is the key's, letter case aside. Each row
// writes one key; the office gives the others that a telephone number needs.
enum class KeyTarget { PhoneNumber, Countries, Country, OfficeName };

struct KeyNameCase {
    const char* name;
    KeyTarget target;
    const char* key;
    bool fills;
};

const KeyNameCase kKeyNameCases[] = {
    {"phone_exact", KeyTarget::PhoneNumber, "RegistrationLocalPhoneNumber", true},
    {"phone_first_letter", KeyTarget::PhoneNumber, "XegistrationLocalPhoneNumber", false},
    {"phone_letter_in_bytes_8_to_15", KeyTarget::PhoneNumber, "RegistrationLokalPhoneNumber", false},
    {"phone_letter_in_bytes_16_to_23", KeyTarget::PhoneNumber, "RegistrationLocalPhomeNumber", false},
    {"phone_last_letter", KeyTarget::PhoneNumber, "RegistrationLocalPhoneNumbes", false},
    // The modem key's first letter: the name of another key's length.
    {"phone_as_modem", KeyTarget::PhoneNumber, "RegistrationLocalMhoneNumber", false},
    {"phone_letter_more_at_the_end", KeyTarget::PhoneNumber, "RegistrationLocalPhoneNumberr", false},
    {"phone_letter_more_in_the_middle", KeyTarget::PhoneNumber, "RegistrationLocallPhoneNumber", false},
    {"phone_letter_fewer_at_the_end", KeyTarget::PhoneNumber, "RegistrationLocalPhoneNumbe", false},
    // As long as RegistrationLocalHelpNumber, with an 'h' where its item starts.
    {"phone_letter_fewer_in_the_middle", KeyTarget::PhoneNumber, "RegistrationLocaPhoneNumber", false},
    {"phone_lower_case", KeyTarget::PhoneNumber, "registrationlocalphonenumber", true},
    {"phone_upper_case", KeyTarget::PhoneNumber, "REGISTRATIONLOCALPHONENUMBER", true},
    {"phone_first_letter_folded", KeyTarget::PhoneNumber, "registrationLocalPhoneNumber", true},
    {"phone_last_letter_folded", KeyTarget::PhoneNumber, "RegistrationLocalPhoneNumbeR", true},
    // Picked by the item's first letter alone, whatever the name's length.
    {"countries_exact", KeyTarget::Countries, "RegistrationLocalCountries", true},
    {"countries_letter_more", KeyTarget::Countries, "RegistrationLocalCountriess", false},
    {"countries_letter_fewer", KeyTarget::Countries, "RegistrationLocalCountrie", false},
    {"countries_upper_case", KeyTarget::Countries, "REGISTRATIONLOCALCOUNTRIES", true},
    {"country_exact", KeyTarget::Country, "Country", true},
    {"country_first_letter", KeyTarget::Country, "Xountry", false},
    {"country_middle_letter", KeyTarget::Country, "Coantry", false},
    {"country_last_letter", KeyTarget::Country, "Countrx", false},
    {"country_letter_more", KeyTarget::Country, "Countrys", false},
    {"country_letter_fewer", KeyTarget::Country, "Countr", false},
    {"country_upper_case", KeyTarget::Country, "COUNTRY", true},
    {"office_exact", KeyTarget::OfficeName, "Office", true},
    {"office_first_letter", KeyTarget::OfficeName, "Xffice", false},
    {"office_last_letter", KeyTarget::OfficeName, "Officx", false},
    // As long as "Country".
    {"office_letter_more", KeyTarget::OfficeName, "Offices", false},
    {"office_letter_fewer", KeyTarget::OfficeName, "Offic", false},
    {"office_lower_case", KeyTarget::OfficeName, "office", true},
};

class OfficeKeyNames : public InternationalDataTest, public ::testing::WithParamInterface<KeyNameCase> {};

TEST_P(OfficeKeyNames, FillTheirFieldOnlyWhenTheyAreTheKeys) {
    const KeyNameCase& row = GetParam();
    const auto line = [&](KeyTarget target, const char* key, const char* value) {
        return std::string(row.target == target ? row.key : key) + "=" + value + "\n";
    };
    const std::string lines = line(KeyTarget::OfficeName, "Office", "A") + line(KeyTarget::Country, "Country", "1080") +
                              line(KeyTarget::Countries, "RegistrationLocalCountries", "1080") +
                              line(KeyTarget::PhoneNumber, "RegistrationLocalPhoneNumber", "555");
    const NumberInfo phone = Record(1080, "[Offices]\nA=\n" + Office("A", lines)).Registration.Phone;
    if (row.fills) {
        ExpectNumber(phone, {"A", 1080, 1, 0, "555", ""}, row.key);
    } else if (row.target == KeyTarget::OfficeName) {
        ExpectNumber(phone, {"", 1080, 1, 0, "555", ""}, row.key);
    } else {
        // No number, no country served or no office country: the built-in office's.
        ExpectNumber(phone, BuiltinForeign("", "00"), row.key);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, OfficeKeyNames, ::testing::ValuesIn(kKeyNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

class WebSiteTest : public ExportsTest {};

TEST_F(WebSiteTest, FirstCoveringKeyInFileOrderWins) {
    const std::string longList = std::string(255, ' ') + "|1038";  // 1038 after the 259th byte
    TempProfile file(
        "[WebSites]\nhttps://na.example/=1222|1038\nhttps://empty.example/=\n"
        "https://late.example/=" +
        longList + "\nhttps://all.example/=0\nhttps://never.example/=1000\n");
    const std::string path = file.Path();
    EXPECT_EQ(WebSite(1222, path.c_str()), "https://na.example/");
    EXPECT_EQ(WebSite(1038 + 65536, path.c_str()), "https://na.example/");
    EXPECT_EQ(WebSite(1000, path.c_str()), "https://all.example/");
    EXPECT_EQ(WebSite(0, path.c_str()), "https://all.example/");
    EXPECT_EQ(WebSite(999, path.c_str()), "https://all.example/");
}

TEST_F(WebSiteTest, WildcardFirstCoversEveryCountry) {
    TempProfile file("[WebSites]\nhttps://all.example/=0\nhttps://na.example/=1222|1038\n");
    EXPECT_EQ(WebSite(1222, file.Path().c_str()), "https://all.example/");
}

TEST_F(WebSiteTest, DefaultWebAddressWhenNothingCovers) {
    TempProfile none("[Other]\na=b\n"), empty("[WebSites]\n"), other("[WebSites]\nhttps://x.example/=1000\n");
    for (const char* path :
         {none.Path().c_str(), empty.Path().c_str(), other.Path().c_str(), "", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(WebSite(1080, path), VEXMOR_DEFAULT_WEBSITE);
    }
}

TEST_F(WebSiteTest, LongKeyNamesComeWhole) {
    const std::string web(400, 'k');
    TempProfile file("[WebSites]\n" + web + "=1080\n");
    EXPECT_EQ(WebSite(1080, file.Path().c_str()), web);
}

TEST_F(WebSiteTest, TaxInformation) {
    TempProfile present("[SalesInformation]\nTaxRates=VAT 19% included\n"), absent("[SalesInformation]\n");
    EXPECT_EQ(TaxInformation(present.Path().c_str()), "VAT 19% included");
    EXPECT_EQ(TaxInformation(absent.Path().c_str()), "");
    EXPECT_EQ(getTaxInformation_(nullptr, nullptr), 1);
    EXPECT_EQ(getTaxInformation_("", nullptr), 1);
}

}  // namespace
}  // namespace vexmor::test
