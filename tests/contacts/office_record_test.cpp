// Each of the 43 office keys lands in its own field of the record, whichever
// way the platform reads an office. The keys are written out here on purpose:
// a field swapped in the key table shows as a value in the wrong place.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "contacts/office_source.h"
#include "support/temp_files.h"

namespace vexmor {
namespace {

struct KeyField {
    const char* key;
    OfficeText* (*text)(OfficeRecord&);
    std::int32_t* (*integer)(OfficeRecord&);
};

// clang-format off
const KeyField kKeyFields[] = {
    {"Office", [](OfficeRecord& r) { return &r.OfficeName; }, nullptr},
    {"Country", [](OfficeRecord& r) { return &r.CountryText; }, nullptr},
    {"Tax", [](OfficeRecord& r) { return &r.TaxText; }, nullptr},
    {"RegistrationLocalCountries", [](OfficeRecord& r) { return &r.Registration.LocalGroup.Countries; }, nullptr},
    {"RegistrationLocalModemNumber", [](OfficeRecord& r) { return &r.Registration.LocalGroup.Modem.Number; }, nullptr},
    {"RegistrationLocalModemFree", nullptr, [](OfficeRecord& r) { return &r.Registration.LocalGroup.Modem.TollFree; }},
    {"RegistrationLocalPhoneNumber", [](OfficeRecord& r) { return &r.Registration.LocalGroup.Phone.Number; }, nullptr},
    {"RegistrationLocalPhoneFree", nullptr, [](OfficeRecord& r) { return &r.Registration.LocalGroup.Phone.TollFree; }},
    {"RegistrationLocalFaxNumber", [](OfficeRecord& r) { return &r.Registration.LocalGroup.Fax.Number; }, nullptr},
    {"RegistrationLocalFaxFree", nullptr, [](OfficeRecord& r) { return &r.Registration.LocalGroup.Fax.TollFree; }},
    {"RegistrationLocalHelpNumber", [](OfficeRecord& r) { return &r.Registration.LocalGroup.Help.Number; }, nullptr},
    {"RegistrationLocalHelpFree", nullptr, [](OfficeRecord& r) { return &r.Registration.LocalGroup.Help.TollFree; }},
    {"RegistrationLocalMailAddress", [](OfficeRecord& r) { return &r.Registration.LocalGroup.MailAddress; }, nullptr},
    {"RegistrationForeignCountries", [](OfficeRecord& r) { return &r.Registration.ForeignGroup.Countries; }, nullptr},
    {"RegistrationForeignModemNumber", [](OfficeRecord& r) { return &r.Registration.ForeignGroup.Modem.Number; }, nullptr},
    {"RegistrationForeignModemFree", nullptr, [](OfficeRecord& r) { return &r.Registration.ForeignGroup.Modem.TollFree; }},
    {"RegistrationForeignPhoneNumber", [](OfficeRecord& r) { return &r.Registration.ForeignGroup.Phone.Number; }, nullptr},
    {"RegistrationForeignPhoneFree", nullptr, [](OfficeRecord& r) { return &r.Registration.ForeignGroup.Phone.TollFree; }},
    {"RegistrationForeignFaxNumber", [](OfficeRecord& r) { return &r.Registration.ForeignGroup.Fax.Number; }, nullptr},
    {"RegistrationForeignFaxFree", nullptr, [](OfficeRecord& r) { return &r.Registration.ForeignGroup.Fax.TollFree; }},
    {"RegistrationForeignHelpNumber", [](OfficeRecord& r) { return &r.Registration.ForeignGroup.Help.Number; }, nullptr},
    {"RegistrationForeignHelpFree", nullptr, [](OfficeRecord& r) { return &r.Registration.ForeignGroup.Help.TollFree; }},
    {"RegistrationForeignMailAddress", [](OfficeRecord& r) { return &r.Registration.ForeignGroup.MailAddress; }, nullptr},
    {"InstantSalesLocalCountries", [](OfficeRecord& r) { return &r.InstantSales.LocalGroup.Countries; }, nullptr},
    {"InstantSalesLocalModemNumber", [](OfficeRecord& r) { return &r.InstantSales.LocalGroup.Modem.Number; }, nullptr},
    {"InstantSalesLocalModemFree", nullptr, [](OfficeRecord& r) { return &r.InstantSales.LocalGroup.Modem.TollFree; }},
    {"InstantSalesLocalPhoneNumber", [](OfficeRecord& r) { return &r.InstantSales.LocalGroup.Phone.Number; }, nullptr},
    {"InstantSalesLocalPhoneFree", nullptr, [](OfficeRecord& r) { return &r.InstantSales.LocalGroup.Phone.TollFree; }},
    {"InstantSalesLocalFaxNumber", [](OfficeRecord& r) { return &r.InstantSales.LocalGroup.Fax.Number; }, nullptr},
    {"InstantSalesLocalFaxFree", nullptr, [](OfficeRecord& r) { return &r.InstantSales.LocalGroup.Fax.TollFree; }},
    {"InstantSalesLocalHelpNumber", [](OfficeRecord& r) { return &r.InstantSales.LocalGroup.Help.Number; }, nullptr},
    {"InstantSalesLocalHelpFree", nullptr, [](OfficeRecord& r) { return &r.InstantSales.LocalGroup.Help.TollFree; }},
    {"InstantSalesLocalMailAddress", [](OfficeRecord& r) { return &r.InstantSales.LocalGroup.MailAddress; }, nullptr},
    {"InstantSalesForeignCountries", [](OfficeRecord& r) { return &r.InstantSales.ForeignGroup.Countries; }, nullptr},
    {"InstantSalesForeignModemNumber", [](OfficeRecord& r) { return &r.InstantSales.ForeignGroup.Modem.Number; }, nullptr},
    {"InstantSalesForeignModemFree", nullptr, [](OfficeRecord& r) { return &r.InstantSales.ForeignGroup.Modem.TollFree; }},
    {"InstantSalesForeignPhoneNumber", [](OfficeRecord& r) { return &r.InstantSales.ForeignGroup.Phone.Number; }, nullptr},
    {"InstantSalesForeignPhoneFree", nullptr, [](OfficeRecord& r) { return &r.InstantSales.ForeignGroup.Phone.TollFree; }},
    {"InstantSalesForeignFaxNumber", [](OfficeRecord& r) { return &r.InstantSales.ForeignGroup.Fax.Number; }, nullptr},
    {"InstantSalesForeignFaxFree", nullptr, [](OfficeRecord& r) { return &r.InstantSales.ForeignGroup.Fax.TollFree; }},
    {"InstantSalesForeignHelpNumber", [](OfficeRecord& r) { return &r.InstantSales.ForeignGroup.Help.Number; }, nullptr},
    {"InstantSalesForeignHelpFree", nullptr, [](OfficeRecord& r) { return &r.InstantSales.ForeignGroup.Help.TollFree; }},
    {"InstantSalesForeignMailAddress", [](OfficeRecord& r) { return &r.InstantSales.ForeignGroup.MailAddress; }, nullptr},
};
// clang-format on

// Every key set to a value of its own: "value <i>" for a text, 100 + i for a Free key.
std::string EveryKeyProfile() {
    std::string profile = "[Offices]\nA=\n[OfficeA]\n";
    for (std::size_t i = 0; i < std::size(kKeyFields); ++i) {
        profile += std::string(kKeyFields[i].key) + "=" +
                   (kKeyFields[i].text != nullptr ? "value " + std::to_string(i) : std::to_string(100 + i)) + "\n";
    }
    return profile;
}

void ExpectEveryKeyInItsField(OfficeRecord& record, const char* how) {
    for (std::size_t i = 0; i < std::size(kKeyFields); ++i) {
        const KeyField& k = kKeyFields[i];
        if (k.text != nullptr) {
            EXPECT_EQ(k.text(record)->Text(), "value " + std::to_string(i)) << how << ": " << k.key;
        } else {
            EXPECT_EQ(*k.integer(record), static_cast<std::int32_t>(100 + i)) << how << ": " << k.key;
        }
    }
}

TEST(OfficeRecord, EachKeyFillsItsOwnField) {
    ASSERT_EQ(std::size(kKeyFields), 43u);
    const test::TempProfile file(EveryKeyProfile());
    ProfileReader reader;
    reader.SetPath(file.Path().c_str());
    OfficeScope read;
    ASSERT_TRUE(read.Record().Read("A", reader));
    ExpectEveryKeyInItsField(read.Record(), "keyed reads");
}

TEST(OfficeRecord, ThePlatformsWalkFillsTheSameFields) {
    const test::TempProfile file(EveryKeyProfile());
    ProfileReader reader;
    reader.SetPath(file.Path().c_str());
    struct Check final : OfficeVisitor {
        int visited = 0;
        void Visit(const OfficeRecord& office) override {
            ++visited;
            OfficeRecord copy = office;
            ExpectEveryKeyInItsField(copy, "the platform's walk");
        }
    } check;
    VisitProfileOffices(reader, check);
    EXPECT_EQ(check.visited, 1);
}

}  // namespace
}  // namespace vexmor
