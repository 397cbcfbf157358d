// The names a profile is read by: its sections, and the words that the keys of
// an office section are made of (those from contacts/office_keys.inc). The
// library reads by these names, and the vexmor tool's linter derives from them
// what a profile may say.
#ifndef VEXMOR_CONTACTS_PROFILE_NAMES_H
#define VEXMOR_CONTACTS_PROFILE_NAMES_H

namespace vexmor::profile_names {

inline constexpr const char* kWebSitesSection = "WebSites";
inline constexpr const char* kSalesSection = "SalesInformation";
inline constexpr const char* kTaxRatesKey = "TaxRates";

// Between the country identifiers of a list: "1222|1038".
inline constexpr char kListSeparator = '|';

// kOfficesSection, kOfficeSectionPrefix and a constant for each word of the
// office keys: kRegistration, kLocal, kModem, kNumber, kOfficeNameKey, ...
#define OFFICE_SECTION(id, name) inline constexpr const char* k##id = name;
#define OFFICE_WORD(id, text, wordClass) inline constexpr const char* k##id = text;
#include "contacts/office_keys.inc"

}  // namespace vexmor::profile_names

#endif
