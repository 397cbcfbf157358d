// The contacts of an answer (each service's numbers and its mail address, as
// contacts/office_keys.inc lists them), in the record's order, and the names
// the tool shows them by. The service and item words are the office keys' own.
#ifndef VEXMOR_TOOLS_CONTACT_NAMES_H
#define VEXMOR_TOOLS_CONTACT_NAMES_H

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "contacts/office_keys.h"
#include "vexmor.h"

namespace vexmor::tool {

inline constexpr std::size_t kServiceCount = kOfficeServiceCount;
// Per service: its contacts in the table's order.
inline constexpr std::size_t kContactsPerService = kOfficeContactCount;
inline constexpr std::size_t kContactCount = kServiceCount * kContactsPerService;

constexpr std::size_t CountNumbers() {
    std::size_t numbers = 0;
    for (const OfficeContactInfo& contact : kOfficeContacts) numbers += contact.kind == ContactKind::Number ? 1 : 0;
    return numbers;
}
inline constexpr std::size_t kNumbersPerService = CountNumbers();

// The matrix and `vexmor show` take a service's numbers and then its one
// address, in column order: the table lists them so.
constexpr bool NumbersThenOneAddress() {
    for (std::size_t i = 0; i < kContactsPerService; ++i) {
        const bool address = kOfficeContacts[i].kind == ContactKind::Address;
        if (address != (i == kNumbersPerService)) return false;
    }
    return kContactsPerService == kNumbersPerService + 1;
}
static_assert(NumbersThenOneAddress(), "the tool shows a service's numbers, then one address");

// "Registration modem", ..., "InstantSales address": how the matrix, its
// renderings and the linter's notes name a contact.
extern const std::array<const char*, kContactCount> kContactColumns;
// "REG MODEM", ..., "SALES ADDRESS": the text matrix's narrow headings.
extern const std::array<const char*, kContactCount> kContactHeadings;

// "Registration" or "InstantSales".
std::string_view ServiceName(std::size_t service);
// A number's item word: "Modem", "Phone", "Fax" or "Help".
std::string_view NumberName(std::size_t number);
// "Address": what a service's mail address is shown as.
std::string AddressName();
// A name as a JSON member: its first letter in lower case ("instantSales").
std::string JsonMemberName(std::string_view name);

const ContactInfo& ServiceContacts(const InternationalData& record, std::size_t service);
const NumberInfo& ServiceNumber(const ContactInfo& contacts, std::size_t number);

// Whether the contact in `column` is an address rather than a number.
constexpr bool IsAddressColumn(std::size_t column) {
    return kOfficeContacts[column % kContactsPerService].kind == ContactKind::Address;
}

}  // namespace vexmor::tool

#endif
