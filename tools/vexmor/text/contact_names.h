// The ten contacts of an answer (each service's modem, phone, fax and help
// numbers and its mail address), in the record's order, and the names the
// tool shows them by. The service and item words are the office keys' own
// (contacts/office_keys.inc).
#ifndef VEXMOR_TOOLS_CONTACT_NAMES_H
#define VEXMOR_TOOLS_CONTACT_NAMES_H

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "vexmor.h"

namespace vexmor::tool {

inline constexpr std::size_t CONTACT_SERVICES = 2;  // Registration, InstantSales
inline constexpr std::size_t CONTACT_NUMBERS = 4;   // Modem, Phone, Fax, Help
// Per service: its numbers, then its address.
inline constexpr std::size_t CONTACTS_PER_SERVICE = CONTACT_NUMBERS + 1;
inline constexpr std::size_t CONTACT_COLUMNS = CONTACT_SERVICES * CONTACTS_PER_SERVICE;

// "Registration modem", ..., "InstantSales address": how the matrix, its
// renderings and the linter's notes name a contact.
extern const std::array<const char*, CONTACT_COLUMNS> kContactColumns;
// "REG MODEM", ..., "SALES ADDRESS": the text matrix's narrow headings.
extern const std::array<const char*, CONTACT_COLUMNS> kContactHeadings;

// "Registration" or "InstantSales".
std::string_view ServiceName(std::size_t service);
// "Modem", "Phone", "Fax" or "Help".
std::string_view NumberName(std::size_t number);
// "Address": what a service's mail address is shown as.
std::string AddressName();
// A name as a JSON member: its first letter in lower case ("instantSales").
std::string JsonMemberName(std::string_view name);

const ContactInfo& ServiceContacts(const InternationalData& record, std::size_t service);
const NumberInfo& ServiceNumber(const ContactInfo& contacts, std::size_t number);

// Whether the contact in `column` is an address rather than a number.
constexpr bool IsAddressColumn(std::size_t column) {
    return column % CONTACTS_PER_SERVICE == CONTACT_NUMBERS;
}

}  // namespace vexmor::tool

#endif
