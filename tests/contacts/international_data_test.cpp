// GetInternationalData through the exported function, on small profiles.
#include <cstring>
#include <string>
#include <vector>

#include "contacts/record_expectations.h"
#include "support/exports.h"
#include "support/temp_profile.h"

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

TEST_F(InternationalDataTest, EmptyProfileForTheUnitedStates) {
    const InternationalData r = Record(1222, "");
    EXPECT_EQ(r.Country, 1222);
    EXPECT_EQ(r.NorthAmerica, 1);
    const ContactInfo& reg = r.Registration;
    ExpectNumber(reg.Modem, BuiltinLocal(VEXMOR_OFFICE_NUMBER_A), "Registration modem");
    ExpectNumber(reg.Phone, BuiltinForeign("", "011"), "Registration phone");
    ExpectNumber(reg.Fax, BuiltinLocal(VEXMOR_OFFICE_NUMBER_B), "Registration fax");
    ExpectNumber(reg.Help, BuiltinLocal(VEXMOR_OFFICE_NUMBER_C), "Registration help");
    ExpectAddress(reg.MailAddress, {kBuiltinName, 1222, 1, kBuiltinLocalAddress}, "Registration address");
    const ContactInfo& sales = r.InstantSales;
    ExpectNumber(sales.Modem, BuiltinLocal(VEXMOR_OFFICE_NUMBER_A), "InstantSales modem");
    ExpectNumber(sales.Phone, BuiltinLocal(VEXMOR_OFFICE_NUMBER_F), "InstantSales phone");
    ExpectNumber(sales.Fax, BuiltinLocal(VEXMOR_OFFICE_NUMBER_B), "InstantSales fax");
    ExpectNumber(sales.Help, BuiltinLocal(VEXMOR_OFFICE_NUMBER_C), "InstantSales help");
    ExpectAddress(sales.MailAddress, {kBuiltinName, 1222, 1, kBuiltinLocalAddress}, "InstantSales address");
    EXPECT_TRUE(FieldHolds(r.WebSite, VEXMOR_DEFAULT_WEBSITE));
    EXPECT_TRUE(FieldHolds(r.TaxInformation, ""));
}

TEST_F(InternationalDataTest, CanadaIsServedLikeTheUnitedStates) {
    const InternationalData r = Record(1038, "");
    EXPECT_EQ(r.Country, 1038);
    EXPECT_EQ(r.NorthAmerica, 1);
    ExpectNumber(r.Registration.Modem, BuiltinLocal(VEXMOR_OFFICE_NUMBER_A), "modem");
    ExpectNumber(r.Registration.Phone, BuiltinForeign("", "011"), "phone");
}

