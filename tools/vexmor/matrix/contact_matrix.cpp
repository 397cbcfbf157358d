#include "vexmor/matrix/contact_matrix.h"

#include <cstring>

#include "contacts/profile_resolution.h"
#include "country/country_table.h"
#include "vexmor/matrix/country_answers.h"
#include "vexmor/text/library_texts.h"

namespace vexmor::tool {
namespace {

// The ten contacts of a record, in column order.
struct ContactView {
    const NumberInfo* number = nullptr;
    const AddressInfo* address = nullptr;
};

std::array<ContactView, kContactCount> Contacts(const InternationalData& record) {
    std::array<ContactView, kContactCount> contacts;
    std::size_t i = 0;
    for (std::size_t service = 0; service < kServiceCount; ++service) {
        const ContactInfo& set = ServiceContacts(record, service);
        for (std::size_t number = 0; number < kNumbersPerService; ++number)
            contacts[i++].number = &ServiceNumber(set, number);
        contacts[i++].address = &set.MailAddress;
    }
    return contacts;
}

std::string JoinLines(std::string address) {
    std::string joined;
    for (char c : address) {
        if (c == '|') {
            joined += " / ";
        } else {
            joined += c;
        }
    }
    return joined;
}

// Same office, country, group and text as the record made from the built-in
// office alone: the entry came from the built-in office.
bool SameEntry(const ContactView& a, const ContactView& b) {
    if (a.number != nullptr) {
        return std::memcmp(a.number->OfficeName, b.number->OfficeName, sizeof a.number->OfficeName) == 0 &&
               a.number->OfficeCountry == b.number->OfficeCountry && a.number->Local == b.number->Local &&
               std::memcmp(a.number->Number, b.number->Number, sizeof a.number->Number) == 0;
    }
    return std::memcmp(a.address->OfficeName, b.address->OfficeName, sizeof a.address->OfficeName) == 0 &&
           a.address->OfficeCountry == b.address->OfficeCountry && a.address->Local == b.address->Local &&
           std::memcmp(a.address->Address, b.address->Address, sizeof a.address->Address) == 0;
}

MatrixCell Cell(const ContactView& contact, const ContactView& builtin) {
    MatrixCell cell;
    int32_t local = 0;
    if (contact.number != nullptr) {
        cell.office = FieldText(contact.number->OfficeName);
        cell.officeCountry = contact.number->OfficeCountry;
        cell.tollFree = contact.number->TollFree != 0;
        cell.dialPrefix = FieldText(contact.number->DialPrefix);
        cell.text = FieldText(contact.number->Number);
        local = contact.number->Local;
    } else {
        cell.office = FieldText(contact.address->OfficeName);
        cell.officeCountry = contact.address->OfficeCountry;
        cell.raw = FieldText(contact.address->Address);
        cell.text = JoinLines(cell.raw);
        local = contact.address->Local;
    }
    if (contact.number != nullptr) cell.raw = cell.text;
    cell.local = local != 0;
    if (cell.text.empty()) {
        cell.kind = CellKind::Empty;
    } else if (SameEntry(contact, builtin)) {
        cell.kind = CellKind::Builtin;
    } else {
        cell.kind = local != 0 ? CellKind::Local : CellKind::Abroad;
    }
    return cell;
}

}  // namespace

const char* CellKindName(CellKind kind) {
    switch (kind) {
        case CellKind::Local: return "local";
        case CellKind::Abroad: return "abroad";
        case CellKind::Builtin: return "built-in";
        case CellKind::Empty: return "empty";
    }
    return "empty";
}

const char* CellKindMeaning(CellKind kind) {
    switch (kind) {
        case CellKind::Local: return "Local office: the number is dialled as it stands";
        case CellKind::Abroad: return "Office abroad: the prefix is dialled first";
        case CellKind::Builtin: return "Built-in office of the library";
        case CellKind::Empty: return "Empty: the customer gets no number or address";
    }
    return "";
}

std::vector<std::string> AddressLines(std::string_view raw) {
    std::vector<std::string> lines;
    if (raw.empty()) return lines;
    for (;;) {
        const std::size_t bar = raw.find('|');
        lines.emplace_back(raw.substr(0, bar));
        if (bar == std::string_view::npos) return lines;
        raw.remove_prefix(bar + 1);
    }
}

namespace {

// No profile at all: what the built-in office alone gives each country, in
// table order (a country's index is its identifier less kFirstCountryId). The
// same under every profile, so answered once.
const std::vector<CountryAnswer>& BuiltinAnswers() {
    static const std::vector<CountryAnswer> kAnswers = AnswerCountries(nullptr, EveryCountry());
    return kAnswers;
}

}  // namespace

ContactMatrix BuildContactMatrix(const std::string& profileName, const std::shared_ptr<const ProfileImage>& image) {
    return BuildContactMatrix(profileName, image, EveryCountry());
}

ContactMatrix BuildContactMatrix(const std::string& profileName, const std::shared_ptr<const ProfileImage>& image,
                                 std::span<const CountryInfo* const> countries) {
    ContactMatrix matrix;
    matrix.profilePath = profileName;
    const std::string defaultWebSite = CountryName(1);  // string resource 1
    const std::vector<CountryAnswer> answers = AnswerCountries(image, countries);
    const std::vector<CountryAnswer>& builtin = BuiltinAnswers();
    if (!answers.empty()) matrix.taxInformation = answers.front().taxInformation;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        MatrixRow row;
        row.country = countries[i]->id;
        row.name = CountryName(row.country);
        const auto contacts = Contacts(answers[i].record);
        const auto builtinContacts =
            Contacts(builtin[static_cast<std::size_t>(countries[i]->id - kFirstCountryId)].record);
        for (std::size_t c = 0; c < kContactCount; ++c) row.cells[c] = Cell(contacts[c], builtinContacts[c]);
        row.webSite = answers[i].webSite;
        row.defaultWebSite = row.webSite == defaultWebSite;
        row.record = answers[i].record;
        matrix.rows.push_back(std::move(row));
    }
    return matrix;
}

}  // namespace vexmor::tool
