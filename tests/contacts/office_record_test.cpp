// Each office key lands in its own field of the record, whichever way the
// platform reads an office. The keys are written out here on purpose: a field
// swapped in the key table shows as a value in the wrong place.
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
    {"Office", [](OfficeRecord& r) { return &r.officeName; }, nullptr},
    {"Country", [](OfficeRecord& r) { return &r.countryText; }, nullptr},
    {"Tax", [](OfficeRecord& r) { return &r.taxText; }, nullptr},
    {"RegistrationLocalCountries", [](OfficeRecord& r) { return &r.registration.localGroup.countries; }, nullptr},
    {"RegistrationLocalModemNumber", [](OfficeRecord& r) { return &r.registration.localGroup.modem.number; }, nullptr},
    {"RegistrationLocalModemFree", nullptr, [](OfficeRecord& r) { return &r.registration.localGroup.modem.tollFree; }},
    {"RegistrationLocalPhoneNumber", [](OfficeRecord& r) { return &r.registration.localGroup.phone.number; }, nullptr},
    {"RegistrationLocalPhoneFree", nullptr, [](OfficeRecord& r) { return &r.registration.localGroup.phone.tollFree; }},
    {"RegistrationLocalFaxNumber", [](OfficeRecord& r) { return &r.registration.localGroup.fax.number; }, nullptr},
    {"RegistrationLocalFaxFree", nullptr, [](OfficeRecord& r) { return &r.registration.localGroup.fax.tollFree; }},
    {"RegistrationLocalHelpNumber", [](OfficeRecord& r) { return &r.registration.localGroup.help.number; }, nullptr},
    {"RegistrationLocalHelpFree", nullptr, [](OfficeRecord& r) { return &r.registration.localGroup.help.tollFree; }},
    {"RegistrationLocalMailAddress", [](OfficeRecord& r) { return &r.registration.localGroup.mailAddress; }, nullptr},
    {"RegistrationForeignCountries", [](OfficeRecord& r) { return &r.registration.foreignGroup.countries; }, nullptr},
    {"RegistrationForeignModemNumber", [](OfficeRecord& r) { return &r.registration.foreignGroup.modem.number; }, nullptr},
    {"RegistrationForeignModemFree", nullptr, [](OfficeRecord& r) { return &r.registration.foreignGroup.modem.tollFree; }},
    {"RegistrationForeignPhoneNumber", [](OfficeRecord& r) { return &r.registration.foreignGroup.phone.number; }, nullptr},
    {"RegistrationForeignPhoneFree", nullptr, [](OfficeRecord& r) { return &r.registration.foreignGroup.phone.tollFree; }},
    {"RegistrationForeignFaxNumber", [](OfficeRecord& r) { return &r.registration.foreignGroup.fax.number; }, nullptr},
    {"RegistrationForeignFaxFree", nullptr, [](OfficeRecord& r) { return &r.registration.foreignGroup.fax.tollFree; }},
    {"RegistrationForeignHelpNumber", [](OfficeRecord& r) { return &r.registration.foreignGroup.help.number; }, nullptr},
    {"RegistrationForeignHelpFree", nullptr, [](OfficeRecord& r) { return &r.registration.foreignGroup.help.tollFree; }},
    {"RegistrationForeignMailAddress", [](OfficeRecord& r) { return &r.registration.foreignGroup.mailAddress; }, nullptr},
    {"InstantSalesLocalCountries", [](OfficeRecord& r) { return &r.instantSales.localGroup.countries; }, nullptr},
    {"InstantSalesLocalModemNumber", [](OfficeRecord& r) { return &r.instantSales.localGroup.modem.number; }, nullptr},
    {"InstantSalesLocalModemFree", nullptr, [](OfficeRecord& r) { return &r.instantSales.localGroup.modem.tollFree; }},
    {"InstantSalesLocalPhoneNumber", [](OfficeRecord& r) { return &r.instantSales.localGroup.phone.number; }, nullptr},
    {"InstantSalesLocalPhoneFree", nullptr, [](OfficeRecord& r) { return &r.instantSales.localGroup.phone.tollFree; }},
    {"InstantSalesLocalFaxNumber", [](OfficeRecord& r) { return &r.instantSales.localGroup.fax.number; }, nullptr},
    {"InstantSalesLocalFaxFree", nullptr, [](OfficeRecord& r) { return &r.instantSales.localGroup.fax.tollFree; }},
    {"InstantSalesLocalHelpNumber", [](OfficeRecord& r) { return &r.instantSales.localGroup.help.number; }, nullptr},
    {"InstantSalesLocalHelpFree", nullptr, [](OfficeRecord& r) { return &r.instantSales.localGroup.help.tollFree; }},
    {"InstantSalesLocalMailAddress", [](OfficeRecord& r) { return &r.instantSales.localGroup.mailAddress; }, nullptr},
    {"InstantSalesForeignCountries", [](OfficeRecord& r) { return &r.instantSales.foreignGroup.countries; }, nullptr},
    {"InstantSalesForeignModemNumber", [](OfficeRecord& r) { return &r.instantSales.foreignGroup.modem.number; }, nullptr},
    {"InstantSalesForeignModemFree", nullptr, [](OfficeRecord& r) { return &r.instantSales.foreignGroup.modem.tollFree; }},
    {"InstantSalesForeignPhoneNumber", [](OfficeRecord& r) { return &r.instantSales.foreignGroup.phone.number; }, nullptr},
    {"InstantSalesForeignPhoneFree", nullptr, [](OfficeRecord& r) { return &r.instantSales.foreignGroup.phone.tollFree; }},
    {"InstantSalesForeignFaxNumber", [](OfficeRecord& r) { return &r.instantSales.foreignGroup.fax.number; }, nullptr},
    {"InstantSalesForeignFaxFree", nullptr, [](OfficeRecord& r) { return &r.instantSales.foreignGroup.fax.tollFree; }},
    {"InstantSalesForeignHelpNumber", [](OfficeRecord& r) { return &r.instantSales.foreignGroup.help.number; }, nullptr},
    {"InstantSalesForeignHelpFree", nullptr, [](OfficeRecord& r) { return &r.instantSales.foreignGroup.help.tollFree; }},
    {"InstantSalesForeignMailAddress", [](OfficeRecord& r) { return &r.instantSales.foreignGroup.mailAddress; }, nullptr},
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
    // A key added to office_keys.inc and not written out above fails here.
    ASSERT_EQ(std::size(kKeyFields), static_cast<std::size_t>(kOfficeKeyCount));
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
