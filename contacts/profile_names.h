// The names a profile is read by: its sections, and the words that the keys of
// an office section are made of. The library reads by these names, and the
// vexmor tool's linter derives from them what a profile may say.
#ifndef VEXMOR_CONTACTS_PROFILE_NAMES_H
#define VEXMOR_CONTACTS_PROFILE_NAMES_H

namespace vexmor::profile_names {

inline constexpr const char* kOfficesSection = "Offices";  // its key names name the offices
inline constexpr const char* kWebSitesSection = "WebSites";
inline constexpr const char* kSalesSection = "SalesInformation";
inline constexpr const char* kTaxRatesKey = "TaxRates";

// Between the country identifiers of a list: "1222|1038".
inline constexpr char kListSeparator = '|';

// The office listed as N is read from the section kOfficeSectionPrefix + N.
inline constexpr const char* kOfficeSectionPrefix = "Office";
inline constexpr const char* kOfficeNameKey = "Office";
inline constexpr const char* kCountryKey = "Country";
inline constexpr const char* kTaxKey = "Tax";

// Contact keys: service word, group word, item word and, for the four
// telephone-type items, a suffix ("RegistrationLocalPhoneNumber").
inline constexpr const char* kRegistration = "Registration";
inline constexpr const char* kInstantSales = "InstantSales";
inline constexpr const char* kLocal = "Local";
inline constexpr const char* kForeign = "Foreign";
inline constexpr const char* kCountries = "Countries";
inline constexpr const char* kModem = "Modem";
inline constexpr const char* kPhone = "Phone";
inline constexpr const char* kFax = "Fax";
inline constexpr const char* kHelp = "Help";
inline constexpr const char* kMailAddress = "MailAddress";
inline constexpr const char* kNumber = "Number";
inline constexpr const char* kFree = "Free";

}  // namespace vexmor::profile_names

#endif
