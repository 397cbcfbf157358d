// Which office serves a contact: one row per profile, country and contact,
// each answered through the exported GetInternationalData.
#include <cstdio>
#include <cstring>
#include <string>
#include <variant>
#include <vector>

#include "contacts/record_expectations.h"
#include "support/exports.h"
#include "support/temp_files.h"

namespace vexmor::test {
namespace {

enum class Service { Registration, InstantSales };
enum class Contact { Modem, Phone, Fax, Help, MailAddress };

struct PrecedenceCase {
    std::string name;
    std::string profile;
    uint32_t country;
    Service service;
    Contact contact;
    std::variant<Number, Address> expected;  // an Address for kMailAddress only
};

// An office section; `keys` holds its lines.
std::string Office(const std::string& name, const std::string& keys) {
    return "[Office" + name + "]\n" + keys + "\n";
}

// A US office whose Foreign group serves Germany and the United Kingdom, and a
// German office that serves everyone from abroad, itself included.
const std::string kForeignPrefixes = "[Offices]\nUS=\nDE=\n" +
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

// Three offices for Germany, each giving some contacts locally or from abroad.
const std::string kThreeOffices =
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

// One office whose Local group lacks the modem its Foreign group gives.
const std::string kLocalThenForeign =
    "[Offices]\nA=\n" + Office("A",
                               "Office=A\nCountry=1080\nRegistrationLocalCountries=1080\n"
                               "RegistrationLocalFaxNumber=fax\nRegistrationForeignCountries=1080\n"
                               "RegistrationForeignModemNumber=modem\n");

// A British office that gives the two North American countries a telephone
// number from abroad, where the built-in office's Local group has an empty one.
const std::string kPhoneFromAbroad =
    "[Offices]\nA=\n" + Office("A",
                               "Office=A\nCountry=1220\nRegistrationForeignCountries=1222|1038|1080\n"
                               "RegistrationForeignPhoneNumber=44-phone\n");

const std::string kName63(63, 'n');
const std::string kName64 = std::string(63, 'm') + "X";
const std::string kLongNames = "[Offices]\nA=\nB=\nC=\n" +
                               Office("A", "Office=" + kName63 +
                                               "\nCountry=1080\nRegistrationLocalCountries=1080\n"
                                               "RegistrationLocalModemNumber=1\n") +
                               Office("B", "Office=" + kName64 +
                                               "\nCountry=1080\nRegistrationLocalCountries=1080\n"
                                               "RegistrationLocalFaxNumber=2\n") +
                               Office("C",
                                      "Country=1080\nRegistrationLocalCountries=1080\n"
                                      "RegistrationLocalHelpNumber=3\n");

const std::string kBlankInName =
    "[Offices]\nWest Coast=\n" + Office("West Coast",
                                        "Office=West\nCountry=1222\nRegistrationLocalCountries=1222\n"
                                        "RegistrationLocalModemNumber=w\n");

std::string LongOfficeName(int i) {
    char name[32];
    std::snprintf(name, sizeof name, "Office-number-%06d", i);
    return name;
}

// 150 names of 20 bytes: a key list of 3150 bytes, read in a 4096-byte block.
std::string LongOfficesList() {
    std::string list = "[Offices]\n", sections;
    for (int i = 0; i < 150; ++i) {
        const std::string name = LongOfficeName(i);
        list += name + "=\n";
        const std::string country = std::to_string(1000 + i);
        sections += Office(name, "Office=" + name + "\nCountry=" + country + "\nRegistrationLocalCountries=" + country +
                                     "\nRegistrationLocalModemNumber=m" + std::to_string(i) + "\n");
    }
    return list + sections;
}

std::vector<PrecedenceCase> PrecedenceCases() {
    using S = Service;
    using C = Contact;
    const auto reg = S::Registration;
    const auto sales = S::InstantSales;
    std::vector<PrecedenceCase> cases = {
        // Nothing in the profile: the built-in office serves the United States
        // and Canada locally where it has a local number, else from abroad.
        {"us_empty_registration_modem", "", 1222, reg, C::Modem, BuiltinLocal(VEXMOR_OFFICE_NUMBER_A)},
        {"us_empty_registration_phone", "", 1222, reg, C::Phone, BuiltinForeign("", "011")},
        {"us_empty_registration_fax", "", 1222, reg, C::Fax, BuiltinLocal(VEXMOR_OFFICE_NUMBER_B)},
        {"us_empty_registration_help", "", 1222, reg, C::Help, BuiltinLocal(VEXMOR_OFFICE_NUMBER_C)},
        {"us_empty_registration_address", "", 1222, reg, C::MailAddress,
         Address{kBuiltinName, 1222, 1, kBuiltinLocalAddress}},
        {"us_empty_sales_modem", "", 1222, sales, C::Modem, BuiltinLocal(VEXMOR_OFFICE_NUMBER_A)},
        {"us_empty_sales_phone", "", 1222, sales, C::Phone, BuiltinLocal(VEXMOR_OFFICE_NUMBER_F)},
        {"us_empty_sales_fax", "", 1222, sales, C::Fax, BuiltinLocal(VEXMOR_OFFICE_NUMBER_B)},
        {"us_empty_sales_help", "", 1222, sales, C::Help, BuiltinLocal(VEXMOR_OFFICE_NUMBER_C)},
        {"us_empty_sales_address", "", 1222, sales, C::MailAddress,
         Address{kBuiltinName, 1222, 1, kBuiltinLocalAddress}},
        {"canada_empty_registration_modem", "", 1038, reg, C::Modem, BuiltinLocal(VEXMOR_OFFICE_NUMBER_A)},
        {"canada_empty_registration_phone", "", 1038, reg, C::Phone, BuiltinForeign("", "011")},

        // An office's Foreign group: the caller's access prefix and the
        // office's calling code go ahead of the number.
        {"foreign_modem_for_germany", kForeignPrefixes, 1080, reg, C::Modem,
         Number{"US office", 1222, 0, 2, "555-1000", "00 1 "}},
        // An office's own country served through its Foreign group still gets a prefix.
        {"own_country_served_as_foreign", kForeignPrefixes, 1080, sales, C::Fax,
         Number{"DE office", 1080, 0, 0, "030-1", "00 49 "}},
        {"foreign_modem_for_the_united_kingdom", kForeignPrefixes, 1220, reg, C::Modem,
         Number{"US office", 1222, 0, 2, "555-1000", "00 1 "}},
        {"foreign_fax_for_the_united_kingdom", kForeignPrefixes, 1220, sales, C::Fax,
         Number{"DE office", 1080, 0, 0, "030-1", "00 49 "}},
        {"local_number_has_no_prefix", kForeignPrefixes, 1222, reg, C::Modem,
         Number{"US office", 1222, 1, 0, "555-2000", ""}},
        // For North America the fallback office's local fax replaces a foreign one.
        {"builtin_local_beats_a_foreign_office", kForeignPrefixes, 1222, sales, C::Fax,
         BuiltinLocal(VEXMOR_OFFICE_NUMBER_B)},

        // Between offices: Local before Foreign, earlier before later.
        {"earlier_local_office_wins", kThreeOffices, 1080, reg, C::Fax, Number{"First", 1080, 1, 0, "fax-1", ""}},
        {"later_local_replaces_earlier_foreign", kThreeOffices, 1080, reg, C::Modem,
         Number{"Second", 1080, 1, 0, "modem-2", ""}},
        {"first_local_address", kThreeOffices, 1080, reg, C::MailAddress, Address{"First", 1080, 1, "addr-1"}},
        // Nothing in the profile for InstantSales: the fallback office fills it.
        {"unserved_service_falls_back", kThreeOffices, 1080, sales, C::Modem,
         BuiltinForeign(VEXMOR_OFFICE_NUMBER_D, "00")},
        {"local_group_lacks_the_contact_foreign_serves", kLocalThenForeign, 1080, reg, C::Modem,
         Number{"A", 1080, 0, 0, "modem", "00 49 "}},
        {"local_group_has_the_contact", kLocalThenForeign, 1080, reg, C::Fax, Number{"A", 1080, 1, 0, "fax", ""}},

        // The built-in office's empty local telephone number fills an entry
        // that nothing filled, but never takes the place of a number that the
        // profile gives from abroad: the caller would be left with none.
        {"profile_phone_stands_for_the_us", kPhoneFromAbroad, 1222, reg, C::Phone,
         Number{"A", 1220, 0, 0, "44-phone", "011 44 "}},
        {"profile_phone_stands_for_canada", kPhoneFromAbroad, 1038, reg, C::Phone,
         Number{"A", 1220, 0, 0, "44-phone", "011 44 "}},
        {"profile_phone_stands_for_germany", kPhoneFromAbroad, 1080, reg, C::Phone,
         Number{"A", 1220, 0, 0, "44-phone", "00 44 "}},
        {"unfilled_phone_from_the_builtin_office_us", kPhoneFromAbroad, 1222, sales, C::Phone,
         BuiltinLocal(VEXMOR_OFFICE_NUMBER_F)},
        {"unfilled_phone_from_the_builtin_office_canada", kPhoneFromAbroad, 1038, sales, C::Phone,
         BuiltinLocal(VEXMOR_OFFICE_NUMBER_F)},
        {"unfilled_phone_from_the_builtin_office_germany", kPhoneFromAbroad, 1080, sales, C::Phone,
         BuiltinForeign("", "00")},

        // Office names: at most 63 bytes reach the record; a section's name may hold blanks.
        {"office_name_of_63_bytes", kLongNames, 1080, reg, C::Modem, Number{kName63, 1080, 1, 0, "1", ""}},
        {"office_name_of_64_bytes_is_cut", kLongNames, 1080, reg, C::Fax,
         Number{std::string(63, 'm'), 1080, 1, 0, "2", ""}},
        {"office_without_an_office_key", kLongNames, 1080, reg, C::Help, Number{"", 1080, 1, 0, "3", ""}},
        {"office_name_with_a_blank", kBlankInName, 1222, reg, C::Modem, Number{"West", 1222, 1, 0, "w", ""}},
    };
    // Germany from abroad, alike for both services.
    for (const auto& [service, what] : {std::pair{reg, "registration"}, std::pair{sales, "sales"}}) {
        const std::string prefix = std::string("germany_empty_") + what;
        cases.push_back({prefix + "_modem", "", 1080, service, C::Modem, BuiltinForeign(VEXMOR_OFFICE_NUMBER_D, "00")});
        cases.push_back({prefix + "_phone", "", 1080, service, C::Phone, BuiltinForeign("", "00")});
        cases.push_back({prefix + "_fax", "", 1080, service, C::Fax, BuiltinForeign(VEXMOR_OFFICE_NUMBER_E, "00")});
        cases.push_back({prefix + "_help", "", 1080, service, C::Help, BuiltinForeign("", "00")});
        cases.push_back({prefix + "_address", "", 1080, service, C::MailAddress,
                         Address{kBuiltinName, 1222, 0, kBuiltinForeignAddress}});
    }
    // Every office of a long [Offices] list is visited: its first, middle and last.
    const std::string longList = LongOfficesList();
    for (int i : {0, 75, 149}) {
        const auto country = static_cast<uint16_t>(1000 + i);
        cases.push_back({"long_offices_list_office_" + std::to_string(i), longList, country, reg, C::Modem,
                         Number{LongOfficeName(i), country, 1, 0, "m" + std::to_string(i), ""}});
    }
    return cases;
}

const NumberInfo& NumberOf(const ContactInfo& set, Contact contact) {
    switch (contact) {
        case Contact::Modem: return set.Modem;
        case Contact::Phone: return set.Phone;
        case Contact::Fax: return set.Fax;
        case Contact::Help:
        case Contact::MailAddress: break;
    }
    return set.Help;
}

class ContactPrecedence : public ExportsTest, public ::testing::WithParamInterface<PrecedenceCase> {};

TEST_P(ContactPrecedence, ServesTheContactFromTheExpectedOffice) {
    const PrecedenceCase& row = GetParam();
    const TempProfile file(row.profile);
    InternationalData record;
    std::memset(&record, 0xFF, sizeof record);
    ASSERT_EQ(getInternationalData_(row.country, file.Path().c_str(), &record), 1);
    EXPECT_EQ(record.Country, row.country);
    EXPECT_EQ(record.NorthAmerica, NorthAmericaFlag(static_cast<uint16_t>(row.country)));

    const ContactInfo& set = row.service == Service::Registration ? record.Registration : record.InstantSales;
    if (row.contact == Contact::MailAddress) {
        ASSERT_TRUE(std::holds_alternative<Address>(row.expected)) << "an address row expects an Address";
        ExpectAddress(set.MailAddress, std::get<Address>(row.expected), row.name.c_str());
    } else {
        ASSERT_TRUE(std::holds_alternative<Number>(row.expected)) << "a number row expects a Number";
        ExpectNumber(NumberOf(set, row.contact), std::get<Number>(row.expected), row.name.c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ContactPrecedence, ::testing::ValuesIn(PrecedenceCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vexmor::test
