#include "vexmor/text/contact_names.h"

#include "base/ascii.h"
#include "contacts/office_keys.h"

namespace vexmor::tool {
namespace {

// The item words of a service's numbers, in the table's order.
constexpr std::array<OfficeWord, kNumbersPerService> NumberWords() {
    std::array<OfficeWord, kNumbersPerService> words{};
    std::size_t at = 0;
    for (const OfficeContactInfo& contact : kOfficeContacts) {
        if (contact.kind == ContactKind::Number) words[at++] = contact.word;
    }
    return words;
}
constexpr std::array<OfficeWord, kNumbersPerService> kNumberWords = NumberWords();

// Short enough for the text matrix's columns.
constexpr std::string_view kServiceHeadings[] = {"REG", "SALES"};
static_assert(std::size(kServiceHeadings) == kServiceCount, "a heading for each service of office_keys.inc");
// The record calls it MailAddress; people read "address".
constexpr std::string_view kAddressWord = "address";

// Each service's contacts and each contact's field in the public record.
constexpr const ContactInfo InternationalData::*kServiceFields[] = {
#define OFFICE_SERVICE(id, text, member) &InternationalData::id,
#include "contacts/office_keys.inc"
};

struct ContactField {
    const NumberInfo ContactInfo::*number = nullptr;
    const AddressInfo ContactInfo::*address = nullptr;
};
constexpr ContactField FieldOf(const NumberInfo ContactInfo::*number) {
    return {number, nullptr};
}
constexpr ContactField FieldOf(const AddressInfo ContactInfo::*address) {
    return {nullptr, address};
}
constexpr ContactField kContactFields[] = {
#define OFFICE_CONTACT(id, text, kind, member, noun) FieldOf(&ContactInfo::id),
#include "contacts/office_keys.inc"
};

constexpr std::array<const NumberInfo ContactInfo::*, kNumbersPerService> NumberFields() {
    std::array<const NumberInfo ContactInfo::*, kNumbersPerService> fields{};
    std::size_t at = 0;
    for (const ContactField& field : kContactFields) {
        if (field.number != nullptr) fields[at++] = field.number;
    }
    return fields;
}
constexpr std::array<const NumberInfo ContactInfo::*, kNumbersPerService> kNumberFields = NumberFields();

// A name made at compile time, so that the columns are constant C strings.
struct ContactText {
    char text[32] = {};
    std::size_t size = 0;

    constexpr void Append(std::string_view part, char (*convert)(char)) {
        for (char c : part) text[size++] = convert(c);
    }
};

constexpr char Same(char c) {
    return c;
}

// "Registration modem" (heading false) or "REG MODEM" (heading true).
constexpr std::array<ContactText, kContactCount> MakeNames(bool heading) {
    std::array<ContactText, kContactCount> names{};
    for (std::size_t column = 0; column < kContactCount; ++column) {
        const std::size_t service = column / kContactsPerService;
        const std::size_t item = column % kContactsPerService;
        ContactText& name = names[column];
        if (heading) {
            name.Append(kServiceHeadings[service], Same);
        } else {
            name.Append(OfficeWordText(kOfficeServices[service]), Same);
        }
        name.Append(" ", Same);
        const std::string_view itemWord =
            IsAddressColumn(column) ? kAddressWord : OfficeWordText(kOfficeContacts[item].word);
        name.Append(itemWord, heading ? UpperAsciiCase : FoldAsciiCase);
    }
    return names;
}

constexpr std::array<ContactText, kContactCount> kTitles = MakeNames(false);
constexpr std::array<ContactText, kContactCount> kHeadings = MakeNames(true);

constexpr std::array<const char*, kContactCount> Texts(const std::array<ContactText, kContactCount>& names) {
    std::array<const char*, kContactCount> texts{};
    for (std::size_t i = 0; i < kContactCount; ++i) texts[i] = names[i].text;
    return texts;
}

}  // namespace

const std::array<const char*, kContactCount> kContactColumns = Texts(kTitles);
const std::array<const char*, kContactCount> kContactHeadings = Texts(kHeadings);

std::string_view ServiceName(std::size_t service) {
    return OfficeWordText(kOfficeServices[service]);
}

std::string_view NumberName(std::size_t number) {
    return OfficeWordText(kNumberWords[number]);
}

std::string AddressName() {
    std::string name(kAddressWord);
    name[0] = UpperAsciiCase(name[0]);
    return name;
}

std::string JsonMemberName(std::string_view name) {
    std::string member(name);
    if (!member.empty()) member[0] = FoldAsciiCase(member[0]);
    return member;
}

const ContactInfo& ServiceContacts(const InternationalData& record, std::size_t service) {
    return record.*kServiceFields[service];
}

const NumberInfo& ServiceNumber(const ContactInfo& contacts, std::size_t number) {
    return contacts.*kNumberFields[number];
}

}  // namespace vexmor::tool
