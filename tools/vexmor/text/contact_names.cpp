#include "vexmor/text/contact_names.h"

#include "base/ascii.h"
#include "contacts/office_keys.h"

namespace vexmor::tool {
namespace {

constexpr OfficeWord kServiceWords[CONTACT_SERVICES] = {OfficeWord::Registration, OfficeWord::InstantSales};
constexpr OfficeWord kNumberWords[CONTACT_NUMBERS] = {OfficeWord::Modem, OfficeWord::Phone, OfficeWord::Fax,
                                                      OfficeWord::Help};
// Short enough for the text matrix's columns.
constexpr std::string_view kServiceHeadings[CONTACT_SERVICES] = {"REG", "SALES"};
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
constexpr std::array<ContactText, CONTACT_COLUMNS> MakeNames(bool heading) {
    std::array<ContactText, CONTACT_COLUMNS> names{};
    for (std::size_t column = 0; column < CONTACT_COLUMNS; ++column) {
        const std::size_t service = column / CONTACTS_PER_SERVICE;
        const std::size_t item = column % CONTACTS_PER_SERVICE;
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

constexpr std::array<ContactText, CONTACT_COLUMNS> kTitles = MakeNames(false);
constexpr std::array<ContactText, CONTACT_COLUMNS> kHeadings = MakeNames(true);

constexpr std::array<const char*, CONTACT_COLUMNS> Texts(const std::array<ContactText, CONTACT_COLUMNS>& names) {
    std::array<const char*, CONTACT_COLUMNS> texts{};
    for (std::size_t i = 0; i < CONTACT_COLUMNS; ++i) texts[i] = names[i].text;
    return texts;
}

}  // namespace

const std::array<const char*, CONTACT_COLUMNS> kContactColumns = Texts(kTitles);
const std::array<const char*, CONTACT_COLUMNS> kContactHeadings = Texts(kHeadings);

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
    const NumberInfo* const numbers[CONTACT_NUMBERS] = {&contacts.Modem, &contacts.Phone, &contacts.Fax,
                                                        &contacts.Help};
    return *numbers[number];
}

}  // namespace vexmor::tool
