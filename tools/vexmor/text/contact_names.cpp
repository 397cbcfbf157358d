#include "vexmor/text/contact_names.h"

#include "base/ascii.h"
#include "contacts/office_keys.h"

namespace vexmor::tool {
namespace {

constexpr OfficeWord kServiceWords[kServiceCount] = {OfficeWord::Registration, OfficeWord::InstantSales};
constexpr OfficeWord kNumberWords[kNumbersPerService] = {OfficeWord::Modem, OfficeWord::Phone, OfficeWord::Fax,
                                                         OfficeWord::Help};
// Short enough for the text matrix's columns.
constexpr std::string_view kServiceHeadings[kServiceCount] = {"REG", "SALES"};
// The record calls it MailAddress; people read "address".
constexpr std::string_view kAddressWord = "address";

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
            name.Append(OfficeWordText(kServiceWords[service]), Same);
        }
        name.Append(" ", Same);
        const std::string_view itemWord = IsAddressColumn(column) ? kAddressWord : OfficeWordText(kNumberWords[item]);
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
    return OfficeWordText(kServiceWords[service]);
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
    return service == 0 ? record.Registration : record.InstantSales;
}

const NumberInfo& ServiceNumber(const ContactInfo& contacts, std::size_t number) {
    const NumberInfo* const numbers[kNumbersPerService] = {&contacts.Modem, &contacts.Phone, &contacts.Fax,
                                                           &contacts.Help};
    return *numbers[number];
}

}  // namespace vexmor::tool
