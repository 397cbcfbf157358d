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

inline constexpr std::size_t kServiceCount = 2;       // Registration, InstantSales
inline constexpr std::size_t kNumbersPerService = 4;  // Modem, Phone, Fax, Help
// Per service: its numbers, then its address.
inline constexpr std::size_t kContactsPerService = kNumbersPerService + 1;
inline constexpr std::size_t kContactCount = kServiceCount * kContactsPerService;

// "Registration modem", ..., "InstantSales address": how the matrix, its
// renderings and the linter's notes name a contact.
extern const std::array<const char*, kContactCount> kContactColumns;
// "REG MODEM", ..., "SALES ADDRESS": the text matrix's narrow headings.
extern const std::array<const char*, kContactCount> kContactHeadings;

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
    return column % kContactsPerService == kNumbersPerService;
}

}  // namespace vexmor::tool

#endif