TEST_F(InternationalDataTest, EmptyProfileForGermany) {
    const InternationalData r = Record(1080, "");
    EXPECT_EQ(r.Country, 1080);
    EXPECT_EQ(r.NorthAmerica, 0);
    for (const ContactInfo* set : {&r.Registration, &r.InstantSales}) {
        ExpectNumber(set->Modem, BuiltinForeign(VEXMOR_OFFICE_NUMBER_D, "00"), "modem");
        ExpectNumber(set->Phone, BuiltinForeign("", "00"), "phone");
        ExpectNumber(set->Fax, BuiltinForeign(VEXMOR_OFFICE_NUMBER_E, "00"), "fax");
        ExpectNumber(set->Help, BuiltinForeign("", "00"), "help");
        ExpectAddress(set->MailAddress, {kBuiltinName, 1222, 0, kBuiltinForeignAddress}, "address");
    }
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

TEST_F(InternationalDataTest, ForeignNumbersGetTheRequestedCountrysPrefix) {
    const std::string profile = "[Offices]\nUS=\nDE=\n" +
                                Office("US",
                                       "Office=US office\nCountry=1222\n"
                                       "RegistrationForeignCountries=1080|1220\n"
                                       "RegistrationForeignModemNumber=555-1000\n"
                                       "RegistrationForeignModemFree=2\n"
                                       "RegistrationLocalCountries=1222\n"
                                       "RegistrationLocalModemNumber=555-2000\n") +
                                Office("DE",
                                       "Office=DE office\nCountry=1080\n"
                                       "InstantSalesForeignCountries=0\n"
                                       "InstantSalesForeignFaxNumber=030-1\n");
    const InternationalData germany = Record(1080, profile);
    ExpectNumber(germany.Registration.Modem, {"US office", 1222, 0, 2, "555-1000", "00 1 "}, "foreign from the USA");
    // An office's own country served through its Foreign group still gets a prefix.
    ExpectNumber(germany.InstantSales.Fax, {"DE office", 1080, 0, 0, "030-1", "00 49 "}, "own country as foreign");
    const InternationalData uk = Record(1220, profile);
    ExpectNumber(uk.Registration.Modem, {"US office", 1222, 0, 2, "555-1000", "00 1 "}, "United Kingdom");
    const InternationalData us = Record(1222, profile);
    ExpectNumber(us.Registration.Modem, {"US office", 1222, 1, 0, "555-2000", ""}, "local number");
    // For North America the fallback office's local fax replaces a foreign one.
    ExpectNumber(us.InstantSales.Fax, BuiltinLocal(VEXMOR_OFFICE_NUMBER_B), "fallback local wins");
    ExpectNumber(Record(1220, profile).InstantSales.Fax, {"DE office", 1080, 0, 0, "030-1", "00 49 "}, "foreign");
}

TEST_F(InternationalDataTest, PrecedenceBetweenOffices) {
    const std::string profile =
        "[Offices]\nFirst=\nSecond=\nThird=\n" +
        Office("First",
               "Office=First\nCountry=1080\nRegistrationLocalCountries=1080\n"
               "RegistrationLocalFaxNumber=fax-1\nRegistrationForeignCountries=1080\n"
               "RegistrationForeignModemNumber=modem-1\nRegistrationLocalMailAddress=addr-1\n") +
        Office("Second",
               "Office=Second\nCountry=1080\nRegistrationLocalCountries=1080\n"
               "RegistrationLocalFaxNumber=fax-2\nRegistrationLocalModemNumber=modem-2\n"
               "RegistrationLocalMailAddress=addr-2\n") +
        Office("Third",
               "Office=Third\nCountry=1080\nRegistrationLocalCountries=1080\n"
               "RegistrationLocalModemNumber=modem-3\n");
    const InternationalData r = Record(1080, profile);
    ExpectNumber(r.Registration.Fax, {"First", 1080, 1, 0, "fax-1", ""}, "earlier local office wins");
    ExpectNumber(r.Registration.Modem, {"Second", 1080, 1, 0, "modem-2", ""}, "local replaces foreign");
    ExpectAddress(r.Registration.MailAddress, {"First", 1080, 1, "addr-1"}, "first local address");
    // Nothing in the profile for InstantSales: the fallback office fills it.
    ExpectNumber(r.InstantSales.Modem, BuiltinForeign(VEXMOR_OFFICE_NUMBER_D, "00"), "fallback");
}

TEST_F(InternationalDataTest, LocalGroupWithoutTheContactFallsBackToTheSameOfficesForeignGroup) {
    const std::string profile =
        "[Offices]\nA=\n" + Office("A",
                                   "Office=A\nCountry=1080\nRegistrationLocalCountries=1080\n"
                                   "RegistrationLocalFaxNumber=fax\nRegistrationForeignCountries=1080\n"
                                   "RegistrationForeignModemNumber=modem\n");
    const InternationalData r = Record(1080, profile);
    ExpectNumber(r.Registration.Modem, {"A", 1080, 0, 0, "modem", "00 49 "}, "modem");
    ExpectNumber(r.Registration.Fax, {"A", 1080, 1, 0, "fax", ""}, "fax");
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

// The built-in office's Local group gives an empty telephone number to its two
// countries. It fills an entry that nothing filled, but never takes the place
// of a number that the profile gives from abroad: the caller would be left
// with no number at all.
TEST_F(InternationalDataTest, AnEmptyBuiltinNumberNeverReplacesAProfileNumber) {
    const std::string profile =
        "[Offices]\nA=\n" + Office("A",
                                   "Office=A\nCountry=1220\nRegistrationForeignCountries=1222|1038|1080\n"
                                   "RegistrationForeignPhoneNumber=44-phone\n");
    const struct {
        uint32_t country;
        Number phone;
    } cases[] = {
        {1222, {"A", 1220, 0, 0, "44-phone", "011 44 "}},
        {1038, {"A", 1220, 0, 0, "44-phone", "011 44 "}},
        {1080, {"A", 1220, 0, 0, "44-phone", "00 44 "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        const InternationalData r = Record(c.country, profile);
        ExpectNumber(r.Registration.Phone, c.phone, "the profile's number stands");
        // Where the profile gives nothing, the built-in office's empty entry still serves.
        ExpectNumber(r.InstantSales.Phone,
                     c.country == 1080 ? BuiltinForeign("", "00") : BuiltinLocal(VEXMOR_OFFICE_NUMBER_F),
                     "InstantSales phone");
    }
    // Without such an entry the built-in office's empty number fills the entry as before.
    ExpectNumber(Record(1222, "").Registration.Phone, BuiltinForeign("", "011"), "unfilled");
}

TEST_F(InternationalDataTest, OfficeNamesAreCutTo63Bytes) {
    const std::string name63(63, 'n'), name64 = std::string(63, 'm') + "X";
    const std::string profile = "[Offices]\nA=\nB=\nC=\n" +
                                Office("A", "Office=" + name63 +
                                                "\nCountry=1080\nRegistrationLocalCountries=1080\n"
                                                "RegistrationLocalModemNumber=1\n") +
                                Office("B", "Office=" + name64 +
                                                "\nCountry=1080\nRegistrationLocalCountries=1080\n"
                                                "RegistrationLocalFaxNumber=2\n") +
                                Office("C",
                                       "Country=1080\nRegistrationLocalCountries=1080\n"
                                       "RegistrationLocalHelpNumber=3\n");
    const InternationalData r = Record(1080, profile);
    ExpectNumber(r.Registration.Modem, {name63, 1080, 1, 0, "1", ""}, "63 bytes");
    ExpectNumber(r.Registration.Fax, {std::string(63, 'm'), 1080, 1, 0, "2", ""}, "64 bytes");
    ExpectNumber(r.Registration.Help, {"", 1080, 1, 0, "3", ""}, "no Office key");
}

TEST_F(InternationalDataTest, OfficeNamesWithBlanksNameTheirSections) {
    const std::string profile =
        "[Offices]\nWest Coast=\n" + Office("West Coast",
                                            "Office=West\nCountry=1222\nRegistrationLocalCountries=1222\n"
                                            "RegistrationLocalModemNumber=w\n");
    ExpectNumber(Record(1222, profile).Registration.Modem, {"West", 1222, 1, 0, "w", ""}, "modem");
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

TEST_F(InternationalDataTest, EveryOfficeOfALongOfficesListIsVisited) {
    // 150 names of 20 bytes: a key list of 3150 bytes, read in a 4096-byte block.
    std::string list = "[Offices]\n", sections;
    for (int i = 0; i < 150; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Office-number-%06d", i);
        list += std::string(name) + "=\n";
        const int country = 1000 + i;
        sections += Office(name, "Office=" + std::string(name) + "\nCountry=" + std::to_string(country) +
                                     "\nRegistrationLocalCountries=" + std::to_string(country) +
                                     "\nRegistrationLocalModemNumber=m" + std::to_string(i) + "\n");
    }
    TempProfile file(list + sections);
    for (int i : {0, 75, 149}) {
        const InternationalData r = RecordAt(static_cast<uint32_t>(1000 + i), file.Path().c_str());
        char name[32];
        std::snprintf(name, sizeof name, "Office-number-%06d", i);
        ExpectNumber(r.Registration.Modem, {name, static_cast<uint16_t>(1000 + i), 1, 0, "m" + std::to_string(i), ""},
                     name);
    }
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

class WebSiteTest : public ExportsTest {};

TEST_F(WebSiteTest, FirstCoveringKeyInFileOrderWins) {
    const std::string long_list = std::string(255, ' ') + "|1038";  // 1038 after the 259th byte
    TempProfile file(
        "[WebSites]\nhttps://na.example/=1222|1038\nhttps://empty.example/=\n"
        "https://late.example/=" +
        long_list + "\nhttps://all.example/=0\nhttps://never.example/=1000\n");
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
